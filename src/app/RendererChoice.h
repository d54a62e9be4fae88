// The game's renderer: SDL's first choice, unless that is OpenGL rasterised
// on the CPU, which gives way to SDL's own software renderer, drawing the
// same scene with far less work. OpenGL that a GPU runs stays.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

enum class RendererChoice {
    keep,
    software,
};

// `videoDriver`: SDL's current video driver. `glRenderer`: the GL_RENDERER
// string of the renderer's OpenGL context, empty when it has none. `named`:
// the renderer was asked for by name (SDL_RENDER_DRIVER) and is used as
// asked. Only under X11 does SDL's software renderer reach the window
// without OpenGL; elsewhere (Wayland) it would present through the same
// CPU-rasterised OpenGL, so the accelerated renderer stays.
RendererChoice chooseRenderer(std::string_view videoDriver, std::string_view glRenderer,
                              bool named);

// The GL_RENDERER string of the OpenGL context current for `window` on this
// thread, as SDL's OpenGL renderers leave theirs; empty without one.
std::string currentGlRenderer(SDL_Window* window);

// Creates the window's renderer with `flags`, replaced as above, and with
// `softwareFallback` SDL's software renderer when SDL has none for them.
// Under X11 the software renderer presents without OpenGL. Logs once which
// renderer it took ("Renderer: ..."). Null on failure, with SDL's error
// text set.
SDL_Renderer* createGameRenderer(SDL_Window* window, Uint32 flags, bool softwareFallback);
