// Which renderer the game takes: decided from the machine before any
// OpenGL is loaded, SDL's software renderer where OpenGL would run on the
// CPU, OpenGL where a GPU runs it, and a renderer named through
// SDL_RENDER_DRIVER as asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppFixture.h"
#include "RendererChoice.h"

namespace {

struct PlanCase {
    const char* what;
    RendererFacts facts;
    RendererPlan plan;
};

TEST(RendererChoice, DecidedFromTheMachineBeforeAnyOpenGl)
{
    using enum RendererPlan;
    const PlanCase cases[] = {
        {"x11 on a GPU", {.videoDriver = "x11", .gpuDevice = true}, gpuExpected},
        {"offscreen on a GPU", {.videoDriver = "offscreen", .gpuDevice = true}, gpuExpected},
        {"no render node", {.videoDriver = "x11"}, software},
        {"offscreen, no render node", {.videoDriver = "offscreen"}, software},
        {"Xvfb on a GPU machine",
         {.videoDriver = "x11", .gpuDevice = true, .serverRendersDirectly = false},
         software},
        // Mesa's own reading of LIBGL_ALWAYS_SOFTWARE.
        {"LIBGL_ALWAYS_SOFTWARE=1",
         {.videoDriver = "x11", .gpuDevice = true, .libglAlwaysSoftware = "1"},
         software},
        {"LIBGL_ALWAYS_SOFTWARE=True",
         {.videoDriver = "offscreen", .gpuDevice = true, .libglAlwaysSoftware = "True"},
         software},
        {"LIBGL_ALWAYS_SOFTWARE=yes",
         {.videoDriver = "x11", .gpuDevice = true, .libglAlwaysSoftware = "yes"},
         software},
        {"LIBGL_ALWAYS_SOFTWARE=0",
         {.videoDriver = "x11", .gpuDevice = true, .libglAlwaysSoftware = "0"},
         gpuExpected},
        {"LIBGL_ALWAYS_SOFTWARE=false",
         {.videoDriver = "x11", .gpuDevice = true, .libglAlwaysSoftware = "false"},
         gpuExpected},
        {"LIBGL_ALWAYS_SOFTWARE empty",
         {.videoDriver = "x11", .gpuDevice = true, .libglAlwaysSoftware = ""},
         gpuExpected},
        // A renderer asked for, by name or by the flags, is used as asked,
        // whatever the machine.
        {"named on a machine without a GPU", {.videoDriver = "x11", .named = true}, asSdlChooses},
        {"named under LIBGL_ALWAYS_SOFTWARE",
         {.videoDriver = "x11", .named = true, .gpuDevice = true, .libglAlwaysSoftware = "1"},
         asSdlChooses},
        {"software flags", {.videoDriver = "x11", .softwareAsked = true}, asSdlChooses},
        // Where SDL presents even software frames through OpenGL, or has
        // nothing but software.
        {"wayland without a GPU", {.videoDriver = "wayland"}, asSdlChooses},
        {"kmsdrm", {.videoDriver = "kmsdrm", .gpuDevice = true}, asSdlChooses},
        {"dummy", {.videoDriver = "dummy"}, asSdlChooses},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        const RendererChoice choice = chooseRenderer(c.facts);
        EXPECT_EQ(choice.plan, c.plan);
        if (choice.plan == software) {
            EXPECT_STRNE(choice.reason, "");  // the log says why
        }
    }
}

struct RasteriserCase {
    const char* glRenderer;
    bool cpu;
};

TEST(RendererChoice, MesasCpuRasterisersByTheirRendererString)
{
    const RasteriserCase cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa swrast", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"virgl (llvmpipe (LLVM 15.0.6, 256 bits))", true},  // a host without a GPU
        // GPUs, one of them compiling its shaders with LLVM.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},  // not OpenGL, or its string unread
    };
    for (const RasteriserCase& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        EXPECT_EQ(rasterisesOnTheCpu(c.glRenderer), c.cpu);
    }
}

int threadCount()
{
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// Threads of this process whose name starts with `prefix`.
int threadsNamed(const std::string& prefix)
{
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        n += name.starts_with(prefix) ? 1 : 0;
    }
    return n;
}

