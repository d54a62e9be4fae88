// The way back: which position of a game's history to analyse next, and at
// the end which is the newest one from which the game can still be won.
// Pure bookkeeping over verdicts; the caller runs the analyses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Solitaire.h"

namespace sol {

// Positions are numbered along the history: 0 is the dealt position,
// count - 1 the newest, the one on the table. Any position can reach every
// later one (play the same moves again), so when position k is winnable all
// before it are: the winnable positions form a prefix of the history. Its
// end is found from the cheap side, where the answer usually lies: the
// newest position, then 1, 2, 4, 8, ... back from it until one is winnable,
// then bisection between that one and the oldest position known not to be.
//
//   WayBack way(history.size() + 1);
//   way.learn(k, v);                 // every verdict already known, any time
//   while (const auto k = way.next())
//       way.learn(*k, verdictOf(position *k));
//   way.lastWinnable();              // the answer
//
// The dealt position counts as winnable: the dealer proved it. Learning
// another verdict for it overrides that (for positions no dealer made).
//
// `unknown` (the search ran out of its budget) counts as not winnable. The
// way back promises a position from which the game can be won, and only a
// proof says that; a position no search could decide would answer a hint
// with "no hint found". So the way back stops at a proven position, at worst
// a few moves further back than needed, which redo plays forward again. An
// unknown verdict says nothing about its neighbours, so it counts only when
// the search order reaches its position; a lost one shows every later
// position lost, a winnable one every earlier position winnable, wherever
// they lie. A cancelled search is no verdict at all: do not learn it.
//
// An unknown is no reason to search on, either: the positions around one
// are as hard, and each may take a whole budget. So the way back has one
// budget of positions for all its questions, and each question gets an
// eighth of what is left (budgetOfNext): however many unknowns it meets,
// all its searches together visit at most `positions`. Where the shares
// grow too small to decide, their answers are unknown and count as not
// winnable, so the way back ends at a proven position a little further
// back than a larger budget might have found.
class WayBack {
public:
    // What all the way back's searches together may visit: a third of one
    // answer's budget, about two seconds of searching at worst.
    static constexpr std::uint64_t defaultPositions = Budget{}.positions / 3;

    explicit WayBack(std::size_t count, std::uint64_t positions = defaultPositions);

    // The verdict for `position` (< count); a later one replaces it.
    // `spent`: the positions its search visited on the way back's budget
    // (none for a verdict known before).
    void learn(std::size_t position, Verdict verdict, std::uint64_t spent = 0);

    // The positions the search of next() may visit.
    std::uint64_t budgetOfNext() const;

    // The position to analyse next; none once the answer is known.
    std::optional<std::size_t> next() const;

    // The newest position proven winnable so far (the answer once next()
    // gives none); none when not even the dealt position is.
    std::optional<std::size_t> lastWinnable() const;

    std::size_t count() const { return known_.size(); }

private:
    struct Progress {
        std::optional<std::size_t> next;
        std::optional<std::size_t> lastWinnable;
    };
    Progress progress() const;

    std::vector<std::optional<Verdict>> known_;
    std::uint64_t left_;
};

}  // namespace sol
