// The renderer choice. Mesa names its CPU rasterisers in the renderer
// string: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "swrast"; a GPU's
// string may mention LLVM (radeonsi compiles with it) but never these. The
// string is read from the context SDL's OpenGL renderer leaves current, so
// a GPU costs one glGetString and no second context.
#include "RendererChoice.h"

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

bool rasterisesOnTheCpu(std::string_view glRenderer)
{
    const std::string name = lowered(glRenderer);
    return std::any_of(cpuRasterisers.begin(), cpuRasterisers.end(),
                       [&name](std::string_view r) { return name.find(r) != std::string::npos; });
}

}  // namespace

RendererChoice chooseRenderer(std::string_view videoDriver, std::string_view glRenderer, bool named)
{
    if (named || videoDriver != "x11" || !rasterisesOnTheCpu(glRenderer))
        return RendererChoice::keep;
    return RendererChoice::software;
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

bool underX11()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

// SDL's software renderer. Under X11 its frames go to the window through
// shared memory; SDL's default there would copy them through a hidden
// OpenGL renderer, which without a GPU is the very cost it stands in for.
SDL_Renderer* createSoftwareRenderer(SDL_Window* window)
{
    if (underX11())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool isSoftware(const char* name) { return name && SDL_strcasecmp(name, "software") == 0; }

bool isOpenGl(const char* name) { return name && SDL_strncasecmp(name, "opengl", 6) == 0; }

}  // namespace

SDL_Renderer* createGameRenderer(SDL_Window* window, Uint32 flags, bool softwareFallback)
{
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool byName = named && *named;
    const bool softwareAsked =
        (flags & SDL_RENDERER_SOFTWARE) != 0 || (byName && isSoftware(named));
    if (softwareAsked && underX11())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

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
    const char* driver = SDL_GetCurrentVideoDriver();
    if (chooseRenderer(driver ? driver : "", gl, byName) == RendererChoice::keep) {
        if (gl.empty())
            SDL_Log("Renderer: %s", name);
        else
            SDL_Log("Renderer: %s on %s%s", name, gl.c_str(), byName ? ", as asked" : "");
        return first;
    }
    SDL_DestroyRenderer(first);
    if (SDL_Renderer* software = createSoftwareRenderer(window)) {
        SDL_Log("Renderer: software, since %s on %s rasterises on the CPU", name, gl.c_str());
        return software;
    }
    // What worked a moment ago works again.
    SDL_Log("Renderer: %s on %s, the software renderer failed", name, gl.c_str());
    return SDL_CreateRenderer(window, -1, flags);
}
