// The self-test replays the proven winning line of seed 42 for both draw
// counts through the rules themselves, not through the application's
// operations: no sounds, no clock, no win animation, no selection. One frame
// per game runs the drawing path as well.
#include "SelfTest.h"

#include <SDL.h>

#include <vector>

#include "FrameLoop.h"
#include "ProgramState.h"

namespace {

constexpr unsigned testSeed = 42;
constexpr int testDrawCounts[] = {1, 3};

// True if every step of the game's own winning line is accepted.
bool replaySolution()
{
    const std::vector<sol::Game::Step> path = game.solution;
    for (const sol::Game::Step& step : path) {
        if (step.source == sol::stock)
            game.draw();
        else if (!game.move(step.source, step.index, step.destination))
            return false;
    }
    return true;
}

}  // namespace

int runSelfTest(const std::optional<std::string>& logPath)
{
    int result = 0;
    for (int drawCount : testDrawCounts) {
        game.drawCount = drawCount;
        game.deal(testSeed, maxRandomDeals);
        if (!replaySolution())
            result = 1;
        if (!game.won())
            result = 1;
        frame();  // whatever it handles or draws does not count for the test
    }

    const std::string message = result != 0 ? "Test mode: failed" : "Test mode: passed";
    SDL_Log("%s", message.c_str());
    // An empty path names no file that could be written: the result did not
    // get where it was asked to go, which fails the run like any other.
    if (logPath && !writeDeploymentLog(*logPath, "Pelmo " + message + "\n"))
        result = 1;
    return result;
}

bool writeDeploymentLog(const std::string& path, const std::string& text)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");  // binary: no CR
    if (!file)
        return false;
    const bool written = SDL_RWwrite(file, text.data(), 1, text.size()) == text.size();
    const bool closed = SDL_RWclose(file) == 0;
    return written && closed;
}