// Whether any part of an OpenGL implementation is mapped into the process:
// the GL and EGL libraries, a Mesa driver, libLLVM.
bool openGlLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* part : {"libGL", "libEGL", "_dri.so", "libLLVM", "libnvidia"})
            if (line.find(part) != std::string::npos)
                return true;
    return false;
}

// The game's own renderer flags on `videoDriver` with OpenGL on the CPU
// made certain (LIBGL_ALWAYS_SOFTWARE), so that the path is the one a
// machine without a GPU takes, on any machine. Asserts that it is the
// software renderer, that no OpenGL was ever loaded and that start-up left
// no thread behind.
void expectSoftwareWithoutOpenGl(const char* videoDriver)
{
    ASSERT_FALSE(openGlLoaded());
    const int before = threadCount();
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const bool started =
        appfixture::start({.videoDriver = videoDriver,
                           .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                            SDL_RENDERER_TARGETTEXTURE});
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    if (!started) {
        appfixture::stop();
        GTEST_SKIP() << "no " << videoDriver << " video here: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "software");
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_FALSE(openGlLoaded());
    // The software renderer draws on the main thread alone (no sound here).
    EXPECT_EQ(threadCount(), before);
    appfixture::stop();
}

TEST(RendererChoiceWithoutGpu, OffscreenStartsOnSoftwareWithoutOpenGl)
{
    expectSoftwareWithoutOpenGl("offscreen");
}

TEST(RendererChoiceWithoutGpu, X11StartsOnSoftwareWithoutOpenGl)
{
    expectSoftwareWithoutOpenGl("x11");
}

// The game's own start-up on the X server the tests run under: whatever the
// machine, the renderer kept is never OpenGL rasterised on the CPU, and the
// software renderer reaches the window without OpenGL.
TEST(RendererChoiceUnderX11, TheGamesOwnChoice)
{
    const int before = threadCount();
    if (!appfixture::start({.videoDriver = "x11",
                            .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE})) {
        appfixture::stop();
        GTEST_SKIP() << "no X display or no renderer: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    const std::string name = info.name;
    const std::string gl = currentGlRenderer(window);
    SCOPED_TRACE(name + " \"" + gl + "\"");
    EXPECT_FALSE(rasterisesOnTheCpu(gl));
    if (name == "software") {
        EXPECT_FALSE(openGlLoaded());
        EXPECT_EQ(threadCount(), before);
        const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        EXPECT_STREQ(framebuffer ? framebuffer : "(unset)", "0");
    }
    appfixture::stop();
}

// Named, OpenGL is used even where the machine says it runs on the CPU.
TEST(RendererChoiceUnderX11, ANamedRendererIsUsedAsAsked)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const bool started =
        appfixture::start({.videoDriver = "x11",
                           .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE});
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    if (!started) {
        appfixture::stop();
        GTEST_SKIP() << "no X display or no OpenGL: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "opengl");
    EXPECT_FALSE(currentGlRenderer(window).empty());
    appfixture::stop();
}

// OpenGL's threads belong to the renderer's display: the shutdown ends
// them, so none is left when the process exits (where LeakSanitizer stops
// and reads every thread). While it runs on the CPU, the rasteriser draws
// on the thread that draws, with no threads of its own, not one per core.
TEST(RendererChoiceOffscreen, ANamedOpenGlRendererLeavesNoThreadAfterShutdown)
{
    const int before = threadCount();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (!appfixture::start(
            {.videoDriver = "offscreen",
             .rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE})) {
        appfixture::stop();
        GTEST_SKIP() << "no OpenGL on the offscreen driver: " << SDL_GetError();
    }
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    EXPECT_STREQ(info.name, "opengl");
    if (rasterisesOnTheCpu(currentGlRenderer(window))) {
        EXPECT_EQ(threadsNamed("llvmpipe"), 0);
    }
    appfixture::stop();
    // A thread already joined may still be listed for a moment while the
    // kernel finishes its exit.
    for (int waited = 0; threadCount() != before && waited < 10'000; waited += 10)
        SDL_Delay(10);
    EXPECT_EQ(threadCount(), before);
}

}  // namespace
