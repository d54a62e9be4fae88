// The win animation: the 52 cards leave the foundations one by one, fall,
// bounce on the field's floor and paint a trail of card stamps. A fixed
// 60 steps per second in single precision, so a deal always paints the same
// trail whatever the frame rate.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "Solitaire.h"

struct FlyingCard {
    sol::Card card;
    float x, y;    // top-left corner, board units
    float vx, vy;  // units per second; negative vy moves up
    bool launched = false;
    bool finished = false;
};

struct WinStamp {
    sol::Card card;
    int x, y;
};

// One fixed step of the simulation; the frame loop wakes up for each.
inline constexpr float winStepSeconds = 1.0f / 60.0f;

extern std::vector<FlyingCard> flyingCards;  // launch order, kings first
extern std::vector<WinStamp> winStamps;      // oldest first
extern bool winAnimating;
extern unsigned int winStep;
extern Uint32 winLastTick;
extern float winRemainder;            // simulated seconds owed
extern SDL_Texture* winTrail;         // trail layer, the frame buffer's texture size
extern std::size_t paintedWinStamps;  // stamps already in winTrail

void startWinAnimation(Uint32 now);
void advanceWinAnimation(Uint32 now);
// The animation's time stands still at `now`: while the winning step's
// cards still glide to the foundations, no card leaves them.
void holdWinAnimation(Uint32 now);
// Paints the new stamps into the trail and lays it over `target` (the frame
// buffer or the table picture), which is then the render target again.
void renderWinTrail(SDL_Texture* target);
void clearWinAnimation();
