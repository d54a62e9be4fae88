// One full redraw of a mid-game position (render: the whole scene into the
// frame buffer, the copy to the window and the present) against the floor
// every redraw pays anyway: one clear of the frame buffer, the clear of the
// window, the copy and the present. Both at the board's own size and at
// 1684 x 1440, with the software and with the OpenGL renderer.
//
// SDL is brought up as start-up does it, without a display: the OpenGL
// renderer on the offscreen video driver (EGL), the software renderer on the
// dummy driver (a plain window surface), unless SDL_VIDEODRIVER says
// otherwise. The OpenGL renderer works asynchronously, so
// every iteration of both the redraw and the floor ends with the read-back
// of one pixel, which waits for the drawing to finish. Vertical sync is not
// asked for: it would pace both sides to the display.
//
//   render_bench [--render_drivers=software,opengl] [--render_snapshot=PREFIX]
//                [benchmark flags]
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Actions.h"
#include "Geometry.h"
#include "Graphics.h"
#include "Program.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"

namespace {

struct Size {
    int width;
    int height;
};
constexpr Size sizes[] = {{W, H}, {1684, 1440}};

std::vector<std::string> drivers{"software", "opengl"};
std::string snapshotPath;

// A position in the middle of a game, independent of the dealer: cards on
// three foundations, face-down cards under face-up runs in every column but
// the first, cards in stock and waste, one card selected.
sol::State midGame()
{
    sol::State s;
    std::vector<sol::Card> rest;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            const int onFoundation[4] = {3, 2, 0, 1};  // spades to 3, hearts to 2, ...
            if (rank <= onFoundation[suit])
                s.piles[2 + (suit == 3 ? 2 : suit)].push_back({suit, rank, true});
            else
                rest.push_back({suit, rank, false});
        }
    std::mt19937 generator(7);
    for (std::size_t i = rest.size() - 1; i > 0; --i)
        std::swap(rest[i], rest[generator() % (i + 1)]);
    const int faceDown[7] = {0, 1, 2, 3, 3, 4, 5};
    const int faceUp[7] = {3, 2, 4, 2, 3, 1, 2};
    std::size_t next = 0;
    for (int c = 0; c < 7; ++c) {
        for (int j = 0; j < faceDown[c] + faceUp[c]; ++j) {
            sol::Card card = rest[next++];
            card.up = j >= faceDown[c];
            s.piles[6 + c].push_back(card);
        }
    }
    for (int j = 0; next < rest.size(); ++j) {
        sol::Card card = rest[next++];
        card.up = j >= 6;  // six in the stock, the rest on the waste
        s.piles[card.up ? 1 : 0].push_back(card);
    }
    s.score = 45;
    s.started = true;
    return s;
}

bool bringUp(const std::string& driver, Size size)
{
    // The environment wins. The offscreen driver gives OpenGL through EGL; for
    // the software renderer the dummy driver's plain window surface is the
    // fair one (under offscreen SDL presents a software window through GL).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver == "software" ? "dummy" : "offscreen");
    const Uint32 flags = driver == "software"
                             ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                             : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (!startUp({.renderDriver = driver.c_str(),
                  .rendererFlags = flags,
                  .softwareFallback = false,
                  .windowWidth = size.width,
                  .windowHeight = size.height,
                  .fitWindow = false,
                  .audio = false,
                  .deal = false}))
        return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (driver != info.name) {
        SDL_SetError("asked for renderer %s, got %s", driver.c_str(), info.name);
        return false;
    }
    return true;
}

// Waits for the renderer to finish what it was asked to draw.
void readBackOnePixel()
{
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, sizeof pixel);
    benchmark::DoNotOptimize(pixel);
}

// What the redraw put on the window, to look at (--render_snapshot=PREFIX).
void saveWindow(const std::string& path)
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot)
        return;
    SDL_RenderSetLogicalSize(renderer, 0, 0);  // read the whole output, not the board's viewport
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    SDL_RenderSetLogicalSize(renderer, W, H);
    SDL_SaveBMP(shot, path.c_str());
    SDL_FreeSurface(shot);
}

