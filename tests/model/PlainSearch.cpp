// A complete search over all legal actions, positions told apart by the
// model's own position key. Depth-first, with moves to the foundations tried
// first: the order changes nothing in what a complete search decides, and
// breadth-first would have to list every position short of the shallowest
// win, which with cards able to come back off the foundations runs into the
// millions even with a dozen cards left.
#include "PlainSearch.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "TestAccess.h"

PlainResult plainSearch(const sol::Game& game, std::size_t maxStates)
{
    using sol::Game;
    using sol::GameTestAccess;
    std::unordered_set<std::string> seen;
    std::vector<sol::State> stack;
    seen.insert(GameTestAccess::position(game.state));
    stack.push_back(game.state);
    Game probe;
    probe.drawCount = game.drawCount;
    std::vector<sol::State> next;
    while (!stack.empty()) {
        const sol::State here = std::move(stack.back());
        stack.pop_back();
        probe.state = here;
        if (probe.won())
            return PlainResult::winnable;
        // Every successor: every legal move and one draw. The stack takes
        // them in reverse, so moves to the foundations come off it first.
        next.clear();
        const auto keep = [&] {
            probe.history.clear();
            if (seen.insert(GameTestAccess::position(probe.state)).second)
                next.push_back(probe.state);
            probe.state = here;
        };
        probe.draw();
        keep();
        for (int pass = 0; pass < 2; ++pass)
            for (int p = sol::waste; p <= sol::lastPile; ++p) {
                const int size = static_cast<int>(here.piles[static_cast<std::size_t>(p)].size());
                for (int i = 0; i < size; ++i)
                    for (int d = sol::firstFoundation; d <= sol::lastPile; ++d)
                        if (sol::isFoundation(d) == (pass == 1) && probe.canMove(p, i, d)) {
                            probe.move(p, i, d);
                            keep();
                        }
            }
        if (seen.size() > maxStates)
            return PlainResult::tooLarge;
        stack.insert(stack.end(), std::make_move_iterator(next.begin()),
                     std::make_move_iterator(next.end()));
    }
    return PlainResult::lost;
}
