// The relaxed look ahead: a quick proof that a position is lost, granting
// every move that is not plainly impossible (see LookAhead.cpp).
#pragma once

#include "AnalyseBoard.h"

namespace sol::analysis {

// Whether no play can get every card to its foundation, by a relaxation
// that grants more than play can do: true proves the position lost.
bool hopeless(const Board& b);

// Whether the look ahead can find a position lost after move `m`.
bool mayBlock(const Move& m);

}  // namespace sol::analysis