void floorFrame()
{
    // As the redraw does it: the frame buffer's texture can be larger than
    // the buffer in use.
    drawIntoBuffer(frameBuffer);
    clearBuffer({0, 128, 0, 255});
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 128, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect scene = bufferRegion();
    SDL_RenderCopy(renderer, frameBuffer, &scene, nullptr);
    SDL_RenderPresent(renderer);
}

void frameBench(benchmark::State& state, const std::string& driver, Size size, bool full)
{
    if (!bringUp(driver, size)) {
        state.SkipWithError(SDL_GetError());
        shutDown();
        return;
    }
    game.state = midGame();
    game.drawCount = 1;
    selected = 8;
    indexSelected = static_cast<int>(game.state.piles[8].size()) - 1;
    startTicks = 0;
    winTicks = 0;
    render();  // fills the text cache; the first redraw of a session is not the subject
    render();
    if (!snapshotPath.empty())
        saveWindow(snapshotPath + "-" + driver + "-" + std::to_string(size.width) + ".bmp");
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    for (auto _ : state) {
        if (full)
            render();
        else
            floorFrame();
        readBackOnePixel();
    }
    state.counters["output_w"] = outputWidth;
    state.counters["output_h"] = outputHeight;
    state.counters["buffer_w"] = bufferWidth;
    state.counters["buffer_h"] = bufferHeight;
    shutDown();
}

std::string benchName(const std::string& what, const std::string& driver, Size size)
{
    return what + "/" + driver + "/" + std::to_string(size.width) + "x" +
           std::to_string(size.height);
}

// The machine is shared, so the ratios use the fastest repetition: noise
// only ever adds time.
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Keeps every run's time per iteration for the ratio table.
class Reporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, like the library's own reporter.
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;  // the fastest repetition, or the error
        for (const Run& run : runs) {
            const bool best = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.error_occurred || best || run.run_type == Run::RT_Iteration)
                shown.push_back(run);
            if (!run.error_occurred && (best || run.run_type == Run::RT_Iteration))
                microseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * 1e6 /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }
};

void printSummary(const Reporter& reporter)
{
    std::printf(
        "\nFull redraw against the floor (clear + copy + present), per frame, fastest of 3\n");
    std::printf("%-9s %-10s %12s %12s %8s\n", "renderer", "output", "render [us]", "floor [us]",
                "ratio");
    for (const std::string& driver : drivers)
        for (Size size : sizes) {
            auto r = reporter.microseconds.find(benchName("render", driver, size));
            auto f = reporter.microseconds.find(benchName("floor", driver, size));
            const std::string output =
                std::to_string(size.width) + "x" + std::to_string(size.height);
            if (r == reporter.microseconds.end() || f == reporter.microseconds.end()) {
                std::printf("%-9s %-10s %12s\n", driver.c_str(), output.c_str(), "unavailable");
                continue;
            }
            std::printf("%-9s %-10s %12.1f %12.1f %7.2fx%s\n", driver.c_str(), output.c_str(),
                        r->second, f->second, r->second / f->second,
                        size.width > W ? "   (target: <= 3x)" : "");
        }
    std::fflush(stdout);
}

void parseOwnFlags(int& argc, char** argv)
{
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--render_drivers=", 17) == 0) {
            drivers.clear();
            std::string list = argv[i] + 17;
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                if (comma > at)
                    drivers.push_back(list.substr(at, comma - at));
                at = comma + 1;
            }
        } else if (std::strncmp(argv[i], "--render_snapshot=", 18) == 0) {
            snapshotPath = argv[i] + 18;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
}

}  // namespace

int main(int argc, char** argv)
{
    parseOwnFlags(argc, argv);
    for (const std::string& driver : drivers)
        for (Size size : sizes)
            for (bool full : {false, true})
                benchmark::RegisterBenchmark(
                    benchName(full ? "render" : "floor", driver, size).c_str(), frameBench, driver,
                    size, full)
                    ->UseRealTime()
                    ->Unit(benchmark::kMicrosecond)
                    ->MinTime(0.3)
                    ->Repetitions(3)
                    ->ReportAggregatesOnly()
                    ->ComputeStatistics("min", fastest);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printSummary(reporter);
    return 0;
}
