// The renderer choice. Without a GPU, Mesa's OpenGL is a CPU rasteriser
// (llvmpipe) that brings a thread per core and libLLVM, which stays mapped
// for the rest of the process once loaded; so the facts that tell a GPU
// are read first, and OpenGL is loaded only where one may be there. On a
// GPU the renderer SDL creates is the one kept, and its renderer string,
// read from the context SDL leaves current, confirms it.
#include "RendererChoice.h"

#include "platform/RendererMachine.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace {

constexpr std::array<std::string_view, 3> cpuRasterisers{"llvmpipe", "softpipe", "swrast"};

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Mesa's reading of a boolean environment variable; anything else leaves
// its default, false.
bool mesaReadsTrue(const char* value)
{
    if (!value)
        return false;
    const std::string word = lowered(value);
    return word == "1" || word == "true" || word == "yes" || word == "y";
}

}  // namespace

RendererChoice chooseRenderer(const RendererFacts& facts)
{
    using enum RendererPlan;
    if (facts.named)
        return {asSdlChooses, "as asked"};
    if (facts.softwareAsked || (facts.videoDriver != "x11" && facts.videoDriver != "offscreen"))
        return {asSdlChooses, ""};
    if (mesaReadsTrue(facts.libglAlwaysSoftware))
        return {software, "LIBGL_ALWAYS_SOFTWARE"};
    if (!facts.gpuDevice)
        return {software, "no GPU device"};
    if (facts.videoDriver == "x11" && !facts.serverRendersDirectly)
        return {software, "the X server offers no direct rendering"};
    return {gpuExpected, ""};
}

bool rasterisesOnTheCpu(std::string_view glRenderer)
{
    const std::string name = lowered(glRenderer);
    return std::any_of(cpuRasterisers.begin(), cpuRasterisers.end(),
                       [&name](std::string_view r) { return name.find(r) != std::string::npos; });
}

std::string currentGlRenderer(SDL_Window* window)
{
    if (!SDL_GL_GetCurrentContext() || SDL_GL_GetCurrentWindow() != window)
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString)
        return {};
    const GLubyte* text = getString(GL_RENDERER);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

namespace {

bool isOpenGl(const char* name) { return name && SDL_strncasecmp(name, "opengl", 6) == 0; }

RendererFacts readFacts(SDL_Window* window, Uint32 flags)
{
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    RendererFacts facts{.videoDriver = driver ? driver : "",
                        .named = named && *named,
                        .softwareAsked = (flags & SDL_RENDERER_SOFTWARE) != 0};
    if (facts.named || facts.softwareAsked)
        return facts;  // nothing more to look at
    facts.gpuDevice = gpuDevicePresent();
    facts.libglAlwaysSoftware = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    facts.serverRendersDirectly = serverRendersDirectly(window);
    return facts;
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window)
{
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SDL_Renderer* createGameRenderer(SDL_Window* window, Uint32 flags, bool softwareFallback)
{
    // The software renderer's frames go to the window through the video
    // driver's own framebuffer (shared memory under X11). Left to itself,
    // SDL would first open a hidden OpenGL window to decide whether to copy
    // them through OpenGL instead, which without a GPU is the very cost the
    // software renderer stands in for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const RendererChoice choice = chooseRenderer(readFacts(window, flags));

    if (choice.plan == RendererPlan::software) {
        if (SDL_Renderer* software = createSoftwareRenderer(window)) {
            SDL_Log("Renderer: software, since OpenGL would be rasterised on the CPU (%s)",
                    choice.reason);
            return software;
        }
        SDL_Log("Renderer: the software renderer failed (%s)", SDL_GetError());
    }

    // Where OpenGL does run on the CPU (named, or where a GPU was expected),
    // llvmpipe's threads would cost more than they draw.
    fewCpuRasteriserThreads();
    SDL_Renderer* first = SDL_CreateRenderer(window, -1, flags);
    if (!first) {
        if (!softwareFallback)
            return nullptr;
        const std::string why = SDL_GetError();
        SDL_Renderer* fallback = createSoftwareRenderer(window);
        if (fallback)
            SDL_Log("Renderer: software, no accelerated one (%s)", why.c_str());
        return fallback;
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(first, &info);
    const char* name = info.name ? info.name : "?";
    const std::string gl = isOpenGl(info.name) ? currentGlRenderer(window) : std::string();
    if (choice.plan != RendererPlan::gpuExpected || !rasterisesOnTheCpu(gl)) {
        const char* separator = *choice.reason ? ", " : "";
        if (gl.empty())
            SDL_Log("Renderer: %s%s%s", name, separator, choice.reason);
        else
            SDL_Log("Renderer: %s on %s%s%s", name, gl.c_str(), separator, choice.reason);
        return first;
    }
    // The facts promised a GPU and OpenGL runs on the CPU all the same. The
    // renderer and its context go; what the driver keeps for the display
    // (its threads, libLLVM) stays with the process.
    SDL_DestroyRenderer(first);
    if (SDL_Renderer* software = createSoftwareRenderer(window)) {
        SDL_Log("Renderer: software, since %s on %s rasterises on the CPU", name, gl.c_str());
        return software;
    }
    SDL_Log("Renderer: %s on %s, the software renderer failed", name, gl.c_str());
    return SDL_CreateRenderer(window, -1, flags);
}
