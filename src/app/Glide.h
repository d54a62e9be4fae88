// Cards that glide: a step the computer plays for the player changes the
// game at once, and its cards travel from where they lay to where they land
// on an eased path, one glide after another. Only the picture lags behind
// the game; any key or press ends every glide, and the cards are drawn
// where the game has them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "Solitaire.h"

// ---- The arithmetic, free of the window and the clock so it can be
// tested alone. Times are milliseconds, places board units.

inline constexpr Uint32 shortestGlide = 150;  // a card that only turns over
inline constexpr Uint32 longestGlide = 250;   // across the board

// Ease-out over t = 0 … 1: off at speed, slowing down into its place.
float easeOut(float t);

// How long cards take over `distance` units, at most `limit`.
Uint32 glideDuration(int distance, Uint32 limit);

// One card on its way: as it lay and as it lands, and where. `pile` and
// `index` are its place at the end.
struct CardPath {
    sol::Card from, to;
    SDL_Point start, end;
    int pile, index;
    bool operator==(const CardPath& o) const
    {
        return from == o.from && to == o.to && start.x == o.start.x && start.y == o.start.y &&
               end.x == o.end.x && end.y == o.end.y && pile == o.pile && index == o.index;
    }
};

// Every card whose drawn place or face differs between `before` and
// `after`, in the order they are drawn: those that only turn over, then
// those that travel, each in the order of their places in `after`. Cards
// are told apart by suit and rank.
std::vector<CardPath> pathsBetween(const sol::State& before, const sol::State& after,
                                   int drawCount);

// The longest way any of the cards travels.
int longestWay(const std::vector<CardPath>& paths);

// A card as drawn `elapsed` ms into a glide of `duration`: its corner on
// the eased way, and its width. A card that turns over narrows to an edge
// halfway and opens again with its other face; the narrowed card keeps its
// middle on the way.
struct CardInFlight {
    sol::Card card;  // with the face that shows
    int x, y, w;
    bool operator==(const CardInFlight&) const = default;
};
CardInFlight inFlight(const CardPath& path, Uint32 elapsed, Uint32 duration);

// ---- The glides of the running game

// After a step played for the player: its cards glide from their places in
// `before` to those of the game's state now, behind the glides still
// queued, taking at most `limit` ms.
void glideFrom(const sol::State& before, Uint32 now, Uint32 limit = longestGlide);

// Moves the glides on to `now`: the landed ones give way to the next. True
// while cards are in flight.
bool advanceGlides(Uint32 now);

bool glidesLanded();  // nothing flies, nothing waits
void endGlides();     // every card lands at once

// What the table shows while cards fly: the state the flying glide ends
// in (null: the game's own), the cards in flight at the last advance, and
// whether card `index` of pile `pile` of that state is one of them.
const sol::State* glidePicture();
const std::vector<CardInFlight>& cardsInFlight();
bool landing(int pile, int index);
