// Which renderer the game keeps: OpenGL on a GPU, SDL's software renderer
// in place of OpenGL that the CPU rasterises, and a renderer named through
// SDL_RENDER_DRIVER as asked.
#include <gtest/gtest.h>

#include <string>

#include "AppFixture.h"
#include "RendererChoice.h"

namespace {

struct ChoiceCase {
    const char* videoDriver;
    const char* glRenderer;
    bool named;
    RendererChoice choice;
};

TEST(RendererChoice, OnlyCpuRasterisedOpenGlUnderX11GivesWay)
{
    using enum RendererChoice;
    const ChoiceCase cases[] = {
        {"x11", "llvmpipe (LLVM 15.0.6, 256 bits)", false, software},
        {"x11", "softpipe", false, software},
        {"x11", "Mesa swrast", false, software},
        {"x11", "LLVMPIPE (LLVM 11.0.1, 128 bits)", false, software},
        {"x11", "virgl (llvmpipe (LLVM 15.0.6, 256 bits))", false, software},  // host without GPU
        // GPUs, one of them compiling its shaders with LLVM.
        {"x11", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, keep},
        {"x11", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false, keep},
        {"x11", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false, keep},
        {"x11", "", false, keep},  // not OpenGL, or its string unread
        // Asked for by name: used as asked.
        {"x11", "llvmpipe (LLVM 15.0.6, 256 bits)", true, keep},
        // Elsewhere the software renderer would present through OpenGL.
        {"wayland", "llvmpipe (LLVM 15.0.6, 256 bits)", false, keep},
        {"offscreen", "llvmpipe (LLVM 15.0.6, 256 bits)", false, keep},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.videoDriver << " \"" << c.glRenderer << "\""
                                        << (c.named ? " named" : ""));
        EXPECT_EQ(chooseRenderer(c.videoDriver, c.glRenderer, c.named), c.choice);
    }
}

// The game's own start-up on the X server the tests run under: whatever the
// machine, the renderer kept is never OpenGL rasterised on the CPU, and the
// software renderer reaches the window without OpenGL.
TEST(RendererChoiceUnderX11, TheGamesOwnChoice)
{
    if (!appfixture::start({.videoDriver = "x11",
                            .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE})) {
        appfixture::stop();
        GTEST_SKIP() << "no X display or no accelerated renderer: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    const std::string name = info.name;
    const std::string gl = currentGlRenderer(window);
    SCOPED_TRACE(name + " \"" + gl + "\"");
    EXPECT_EQ(chooseRenderer("x11", gl, false), RendererChoice::keep);
    if (name == "software") {
        const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        EXPECT_STREQ(framebuffer ? framebuffer : "(unset)", "0");
    }
    appfixture::stop();
}

TEST(RendererChoiceUnderX11, ANamedRendererIsUsedAsAsked)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (!appfixture::start(
            {.videoDriver = "x11",
             .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE})) {
        appfixture::stop();
        GTEST_SKIP() << "no X display or no OpenGL: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "opengl");
    EXPECT_FALSE(currentGlRenderer(window).empty());
    appfixture::stop();
}

}  // namespace
