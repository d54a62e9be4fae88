// The rule book: what may be picked up, where it may go, what moves and
// draws do to the piles and the score. The solver plays by these same rules
// (its compact walk mirrors them and is checked against them in the tests).
#include <algorithm>
#include <cstddef>
#include <vector>

#include "Solitaire.h"

namespace sol {

namespace {

// Rank comparisons in 64 bits: card fields are plain public ints, and a
// garbage rank must give a plain false rather than an overflow.
bool rankIsOneBelow(const Card& lower, const Card& upper)
{
    return static_cast<long long>(lower.rank) + 1 == upper.rank;
}

}  // namespace

bool Game::sequence(int p, int i) const
{
    if (p < waste || p > lastPile || i < 0)
        return false;
    const Pile& pile = state.piles[static_cast<std::size_t>(p)];
    const auto first = static_cast<std::size_t>(i);
    if (first >= pile.size() || !pile[first].up)
        return false;
    if (!isColumn(p))
        return first + 1 == pile.size();
    for (std::size_t j = first + 1; j < pile.size(); ++j) {
        const Card& below = pile[j - 1];
        const Card& card = pile[j];
        if (!card.up || !rankIsOneBelow(card, below) || below.red() == card.red())
            return false;
    }
    return true;
}

bool Game::canMove(int p, int i, int dest) const
{
    if (dest < firstFoundation || dest > lastPile || p == dest || !sequence(p, i))
        return false;
    const Pile& source = state.piles[static_cast<std::size_t>(p)];
    const Pile& target = state.piles[static_cast<std::size_t>(dest)];
    const Card& card = source[static_cast<std::size_t>(i)];

    if (isFoundation(dest)) {
        if (static_cast<std::size_t>(i) + 1 != source.size())
            return false;  // only a single card goes up
        if (target.empty())
            return card.rank == 1;
        return target.back().suit == card.suit && rankIsOneBelow(target.back(), card);
    }
    if (target.empty())
        return card.rank == 13;
    const Card& top = target.back();
    return top.up && top.red() != card.red() && rankIsOneBelow(card, top);
}

bool Game::move(int p, int i, int dest)
{
    if (!canMove(p, i, dest))
        return false;
    remember();

    Pile& source = state.piles[static_cast<std::size_t>(p)];
    Pile& target = state.piles[static_cast<std::size_t>(dest)];
    const auto first = source.begin() + i;
    target.insert(target.end(), first, source.end());
    source.erase(first, source.end());

    // A card passed from one foundation to another (a lone ace) scores
    // nothing: it was counted when it first went up, and shuttling it
    // between two empty foundations must not farm points.
    if (isFoundation(dest)) {
        if (!isFoundation(p))
            state.score += 10;
    } else if (isFoundation(p)) {
        state.score -= 15;
    } else if (p == waste) {
        state.score += 5;
    }

    // The only place a tableau card is turned over.
    if (isColumn(p) && !source.empty() && !source.back().up) {
        source.back().up = true;
        state.score += 5;
    }
    state.score = std::max(0, state.score);
    return true;
}

void Game::draw()
{
    Pile& from = state.piles[stock];
    Pile& to = state.piles[waste];
    if (from.empty() && to.empty())
        return;
    remember();

    if (from.empty()) {
        // Recycle: the card drawn first comes back on top of the stock.
        while (!to.empty()) {
            Card card = to.back();
            to.pop_back();
            card.up = false;
            from.push_back(card);
        }
        state.score = std::max(0, state.score - 100);
        return;
    }
    for (int n = 0; n < drawCount && !from.empty(); ++n) {
        Card card = from.back();
        from.pop_back();
        card.up = true;
        to.push_back(card);
    }
}

bool Game::autoMove(int p, int i)
{
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d)
        if (move(p, i, d))
            return true;
    return false;
}

bool Game::won() const
{
    std::size_t onFoundations = 0;
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d)
        onFoundations += state.piles[static_cast<std::size_t>(d)].size();
    return onFoundations == 52;
}

std::vector<Game::Step> legalSteps(const Game& game)
{
    std::vector<Game::Step> steps;
    const auto& piles = game.state.piles;
    if (!piles[stock].empty() || !piles[waste].empty())
        steps.push_back({});
    for (int p = waste; p <= lastPile; ++p)
        for (int i = 0; i < static_cast<int>(piles[static_cast<std::size_t>(p)].size()); ++i)
            for (int d = firstFoundation; d <= lastPile; ++d)
                if (game.canMove(p, i, d))
                    steps.push_back({p, i, d});
    return steps;
}

}  // namespace sol
