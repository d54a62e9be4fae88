// The frame loop: polls and dispatches events, advances the win animation
// and redraws only when something may have changed.
#pragma once

#include <SDL.h>

extern bool rendererVsync;  // presenting waits for the display

void frame();
void runMainLoop();
void keyCommand(const SDL_Keysym& key);
