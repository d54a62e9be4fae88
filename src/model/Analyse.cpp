// The complete analysis of a position: a search with full information that
// ends with a winning line, a proof that no win exists, or `unknown` when its
// budget or the cancel flag stops it first.
//
// The search plays on a board of its own (AnalyseBoard.h) and leaves out only
// what can never be needed for a win; each reduction is argued where it is
// made:
//  - Draws are not moves of their own: a move takes a card that some number
//    of draws brings to the top of the waste. Draws change nothing but which
//    waste card is on top, so in any winning play they can wait until just
//    before the card they show is taken.
//  - Positions are kept in a canonical form: the columns without covered
//    cards as a set, foundations by suit, and of the waste only what draws
//    cannot change back.
//  - Cards that no card can still need go up at once and never come down;
//    a column's top that lies on its run and may go up goes up at once too,
//    as it may come straight back (see playSafeMoves).
//  - A card just moved is not moved on at once to where it could have gone
//    directly, and a king is not moved from the bottom of a column to an
//    empty one.
//  - A run moved off a face-up card is made only when that card goes up
//    next; a column emptied and, with one card per draw, a talon card put on
//    a column only when the next move can use them (see generate).
//  - A move made only for its use (a card taken down from a foundation, a
//    column emptied, with one card per draw a talon card put on a column) is
//    one step with that use: the position between is not kept (see
//    waitsForUse).
//  - Lines found are rid of detours before they are given out (shorten),
//    and made to read like a person's (prefer).
//  - A relaxed look ahead recognises many lost positions at once.
// Every position searched is kept with its exact key, but for those between
// a move made only for its use and that use (see waitsForUse). The search
// runs in passes with growing work limits and varied move orders (a bad early
// choice costs a pass, not the whole search); what a pass proves lost stays
// proved, and a pass that runs to its end is a complete search of what
// remains.
// Positions proven lost may be kept for the next analysis of the same game
// (LostPositions); their keys are exact across the analyses of one game.
//
// Where each part lives: the key (Key.h), the look ahead (LookAhead.cpp),
// the moves made only for their use (ForUse.h), move generation
// (Generate.cpp), the search and its passes (Search.h, Search.cpp), the
// board and its loading (AnalyseBoard.h, Load.cpp), the lines written out
// and shortened (Lines.cpp), and the preferred line (Prefer.cpp).
#include <utility>

#include "AnalyseBoard.h"
#include "Lines.h"
#include "LookAhead.h"
#include "LostStore.h"
#include "Prefer.h"
#include "Search.h"
#include "Solitaire.h"

namespace sol {

using namespace analysis;

// A hint is the first step of the answer to one question; a player who
// plays it, or plays on by hand, and asks again gets the answer to another.
// Two fresh searches of neighbouring positions need not agree on a plan: a
// card taken down from a foundation only for the card that goes onto it
// next is, to the search of the position between, a card that may go up
// again, a step it plays first; the search after that takes it down again,
// and the hints go round in a circle. So where the game's store is given
// (Budget::lost), the lines given as hints are kept, and a position on one
// of them is answered with the rest of that line: hints followed one
// question at a time then keep to one line, which wins and never comes
// back to a position.
Analysis analyse(const Game& game, const Budget& budget)
{
    Analysis result;
    if (game.won()) {
        result.verdict = Verdict::winnable;
        result.positions = 1;
        return result;
    }
    if (budget.preferredLine && budget.lost != nullptr)
        if (auto rest = restOfGiven(LostPositionsAccess::store(*budget.lost), game)) {
            result.verdict = Verdict::winnable;
            result.line = std::move(*rest);
            result.positions = 1;
            return result;
        }
    Board board;
    switch (load(game, board)) {
    case Load::unsupported:
        return result;
    case Load::lost:
        result.verdict = Verdict::lost;
        result.positions = 1;
        return result;
    case Load::ready:
        break;
    }
    if (hopeless(board)) {
        result.verdict = Verdict::lost;
        result.positions = 1;
        return result;
    }
    LostStore* lost = nullptr;
    if (budget.lost != nullptr) {
        LostStore& store = LostPositionsAccess::store(*budget.lost);
        if (store.adopt(board))
            lost = &store;
    }
    result = solve(game, board, budget, lost, -1);
    if (budget.preferredLine && result.verdict == Verdict::winnable && !result.line.empty()) {
        prefer(game, budget, result);
        if (budget.lost != nullptr)
            remember(LostPositionsAccess::store(*budget.lost), game, result.line);
    }
    return result;
}

}  // namespace sol
