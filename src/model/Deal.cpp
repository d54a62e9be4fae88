// The dealer: shuffled decks until the solver proves one winnable, and when
// every attempt fails a deal built backwards from the won position, which
// foundation moves and draws alone win. Everything is drawn from one
// generator seeded once per call, so a deal depends on the seed, the cap on
// attempts and the draw count only.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "Random.h"
#include "Solitaire.h"

namespace sol {

namespace {

constexpr unsigned attemptLimit = 64;

Pile orderedDeck()
{
    Pile cards;
    cards.reserve(52);
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            cards.push_back({suit, rank, false});
    return cards;
}

// The 28 tableau cards are chosen at random among the suits, each suit from
// its king downwards; the 24 left over form the stock in an order in which
// every card follows its same-suit predecessor, stacked so that each draw
// shows them in that order. The result is the sequence for `layout`.
Pile constructedDeck(std::mt19937& rng, int drawCount)
{
    std::array<int, 4> ranks = {13, 13, 13, 13};  // highest rank not yet chosen
    Pile chosen;
    chosen.reserve(28);
    while (chosen.size() < 28) {
        std::array<int, 4> open{};
        std::uint32_t count = 0;
        for (int suit = 0; suit < 4; ++suit)
            if (ranks[static_cast<std::size_t>(suit)] != 0)
                open[count++] = suit;
        const int suit = open[rng() % count];
        int& rank = ranks[static_cast<std::size_t>(suit)];
        chosen.push_back({suit, rank, false});
        --rank;
    }

    // Play order: rank ascending, and within a rank clubs, diamonds, hearts,
    // spades.
    Pile playOrder;
    playOrder.reserve(24);
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 3; suit >= 0; --suit)
            if (rank <= ranks[static_cast<std::size_t>(suit)])
                playOrder.push_back({suit, rank, false});

    // The stock from the bottom up: the groups of one draw each, last group
    // first, every group kept in play order, so the first group lies on top
    // with its first card deepest and a draw puts that card on the waste's
    // top.
    const std::size_t group = static_cast<std::size_t>(std::max(drawCount, 1));
    Pile cards;
    cards.reserve(52);
    const std::size_t groups = (playOrder.size() + group - 1) / group;
    for (std::size_t g = groups; g-- > 0;) {
        const auto first = playOrder.begin() + static_cast<std::ptrdiff_t>(g * group);
        const auto last = playOrder.begin() +
                          static_cast<std::ptrdiff_t>(std::min(playOrder.size(), (g + 1) * group));
        cards.insert(cards.end(), first, last);
    }
    // `layout` takes the tableau off the back, so the chosen cards go in
    // reverse and come out in the order they were chosen.
    cards.insert(cards.end(), chosen.rbegin(), chosen.rend());
    return cards;
}

}  // namespace

void Game::deal(unsigned seed, unsigned maxRandomAttempts)
{
    std::mt19937 rng(seed);
    Pile cards = orderedDeck();

    // Each attempt shuffles the previous attempt's order further.
    const unsigned attempts = std::min(attemptLimit, maxRandomAttempts);
    for (unsigned attempt = 0; attempt < attempts; ++attempt) {
        pairedShuffle(rng, cards);
        layout(cards);
        if (findSolution(solution, false))
            return;
    }

    layout(constructedDeck(rng, drawCount));
    if (!findSolution(solution, true))
        throw std::logic_error("Constructed deal has no winning certificate");
}

}  // namespace sol
