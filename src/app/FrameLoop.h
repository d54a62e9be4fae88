// The frame loop: dispatches the pending events, advances the win animation
// and redraws only when something may have changed; between frames it
// sleeps until an event arrives or the frame has work of its own.
#pragma once

#include <SDL.h>

extern bool rendererVsync;  // presenting waits for the display

// One frame; never waits. True when it handled events.
bool frame();
void runMainLoop();
