// The search passes: growing work limits and varied move orders until one
// decides, then the line written out in the game's steps.
#include "Search.h"

#include <optional>

#include "Lines.h"

namespace sol::analysis {

// Passes with growing work limits; the first plays in the dealer's walk's
// order, the others in the search's own order, varied. A win comes out as a
// line replayed by the rules and rid of its detours.
//
// With more than one card per draw the same position drawn one card at a
// time is searched alongside: every play of the three-card game is a play
// of the one-card game too (there every talon card can be brought to the
// top at any time, and taking one out leaves the others in the same
// order), so a position lost with one card per draw is lost with three.
// That search is much smaller where a position is lost for want of cards,
// not of their order. It takes turns with the passes from the start, and
// once it finds a win there, the search asks it of every new position (see
// Search::lostDrawnOneByOne), on one table, so that what one question
// proved lost answers the next at once: in a three-card search that goes
// on long, nearly every position it reaches is lost drawn one by one too,
// most with a proof of a few dozen positions. It shares the budget, a
// quarter of it at most, and ends (giving back its memory) when its share
// is full. It joins in only once the passes are long (relaxedStartFrom,
// relaxedFrom): most answers come sooner, and would only wait for it.
Analysis solve(const Game& game, const Board& board, const Budget& budget, LostStore* lost,
               int turnoverLimit)
{
    Analysis result;
    Search search(board, budget, lost, turnoverLimit);
    std::optional<Search> relaxed;
    Board oneByOne = board;
    oneByOne.drawCount = 1;
    const std::uint64_t relaxedShare = budget.positions / 4;
    if (board.drawCount > 1 && turnoverLimit < 0) {
        Budget share = budget;
        share.positions = relaxedShare;
        share.lost = nullptr;
        relaxed.emplace(oneByOne, share, nullptr);
        relaxed->verdictOnly();
    }
    bool startOpen = true;  // the one-card search has not decided the start
    std::uint64_t relaxedPositions = 0;
    double work = firstPassWork;
    for (int number = 1;; ++number, work *= passGrowth) {
        const bool last = number == lastPass;
        const std::uint64_t seed =
            number == 1 ? 0 : 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(number);
        const std::uint64_t passWork = last ? ~std::uint64_t{0} : static_cast<std::uint64_t>(work);
        search.limit(budget.positions - (relaxed ? relaxedShare : relaxedPositions));
        result.verdict = search.pass(seed, passWork);
        const bool cancelled =
            budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed);
        if (relaxed)
            relaxedPositions = relaxed->positions();
        if (result.verdict != Verdict::unknown || cancelled)
            break;
        if (relaxed && startOpen && work >= relaxedStartFrom) {
            const auto startWork =
                last ? passWork : static_cast<std::uint64_t>(work * relaxedStartWork);
            const Verdict start = relaxed->passFrom(oneByOne, seed, startWork);
            relaxedPositions = relaxed->positions();
            if (start == Verdict::lost) {
                result.verdict = Verdict::lost;
                search.provenLost();
                break;
            }
            // Once the start is won drawn one by one, the three-card
            // search asks it of its positions.
            startOpen = start != Verdict::winnable;
            if (!startOpen)
                search.askDrawnOneByOne(&*relaxed);
        }
        // Its share full, or the search's own part of the budget: it ends,
        // and the search may go on into what of the share it left.
        if (relaxed && (relaxedPositions >= relaxedShare ||
                        search.positions() >= budget.positions - relaxedShare)) {
            search.askDrawnOneByOne(nullptr);
            relaxed.reset();
        }
        if (last || search.positions() + relaxedPositions >= budget.positions)
            break;
    }
    // Positions of both searches: each is one the analysis visited.
    result.positions = search.positions() + relaxedPositions;
    if (lost != nullptr)
        lost->add(search.keptProofs());
    if (result.verdict == Verdict::winnable) {
        if (writeLine(game, search.line(), result.line)) {
            shorten(game, result.line);
        } else {
            result.verdict = Verdict::unknown;
            result.line.clear();
        }
    }
    return result;
}

}  // namespace sol::analysis
