// The console's requests on Windows. Ctrl+C and Ctrl+Break, closing the
// console window, logging off and shutting down each call a handler on a
// thread of their own; the handler hands SDL a quit event, so the game
// shuts down as when its window is closed and ends with 0. Windows has no
// SIGPIPE: a write to a reader that has gone fails by itself.
#include "platform/Signals.h"

#include <SDL.h>
#include <windows.h>

namespace {

BOOL WINAPI endOnConsoleRequest(DWORD request)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Before SDL runs (or after it has gone) there is no queue: the request
    // is left to the next handler, which ends the process.
    if (!SDL_WasInit(SDL_INIT_EVENTS) || SDL_PushEvent(&quit) < 0)
        return FALSE;
    if (request == CTRL_C_EVENT || request == CTRL_BREAK_EVENT)
        return TRUE;
    // For a closed console, a log-off or a shutdown the process is ended as
    // soon as the handler returns; it waits instead, and the main thread's
    // exit ends the process with the game's own exit code. Windows gives it
    // five seconds.
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

void handleSignals() { SetConsoleCtrlHandler(endOnConsoleRequest, TRUE); }
