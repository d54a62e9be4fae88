// The game's renderer, decided before any OpenGL is loaded: SDL's software
// renderer where OpenGL would be rasterised on the CPU, which draws the same
// scene with far less work and without a driver's threads and memory;
// SDL's own choice where a GPU may run it, kept only if it does.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

// What the decision rests on, read from the machine before any renderer
// exists.
struct RendererFacts {
    std::string_view videoDriver;  // SDL's current video driver
    bool named = false;            // SDL_RENDER_DRIVER names a renderer
    bool softwareAsked = false;    // the renderer flags ask for SDL_RENDERER_SOFTWARE
    // A device that OpenGL can run on: a DRM render node (/dev/dri/renderD*)
    // or NVIDIA's own driver (/dev/nvidiactl).
    bool gpuDevice = false;
    // $LIBGL_ALWAYS_SOFTWARE, null when unset: Mesa rasterises on the CPU
    // when it reads as true ("1", "true", "yes", "y").
    const char* libglAlwaysSoftware = nullptr;
    // Under X11: the server lets clients render directly on its GPU (it
    // offers DRI3, DRI2 or NVIDIA's NV-GLX). Xvfb and most VNC servers offer
    // none, and Mesa then rasterises on the CPU whatever the machine has.
    bool serverRendersDirectly = true;
};

enum class RendererPlan {
    asSdlChooses,  // SDL's first renderer for the flags (or the one named), kept as it is
    software,      // SDL's software renderer from the start: no OpenGL at all
    gpuExpected,   // SDL's first renderer, replaced by software if its OpenGL runs on the CPU
};

struct RendererChoice {
    RendererPlan plan;
    const char* reason;  // for the log: why, or empty
};

// Named renderers are used as asked. The software renderer reaches the
// window without OpenGL only on the x11, offscreen and dummy video drivers;
// elsewhere (Wayland, KMS) SDL presents even its frames through OpenGL, so
// its first choice stays.
RendererChoice chooseRenderer(const RendererFacts& facts);

// Whether an OpenGL renderer string names one of Mesa's CPU rasterisers
// ("llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "swrast").
bool rasterisesOnTheCpu(std::string_view glRenderer);

// The GL_RENDERER string of the OpenGL context current for `window` on this
// thread, as SDL's OpenGL renderers leave theirs; empty without one.
std::string currentGlRenderer(SDL_Window* window);

// Creates the window's renderer with `flags` as chosen above, and with
// `softwareFallback` SDL's software renderer when SDL has none for them.
// The software renderer presents without OpenGL wherever the video driver
// can. Logs once which renderer it took ("Renderer: ..."). Null on
// failure, with SDL's error text set.
SDL_Renderer* createGameRenderer(SDL_Window* window, Uint32 flags, bool softwareFallback);
