// Start-up, the main loop or self-test, and shutdown.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern TTF_Font* font;  // small
extern TTF_Font* large;

// Releases everything start-up made, in reverse order: the sounds, the
// graphics, the fonts, the renderer, the window, then SDL_ttf and SDL.
void shutDown();

// The whole program behind the entry function; returns the exit code.
int runProgram(int argc, char** argv);

// Whether presenting with this renderer waits for the display. SDL's software
// renderer claims vertical sync but returns at once, so it never counts.
bool rendererWaitsForDisplay(const SDL_RendererInfo& info);

// Writes the version line to standard output; false if it did not get there.
bool printVersion();
