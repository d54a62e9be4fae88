// The wake-up event: a user event type of our own, so that nothing else
// SDL delivers can be mistaken for it.
#include "Wake.h"

Uint32 wakeEventType()
{
    // Thread-safe initialisation: the type is registered exactly once.
    static const Uint32 type = [] {
        const Uint32 registered = SDL_RegisterEvents(1);
        return registered != static_cast<Uint32>(-1) ? registered : Uint32{SDL_USEREVENT};
    }();
    return type;
}

void wakeMainLoop()
{
    SDL_Event e{};
    e.type = wakeEventType();
    SDL_PushEvent(&e);  // a full queue wakes the loop as well
}
