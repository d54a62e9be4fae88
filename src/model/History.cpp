// Snapshots for undo and redo, and laying a deck out on a fresh table.
#include <cstddef>
#include <utility>

#include "Solitaire.h"

namespace sol {

void Game::remember()
{
    history.push_back(state);  // keeps the earlier `started`
    state.started = true;
    undone.clear();  // a new change: what was taken back is gone
}

bool Game::undo()
{
    if (history.empty())
        return false;
    undone.push_back(std::move(state));
    state = std::move(history.back());
    history.pop_back();
    return true;
}

bool Game::redo()
{
    if (undone.empty())
        return false;
    history.push_back(std::move(state));
    state = std::move(undone.back());
    undone.pop_back();
    return true;
}

// Expects the 52 cards of a deck (only the dealer calls it). The columns are
// dealt off the back of the sequence, column 0 first; what is left becomes
// the stock with the first card at the bottom, so the last of the 24 is the
// first one drawn. The piles keep their capacity from the previous deal.
void Game::layout(Pile cards)
{
    for (Pile& pile : state.piles)
        pile.clear();
    state.score = 0;
    state.started = false;
    history.clear();
    undone.clear();
    solution.clear();

    for (int c = 0; c < 7; ++c) {
        Pile& column = state.piles[static_cast<std::size_t>(6 + c)];
        for (int r = 0; r <= c; ++r) {
            Card card = cards.back();
            cards.pop_back();
            card.up = r == c;
            column.push_back(card);
        }
    }
    state.piles[0].assign(cards.begin(), cards.end());
}

}  // namespace sol
