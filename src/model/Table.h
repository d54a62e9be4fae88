// The solver's compact copy of the table. Each card is one byte, the very
// byte it contributes to the position key (26 * suit + 2 * rank - 1, plus 1
// face up), so suit, rank and face decode from the byte. Piles have a fixed
// capacity of a whole deck: the table holds at most 52 cards, each at most
// once, which `load` checks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Solitaire.h"

namespace sol {

using CardByte = std::uint8_t;

// A pile's room: a whole deck plus the slack that lets cards be copied in
// whole 8-byte words (a run of up to 52 cards starting anywhere below 52).
constexpr int pileRoom = 64;

constexpr CardByte cardByte(int suit, int rank, bool up)
{
    return static_cast<CardByte>(26 * suit + 2 * rank - 1 + (up ? 1 : 0));
}

// The key byte minus 1 is even for a face-down card and odd for a face-up one.
constexpr bool faceUp(CardByte b) { return ((b - 1) & 1) != 0; }
constexpr int suitOf(CardByte b) { return (b - 1) / 26; }
constexpr int rankOf(CardByte b) { return ((b - 1) % 26) / 2 + 1; }
constexpr bool redByte(CardByte b) { return b > 26 && b <= 78; }
// The card whatever its face: 13 * suit + rank - 1, 0-51.
constexpr int cardId(CardByte b) { return (b - 1) >> 1; }

// Per key byte: the rank, and the card as the tableau rule sees it, rank and
// colour in one code, so that "c goes on t" reads standing[t] == wanted[c]
// (kings want a code no card has). Indexing by byte avoids the divisions on
// the walk's hot path.
struct ByteCodes {
    static constexpr int codes = 30;
    std::array<std::uint8_t, 106> rank{};
    std::array<std::uint8_t, 106> standing{};
    std::array<std::uint8_t, 106> wanted{};
    constexpr ByteCodes()
    {
        for (int b = 1; b <= 104; ++b) {
            auto card = static_cast<CardByte>(b);
            rank[b] = static_cast<std::uint8_t>(rankOf(card));
            standing[b] = static_cast<std::uint8_t>(2 * rankOf(card) + (redByte(card) ? 1 : 0));
            wanted[b] = static_cast<std::uint8_t>(2 * (rankOf(card) + 1) + (redByte(card) ? 0 : 1));
        }
    }
};
inline constexpr ByteCodes byteCodes{};

struct Table {
    std::array<std::array<CardByte, pileRoom>, pileCount> cards;
    std::array<int, pileCount> size;

    // Copies a state in; false when it is no part of a deck (a suit outside
    // 0-3, a rank outside 1-13, a card twice, or more than 52 cards in all).
    bool load(const State& state)
    {
        std::size_t total = 0;
        for (const Pile& pile : state.piles)
            total += pile.size();
        if (total > deckSize)
            return false;
        std::uint64_t present = 0;
        for (int p = 0; p < pileCount; ++p) {
            const Pile& pile = state.piles[static_cast<std::size_t>(p)];
            size[p] = static_cast<int>(pile.size());
            for (std::size_t j = 0; j < pile.size(); ++j) {
                const Card& c = pile[j];
                if (c.suit < 0 || c.suit > 3 || c.rank < 1 || c.rank > 13)
                    return false;
                cards[p][j] = cardByte(c.suit, c.rank, c.up);
                const std::uint64_t bit = std::uint64_t{1} << (13 * c.suit + c.rank - 1);
                if ((present & bit) != 0)
                    return false;
                present |= bit;
            }
        }
        return true;
    }

    // Copies k cards in whole words; what the last word carries past the
    // run lands beyond the destination pile's size, where nothing is read.
    void copyCards(int from, int at, int to, int dest, int k)
    {
        for (int w = 0; w < k; w += 8)
            std::memcpy(&cards[to][dest + w], &cards[from][at + w], 8);
    }

    CardByte top(int p) const { return cards[p][size[p] - 1]; }

    bool won() const { return size[2] + size[3] + size[4] + size[5] == deckSize; }
};

}  // namespace sol
