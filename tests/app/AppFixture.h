// Brings the application layer up in-process through the program's own
// start-up, against SDL's dummy (or offscreen) video driver: a hidden
// 760 x 650 window that is not fitted to the display, a renderer with the
// board's logical size, both fonts and the graphics targets; no sound and no
// deal unless asked for. Tear-down is the program's shutdown, so every test
// leaves SDL as it found it.
//
//   TEST_F(AppTest, ...) { ... }                       // software renderer
//   appfixture::start({.rendererFlags = SDL_RENDERER_ACCELERATED});
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Geometry.h"
#include "Graphics.h"
#include "Program.h"

namespace appfixture {

struct Options {
    const char* videoDriver = nullptr;  // null: $SDL_VIDEODRIVER, else "dummy"
    Uint32 rendererFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    int windowWidth = W;
    int windowHeight = H;
    bool audio = false;  // open cardAudio (dummy audio driver by default)
    bool deal = false;   // deal the first game as the program does (tests build their own)
};

// True when everything asked for came up; on false SDL's error text says why
// and whatever was created is left for stop() to release.
inline bool start(const Options& options = {})
{
    if (!options.videoDriver)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // the environment wins
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return startUp({.videoDriver = options.videoDriver,
                    .rendererFlags = options.rendererFlags,
                    .softwareFallback = false,
                    .windowWidth = options.windowWidth,
                    .windowHeight = options.windowHeight,
                    .fitWindow = false,
                    .audio = options.audio,
                    .deal = options.deal});
}

inline void stop() { shutDown(); }

// Starts on the offscreen driver with the named OpenGL renderer ("opengl",
// "opengles2"); false, and nothing started, where this machine has none.
// The offscreen driver's OpenGL surface keeps the window's first size.
inline bool startOpenGL(const char* driver, int windowWidth, int windowHeight)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    const bool started =
        start({.videoDriver = "offscreen",
               .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
               .windowWidth = windowWidth,
               .windowHeight = windowHeight});
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    SDL_RendererInfo info{};
    if (started && SDL_GetRendererInfo(renderer, &info) == 0 && SDL_strcmp(info.name, driver) == 0)
        return true;
    stop();
    return false;
}

// Pixels of `rect` of the given render target (null: the window) as
// RGBA8888 values, row by row. Leaves the window as the render target.
inline std::vector<Uint32> readPixels(SDL_Texture* target, SDL_Rect rect)
{
    std::vector<Uint32> pixels(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                         rect.w * static_cast<int>(sizeof(Uint32)));
    SDL_SetRenderTarget(renderer, nullptr);
    return pixels;
}

// How many pixels two read-backs differ in; all of them when their sizes
// differ.
inline size_t differingPixels(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
    if (a.size() != b.size())
        return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

inline Uint32 rgba(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255)
{
    return (Uint32{r} << 24) | (Uint32{g} << 16) | (Uint32{b} << 8) | a;
}

// Events as the window would deliver them. Mouse positions are in window
// pixels and carry the window's id, so SDL maps them through the logical
// size into board units like real ones (at the fixture's 760 x 650 window
// the two coincide).
inline void pushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window);
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

inline void pushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1,
                            Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void pushMouseMotion(int x, int y, Uint32 buttons, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.which = which;
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// Normalised finger position (0 ... 1 across the logical area).
inline void pushFinger(Uint32 type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = SDL_GetWindowID(window);
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

inline void pushWindowEvent(Uint8 event)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace appfixture

// The default set-up: dummy video, software renderer, graphics, no audio.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(appfixture::start()) << SDL_GetError(); }
    void TearDown() override { appfixture::stop(); }
};
