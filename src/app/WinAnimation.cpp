// The win animation. Everything the trail depends on — the generator, the
// step count, single-precision arithmetic in a fixed order — is independent
// of the frame timing, so one deal always paints the same trail.
#include "WinAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "Draw.h"
#include "Geometry.h"
#include "Graphics.h"
#include "ProgramState.h"

bool winAnimating = false;
unsigned int winStep = 0;
Uint32 winLastTick = 0;
float winRemainder = 0.0f;
std::vector<FlyingCard> flyingCards;
std::vector<WinStamp> winStamps;

namespace {

constexpr unsigned winSeedMix = 0x57494E;  // "WIN"
constexpr int ranks = 13;

constexpr Uint32 maxElapsedMs = 250;  // a stall is not made up
constexpr float stepSeconds = winStepSeconds;
constexpr float gravityPerStep = 12.666667f;  // 760 units/s^2 times one step
constexpr unsigned launchInterval = 10;       // steps between two launches
constexpr float floorY = 510.0f;              // bottom edge on the status bar
constexpr float bounceKeep = 0.78f;
constexpr float minBounceSpeed = 220.0f;
constexpr float leftExit = -80.0f;
constexpr float rightExit = 760.0f;

int roundHalfAway(float v) { return static_cast<int>(std::lround(v)); }

// One fixed step for every card; returns whether any card is still to come
// or on the board.
bool step()
{
    winRemainder -= stepSeconds;
    ++winStep;
    bool remaining = false;
    for (std::size_t i = 0; i < flyingCards.size(); ++i) {
        FlyingCard& c = flyingCards[i];
        if (winStep < launchInterval * i + 1) {
            remaining = true;
            continue;
        }
        if (c.finished)
            continue;
        c.launched = true;
        c.x += stepSeconds * c.vx;
        c.vy += gravityPerStep;
        c.y += stepSeconds * c.vy;
        if (c.y > floorY) {
            c.y = floorY;
            c.vy = -std::max(std::fabs(c.vy) * bounceKeep, minBounceSpeed);
        }
        if (c.x < leftExit || c.x > rightExit) {
            c.finished = true;
            continue;
        }
        remaining = true;
        if (winStep % 2 == 0)
            winStamps.push_back({c.card, roundHalfAway(c.x), roundHalfAway(c.y)});
    }
    return remaining;
}

}  // namespace

void startWinAnimation(Uint32 now)
{
    clearWinAnimation();
    winAnimating = true;
    winLastTick = now;
    std::mt19937 generator(seed ^ winSeedMix);
    flyingCards.reserve(sol::foundationCount * ranks);
    // Kings first: the cards leave the foundations from the top down.
    for (int r = ranks; r >= 1; --r) {
        for (int f = 0; f < sol::foundationCount; ++f) {
            const int p = sol::firstFoundation + f;
            const sol::Pile& pile = game.state.piles[p];
            FlyingCard c;
            // Only a won board is animated; the guard keeps a partial one
            // from reading past a foundation's end.
            c.card = static_cast<int>(pile.size()) >= r ? pile[r - 1] : sol::Card{0, r, true};
            c.x = static_cast<float>(px(p));
            c.y = static_cast<float>(py(p, 0));
            // The outputs are unsigned: form the signed speeds as floats.
            const std::uint32_t speed = generator();
            const std::uint32_t direction = generator();
            const std::uint32_t rise = generator();
            c.vx = static_cast<float>(speed % 150 + 140) * (direction % 2 == 1 ? 1.0f : -1.0f);
            c.vy = -static_cast<float>(rise % 170 + 90);
            flyingCards.push_back(c);
        }
    }
}

void advanceWinAnimation(Uint32 now)
{
    if (!winAnimating)
        return;
    const Uint32 elapsed = std::min<Uint32>(now - winLastTick, maxElapsedMs);
    winRemainder += static_cast<float>(elapsed) / 1000.0f;
    winLastTick = now;
    while (winRemainder >= stepSeconds && winAnimating)
        winAnimating = step();
}

void holdWinAnimation(Uint32 now) { winLastTick = now; }

void renderWinTrail(SDL_Texture* target)
{
    if (winStamps.empty())
        return;
    if (!winTrail) {
        winTrail = newWinTrail();
        if (!winTrail)
            return;  // tried again at the next redraw
        drawIntoBuffer(winTrail);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        paintedWinStamps = 0;
    } else {
        drawIntoBuffer(winTrail);
    }
    SDL_RenderSetClipRect(renderer, &field);
    // Only the stamps made since the last redraw: the texture keeps the rest.
    for (; paintedWinStamps < winStamps.size(); ++paintedWinStamps) {
        const WinStamp& s = winStamps[paintedWinStamps];
        card(s.card, s.x, s.y, false);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    drawIntoBuffer(target);
    // The trail texture can be larger than the buffer in use: only its
    // top-left part belongs to the board.
    const SDL_Rect painted = bufferRegion();
    SDL_RenderCopy(renderer, winTrail, &painted, &board);
}

void clearWinAnimation()
{
    flyingCards.clear();
    winStamps.clear();
    winAnimating = false;
    winStep = 0;
    winRemainder = 0.0f;
    releaseWinTrail();
}
