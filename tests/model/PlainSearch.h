// The plainest possible search of a position, for checking the analysis: a
// complete search over every legal action of the real rules, with no
// reduction of any kind.
#pragma once

#include <cstddef>

#include "Solitaire.h"

enum class PlainResult { winnable, lost, tooLarge };

// Searches every draw and every `move(p, i, d)` that `canMove` allows
// (moves off the foundations included), from game.state with game.drawCount;
// `tooLarge` once more than `maxStates` positions are seen.
PlainResult plainSearch(const sol::Game& game, std::size_t maxStates);
