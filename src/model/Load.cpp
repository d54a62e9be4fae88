// The game's position copied onto the analysis's board, with the checks
// that it is a position of the rules at all.
#include "AnalyseBoard.h"

#include <cstddef>
#include <cstdint>

namespace sol::analysis {

// Copies the game's state onto the search's board; `lost` when the state can
// plainly never be won (cards missing, or a column whose top card is face
// down: nothing may be taken from it or put on it, so it never changes),
// `unsupported` when it is no position of the rules.
Load load(const Game& game, Board& b)
{
    if (game.drawCount < 1)
        return Load::unsupported;
    b.drawCount = game.drawCount;
    const auto& piles = game.state.piles;
    std::uint64_t present = 0;
    int total = 0;
    for (const Pile& pile : piles)
        for (const Card& c : pile) {
            if (c.suit < 0 || c.suit >= suitCount || c.rank < 1 || c.rank > kingRank)
                return Load::unsupported;
            const std::uint64_t bit = cardBit(cardId(c.suit, c.rank));
            if ((present & bit) != 0)
                return Load::unsupported;
            present |= bit;
            ++total;
            if (c.up)
                b.shownAtStart |= bit;
        }

    for (int f = 0; f < foundationCount; ++f) {
        const Pile& pile = piles[static_cast<std::size_t>(firstFoundation + f)];
        for (std::size_t k = 0; k < pile.size(); ++k)
            if (!pile[k].up || pile[k].suit != pile[0].suit ||
                pile[k].rank != static_cast<int>(k) + 1)
                return Load::unsupported;
        if (!pile.empty())
            b.foundation[static_cast<std::size_t>(pile[0].suit)] = static_cast<int>(pile.size());
    }

    for (const Card& c : piles[waste]) {
        if (!c.up)
            return Load::unsupported;
        b.talon[static_cast<std::size_t>(b.talonSize++)] =
            static_cast<std::uint8_t>(cardId(c.suit, c.rank));
    }
    b.wasteSize = b.talonSize;
    const Pile& stockPile = piles[stock];
    for (auto c = stockPile.rbegin(); c != stockPile.rend(); ++c)
        b.talon[static_cast<std::size_t>(b.talonSize++)] =
            static_cast<std::uint8_t>(cardId(c->suit, c->rank));

    for (int k = 0; k < b.talonSize; ++k) {
        const int card = b.talon[static_cast<std::size_t>(k)];
        b.talonCards |= cardBit(card);
        b.talonPlace[static_cast<std::size_t>(card)] = static_cast<std::uint8_t>(k);
        b.placesHeld |= cardBit(k);
    }

    bool frozen = false;
    for (int j = 0; j < columnCount; ++j) {
        const Pile& pile = piles[static_cast<std::size_t>(firstColumn + j)];
        Column& column = b.column(j);
        column.size = static_cast<int>(pile.size());
        for (std::size_t k = 0; k < pile.size(); ++k)
            column.cards[k] = static_cast<std::uint8_t>(cardId(pile[k].suit, pile[k].rank));
        if (pile.empty())
            continue;
        if (!pile.back().up) {
            frozen = true;
            continue;
        }
        // The movable run, as the rules' sequence check finds it.
        int i = column.size - 1;
        while (i > 0 && pile[static_cast<std::size_t>(i - 1)].up &&
               buildsOn(column.at(i), column.at(i - 1)))
            --i;
        column.hidden = i;
        column.run = Board::cardsOf(column, i);
    }
    b.narrowKey = true;
    for (int j = 0; j < columnCount; ++j)
        b.narrowKey = b.narrowKey && b.column(j).hidden <= j;
    if (total < deck || frozen)
        return Load::lost;
    return Load::ready;
}

}  // namespace sol::analysis
