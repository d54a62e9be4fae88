// The search passes: growing work limits and varied move orders until one
// decides, then the line written out in the game's steps.
#include "Search.h"

#include "Lines.h"

namespace sol::analysis {

// Passes with growing work limits; the first plays in the dealer's walk's
// order, the others in the search's own order, varied. A win comes out as a
// line replayed by the rules and rid of its detours.
Analysis solve(const Game& game, const Board& board, const Budget& budget, LostStore* lost,
               int turnoverLimit)
{
    Analysis result;
    Search search(board, budget, lost, turnoverLimit);
    double work = firstPassWork;
    for (int number = 1;; ++number, work *= passGrowth) {
        const bool last = number == lastPass;
        const std::uint64_t seed =
            number == 1 ? 0 : 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(number);
        result.verdict =
            search.pass(seed, last ? ~std::uint64_t{0} : static_cast<std::uint64_t>(work));
        if (result.verdict != Verdict::unknown || last || search.positions() >= budget.positions ||
            (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)))
            break;
    }
    result.positions = search.positions();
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
