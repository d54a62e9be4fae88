// The machine facts of the renderer choice on Linux: render nodes, the X
// server's extensions, and Mesa's llvmpipe threads.
#include "platform/RendererMachine.h"

#include <SDL_syswm.h>

#include <filesystem>

bool gpuDevicePresent()
{
    std::error_code error;  // no /dev/dri at all: no render node
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    return std::filesystem::exists("/dev/nvidiactl", error);
}

// Where the window is not on X, nothing is known against direct rendering.
bool serverRendersDirectly(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error))
            return true;
    }
    return false;
}

namespace {

// Mesa's llvmpipe starts a rasteriser thread per core; for one board of
// this size they spend more time waking one another than drawing. A card
// dragged in circles cost 47 % of a core with 15 of them, 13 % with 4,
// 10 % with 2 and 6 % with none, where llvmpipe rasterises on the thread
// that draws. Drivers for a GPU do not read the variable.
constexpr const char* cpuRasteriserThreads = "0";

}  // namespace

void fewCpuRasteriserThreads() { SDL_setenv("LP_NUM_THREADS", cpuRasteriserThreads, 0); }
