// The key of a position as the analysis keeps it: 189 bits, exact among the
// positions of one game, with the columns that need no order as a set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "AnalyseBoard.h"
#include "PositionTable.h"

namespace sol::analysis {

// The canonical key of a position. It names the cards below each column's
// run only by their number and the talon's cards only as a set, so it is
// exact among the positions of one game: there the covered cards of a column
// are always the first ones the deal put there, and the talon keeps the
// dealt stock's order (draws and turnovers never change it, only taking a
// card out does). The layout:
//  - 2 bits per card: 0 not in a tableau run, 1 or 2 lying on the lower or
//    the higher suit of the other colour, 3 at the bottom of a run;
//  - 4 bits per foundation height; 6 bits of the waste (below);
//  - per column, 9 bits: how many covered cards are left (6 bits), and which
//    run lies on them, as its place among all runs' bottom cards (3 bits: 7
//    runs at most).
// Foundation and covered cards follow from the heights and counts, so every
// card left with code 0 is in the talon. The columns without covered cards
// appear only as their runs, so swapping two of them gives the same key. In
// all 104 + 16 + 6 + 63 = 189 bits; keys are stored and compared whole, so
// no verdict rests on a hash.
//
// Where column j holds at most j covered cards (Board::narrowKey: every
// position of a dealt game), a column's count and place take one field of
// the third word instead: 0 with no covered cards, else 7 (count - 1) +
// place + 1, at most 7j, in 3, 4, 5, 5, 6 and 6 bits for columns 1 to 6
// (column 0 has none), 29 bits in all. The third word then fits 32 bits,
// and the table keeps the position's state beside it (see PositionTable).
//
// The waste: draws lead from waste size w to w + drawCount (at most the
// talon's size n) and from n back to 0, so the sizes 0, drawCount,
// 2 drawCount, ..., n all reach each other and count as one (0); any other
// size is reached from them never again and stays itself. With one card per
// draw the waste size never counts.
// The bits of a 32-card mask spread to every other bit (card k to bit 2k).
constexpr std::uint64_t spreadBits(std::uint64_t x)
{
    x &= 0xffffffffull;
    x = (x | x << 16) & 0x0000ffff0000ffffull;
    x = (x | x << 8) & 0x00ff00ff00ff00ffull;
    x = (x | x << 4) & 0x0f0f0f0f0f0f0f0full;
    x = (x | x << 2) & 0x3333333333333333ull;
    return (x | x << 1) & 0x5555555555555555ull;
}
static_assert(spreadBits(0b1011) == 0b1000101 &&
              spreadBits(~std::uint64_t{0}) == 0x5555555555555555ull);

// Where each column's field of a narrow key starts, and the bits they take.
constexpr std::array<int, columnCount> narrowColumnShift{0, 0, 3, 7, 12, 17, 23};
constexpr int narrowColumnBits = 29;
static_assert([] {
    for (int j = 1; j < columnCount; ++j) {
        const int end = j + 1 < columnCount ? narrowColumnShift[static_cast<std::size_t>(j + 1)]
                                            : narrowColumnBits;
        if ((7 * j) >> (end - narrowColumnShift[static_cast<std::size_t>(j)]) != 0)
            return false;  // the field cannot hold 7j
    }
    return narrowColumnBits < 32;
}());

inline PositionKey keyOf(const Board& b)
{
    // The cards' codes as masks, per column at once rather than card by
    // card (a loop over the runs' cards mispredicts its end on most
    // columns): a run's cards above its bottom lie on the card of the run
    // one rank higher, and there is only one, so those lying on a spade or
    // a heart (the lower suits, cards below 26) are the run's children of
    // its spades and hearts.
    constexpr std::uint64_t lowerSuits = cardBit(2 * kingRank) - 1;
    std::uint64_t onLower = 0;
    std::uint64_t onHigher = 0;
    std::uint64_t bottoms = 0;
    for (const Column& c : b.columns) {
        if (c.size == 0)
            continue;
        const std::uint64_t bottom = cardBit(c.at(c.hidden));
        const std::uint64_t above = c.run & ~bottom;
        const std::uint64_t lower = childrenOf(c.run & lowerSuits) & above;
        onLower |= lower;
        onHigher |= above & ~lower;
        bottoms |= bottom;
    }
    // Code 1 sets a card's low bit, 2 its high bit, 3 (a bottom) both.
    const std::uint64_t lowBits = onLower | bottoms;
    const std::uint64_t highBits = onHigher | bottoms;
    const std::uint64_t firstCodes = spreadBits(lowBits) | spreadBits(highBits) << 1;
    const std::uint64_t secondCodes = spreadBits(lowBits >> 32) | spreadBits(highBits >> 32) << 1;
    std::uint64_t shape = secondCodes;
    for (int s = 0; s < suitCount; ++s)
        shape |= static_cast<std::uint64_t>(b.foundation[static_cast<std::size_t>(s)])
                 << (40 + 4 * s);
    const int w = b.wasteSize;
    const bool inCycle = w % b.drawCount == 0 || w == b.talonSize;
    shape |= static_cast<std::uint64_t>(inCycle && !b.countsTurnovers ? 0 : w) << 56;
    // Where turnovers are limited, their count (0-7) takes the spare bits.
    const int turnovers = b.countsTurnovers ? b.turnovers : 0;
    shape |= static_cast<std::uint64_t>(turnovers & 3) << 62;

    std::uint64_t rest = 0;
    for (int j = 0; j < columnCount; ++j) {
        const Column& c = b.column(j);
        if (c.hidden == 0)
            continue;
        const auto place =
            static_cast<std::uint64_t>(bitCount(bottoms & (cardBit(c.at(c.hidden)) - 1)));
        const auto count = static_cast<std::uint64_t>(c.hidden);
        rest |= b.narrowKey ? (7 * (count - 1) + place + 1) << narrowColumnShift[j]
                            : (count | place << 6) << (9 * j);
    }
    rest |= static_cast<std::uint64_t>(turnovers >> 2 & 1) << (b.narrowKey ? narrowColumnBits : 63);
    return {firstCodes, shape, rest};
}

}  // namespace sol::analysis
