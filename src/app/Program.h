// Start-up, the main loop or self-test, and shutdown: the top of the
// program, included only by the entry function and the tests.
#pragma once

#include <SDL.h>

#include "Geometry.h"

// How to start. The defaults are the game's own; tests and benchmarks pick a
// driver, a renderer or a window size, and leave out what they do not need.
struct StartOptions {
    const char* videoDriver = nullptr;   // forced video driver; null: SDL's choice
    const char* renderDriver = nullptr;  // forced renderer ("software", "opengl"); null: SDL's
    Uint32 rendererFlags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    bool softwareFallback = true;  // try SDL's software renderer when that fails
    int windowWidth = W;           // client size, before any fitting
    int windowHeight = H;
    bool fitWindow = true;  // fit the hidden window to the display, then show it
    bool audio = true;      // open the card sounds
    bool deal = true;       // deal the first game (seed + 1)
};

// Brings everything up in order: SDL and SDL_ttf, the window (fitted, then
// shown), the renderer with the board's logical size, the fonts, the
// graphics, the sounds, the first deal. A failure is logged as the game
// reports it ("Window: ...", "Graphics: ...") and gives false; shutDown then
// releases whatever was made.
bool startUp(const StartOptions& options = {});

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

// Whether SDL's video driver `current` is one that shows nothing (offscreen,
// dummy) although `requested`, the SDL_VIDEODRIVER hint (null when unset; a
// comma-separated list), did not name it: SDL falls back to the offscreen
// driver when no display answers.
bool displayMissing(const char* current, const char* requested);
