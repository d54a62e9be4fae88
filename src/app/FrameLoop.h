// The frame loop: polls and dispatches events, advances the win animation
// and redraws only when something may have changed.
#pragma once

#include <SDL.h>

extern bool running;
extern bool rendererVsync;  // presenting waits for the display

void frame();
void runMainLoop();
void keyCommand(const SDL_Keysym& key);

// Milliseconds to wait after a frame of a drag that took `frameMs` on a
// renderer that reports vertical sync, with the display refreshing at
// `refreshRate` Hz (0 when unknown). A present that really waits for the
// display makes a frame last about one refresh, and then nothing is added;
// a frame far shorter than that shows a driver that only claims to wait
// (Xvfb's OpenGL does), and the rest of the refresh is slept instead of
// spinning a core.
Uint32 vsyncShortfall(Uint32 frameMs, int refreshRate);
