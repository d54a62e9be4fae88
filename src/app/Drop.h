// Where dragged cards land when they are let go: arithmetic on the board's
// rectangles and the rules alone, so a table of cases can test it.
#pragma once

#include <SDL.h>

#include "Solitaire.h"

// The part of the board that pile p covers in `game`: from its anchor down
// to the bottom of its top card (the waste as wide as its fan), or its
// empty place. A point lies in it exactly when the hit test finds the pile.
SDL_Rect pileArea(const sol::Game& game, int p);

// Where cards put on pile p come to rest over it: its top card, or the
// card-sized place of an empty pile.
SDL_Rect landingArea(const sol::Game& game, int p);

// The pile under `at`, -1 none.
int pileUnder(const sol::Game& game, SDL_Point at);

// The pile that takes the cards from `index` up of pile `from` when they are
// let go with the pointer at `pointer` and their lowest card, the one that
// lands, covering `lead`; -1: they go back. The pile under the pointer
// decides when it takes them; when the pointer is over the pile they came
// from, they go back, so a drag is taken back by carrying the cards home;
// anywhere else the pile that takes them whose landing area `lead` covers
// most wins (on a tie the first pile in the table's order).
int dropTarget(const sol::Game& game, int from, int index, const SDL_Rect& lead, SDL_Point pointer);
