// The application's operations around the game model. They keep selection,
// drag, game clock, sound and win animation consistent with the game; the
// keyboard and the pointer change the game only through them.
#pragma once

#include <SDL.h>

#include "Solitaire.h"

extern sol::Game game;
extern unsigned seed;      // seed of the current deal
extern Uint32 startTicks;  // clock start, 0 = not started
extern Uint32 winTicks;    // moment of the win, 0 = not won (else >= 1)

// Random shuffles the dealer tries before it constructs a winnable deal.
constexpr unsigned maxRandomDeals = 64;

void reset(bool same);
void changed();
bool moveCard(int from, int index, int to);
bool autoMoveCard(int from, int index);
void drawFromStock();
void undo();

// The game clock in whole seconds at tick `now`, in unsigned 32-bit
// arithmetic so it stays right across a wrap of the tick counter.
Uint32 clockSeconds(Uint32 start, Uint32 win, Uint32 now);
