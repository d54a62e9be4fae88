// Start-up, the main loop or self-test, and shutdown.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern TTF_Font* font;   // small
extern TTF_Font* large;

// The whole program behind the entry function; returns the exit code.
int runProgram(int argc, char** argv);
