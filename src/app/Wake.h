// Waking the main loop from another thread: the loop sleeps until an event
// arrives, so work finished elsewhere announces itself with one.
#pragma once

#include <SDL.h>

// The event type of a wake-up, registered with SDL once, on first use.
Uint32 wakeEventType();

// Ends the main loop's wait at once; any thread may call it. The loop then
// runs a frame, which redraws.
void wakeMainLoop();
