// The relaxed look ahead: a quick proof that a position is lost, granting
// every move that is not plainly impossible (see LookAhead.cpp).
#pragma once

#include "AnalyseBoard.h"

namespace sol::analysis {

// Whether no play can get every card to its foundation, by a relaxation
// that grants more than play can do: true proves the position lost.
bool hopeless(const Board& b);

// Moves after which the look ahead can find a position lost: those that put
// cards on a column from the talon, or from a column they uncover or empty.
// A run moved off a face-up card, or a card taken off a foundation, changes
// only what lies on top of runs, which the look ahead lets runs undo, and
// moves to the foundations only free cards. (Not looking is always sound;
// this only saves the time.)
inline bool mayBlock(const Move& m)
{
    return m.kind == Kind::talonToColumn ||
           (m.kind == Kind::columnToColumn && (m.index == 0 || m.index == m.oldHidden));
}

}  // namespace sol::analysis
