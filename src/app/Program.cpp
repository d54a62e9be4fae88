// Start-up, the interactive loop or the self-test, and shutdown. A failure
// while starting up ends the program at once with exit code 1; what was
// created by then is left to the operating system.
#include "Program.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Actions.h"
#include "Advice.h"
#include "CardAudio.h"
#include "CommandLine.h"
#include "Commands.h"
#include "FrameLoop.h"
#include "Graphics.h"
#include "Pointer.h"
#include "RendererChoice.h"
#include "SelfTest.h"
#include "WindowFit.h"
#include "WindowIcon.h"
#include "platform/Signals.h"

namespace {

constexpr const char* windowTitle = "Pelmo - Solitär";
constexpr int startFontPoints = 16;  // replaced by initGraphics at once
constexpr int startLargePoints = 28;

bool createRenderer(const StartOptions& options)
{
    if (options.renderDriver)
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, options.renderDriver, SDL_HINT_OVERRIDE);
    renderer = createGameRenderer(window, options.rendererFlags, options.softwareFallback);
    SDL_RendererInfo rendererInfo{};
    if (renderer)
        SDL_GetRendererInfo(renderer, &rendererInfo);
    rendererVsync = rendererWaitsForDisplay(rendererInfo);
    if (!renderer) {
        SDL_Log("%s", SDL_GetError());
        return false;
    }
    // From here on mouse positions arrive in board units.
    SDL_RenderSetLogicalSize(renderer, W, H);
    return true;
}

// Window-sized buffers (the window's surface, the drivers' back buffers) are
// made anew at every resize. glibc raises its mmap threshold to the largest
// block freed so far, after which such buffers come from the heap and what
// they leave there stays with the process: a storm of window sizes kept 20
// to 40 MB. A fixed threshold maps every block of a megabyte or more on its
// own and gives it back when it is freed.
void giveLargeBlocksBack()
{
#if defined(__GLIBC__)
    constexpr int largeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

// The interactive game on a driver that shows nothing would run unseen until
// a signal ends it; the self-test needs no window and may run there.
bool noDisplayForThePlayer()
{
    if (!displayMissing(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        return false;
    SDL_Log("No display available");
    return true;
}

}  // namespace

bool startUp(const StartOptions& options)
{
    useGameMenu(gameMenuCommands());
    if (options.videoDriver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver, SDL_HINT_OVERRIDE);
    // Mouse and touch input are handled each by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    if (TTF_Init() != 0)
        return false;

    window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        SDL_Log("Window: %s", SDL_GetError());
        return false;
    }
    setWindowIcon(window);
    if (options.fitWindow) {
        fitWindowToField();  // still hidden: the window appears at its fitted size
        SDL_ShowWindow(window);
    }

    if (!createRenderer(options))
        return false;
    font = openEmbeddedFont(startFontPoints);
    large = openEmbeddedFont(startLargePoints);
    if (!font || !large)
        return false;
    if (!initGraphics()) {
        SDL_Log("Graphics: %s", SDL_GetError());
        return false;
    }
    if (options.audio && !cardAudio.open())
        SDL_Log("Audio unavailable: %s", SDL_GetError());

    if (options.deal)
        reset(false);  // the first deal of a run is the start time plus one
    return true;
}

// Also right after a start-up that got only part of the way: each step
// releases only what exists.
void shutDown()
{
    stopAdvice();  // the worker pushes events: it must be gone before SDL
    cardAudio.close();
    freeGraphics();
    TTF_CloseFont(font);
    TTF_CloseFont(large);
    font = nullptr;
    large = nullptr;
    if (renderer)
        SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
    TTF_Quit();
    SDL_Quit();
}

bool rendererWaitsForDisplay(const SDL_RendererInfo& info)
{
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
                          (info.name && std::strcmp(info.name, "software") == 0);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
}

bool printVersion()
{
    // A full disk or a closed pipe shows only when the buffer is flushed.
    return std::printf("%s\n", versionText) >= 0 && std::fflush(stdout) == 0;
}

bool displayMissing(const char* current, const char* requested)
{
    if (!current ||
        (SDL_strcasecmp(current, "offscreen") != 0 && SDL_strcasecmp(current, "dummy") != 0))
        return false;
    // SDL compares the names without regard to case.
    std::string_view rest = requested ? requested : "";
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find(','));
        if (name.size() == std::strlen(current) &&
            SDL_strncasecmp(name.data(), current, name.size()) == 0)
            return false;
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    return true;
}

int runProgram(int argc, char** argv)
{
    handleSignals();
    giveLargeBlocksBack();
    const CommandLine options = parseCommandLine(argc, argv);
    if (options.version)
        return printVersion() ? 0 : 1;
    if (!startUp())
        return 1;
    if (!options.test && noDisplayForThePlayer()) {
        shutDown();
        return 1;
    }

    int result = 0;
    if (options.test)
        result = runSelfTest(options.logPath);
    else
        runMainLoop();

    shutDown();
    return result;
}
