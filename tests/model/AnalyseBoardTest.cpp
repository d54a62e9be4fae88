// The analysis's board and key against their plainest forms, on positions
// from random play: the cards' codes of the key built card by card up every
// run, and the draws to chosen talon cards picked from those to all of them.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

#include "PlayedPositions.h"
#include "model/AnalyseBoard.h"
#include "model/Key.h"

namespace {

using namespace sol::analysis;

// Two bits a card, cards 0-31 in the first word and 32-51 in the second: 0
// not in a run, 3 a run's bottom, 1 or 2 lying on a spade or heart, or on a
// diamond or club.
std::array<std::uint64_t, 2> plainCodes(const Board& b)
{
    std::array<std::uint64_t, 2> codes{};
    const auto set = [&codes](int card, std::uint64_t code) {
        codes[static_cast<std::size_t>(card / 32)] |= code << (2 * (card % 32));
    };
    for (const Column& c : b.columns) {
        if (c.size == 0)
            continue;
        set(c.at(c.hidden), 3);
        for (int i = c.hidden + 1; i < c.size; ++i)
            set(c.at(i), suitOf(c.at(i - 1)) <= 1 ? 1 : 2);
    }
    return codes;
}

TEST(AnalyseBoard, KeyCodesAreThoseOfTheRunsCardByCard)
{
    int runsAbove = 0;  // positions with a run of more than one card
    forPlayedPositions(20270104, 200, 150, [&](const Board& board, int deal, int step) {
        const std::array<std::uint64_t, 2> expected = plainCodes(board);
        const sol::PositionKey key = keyOf(board);
        constexpr std::uint64_t secondWord = (std::uint64_t{1} << 40) - 1;
        ASSERT_EQ(key[0], expected[0]) << "deal " << deal << ", step " << step;
        ASSERT_EQ(key[1] & secondWord, expected[1]) << "deal " << deal << ", step " << step;
        for (const Column& c : board.columns)
            if (c.size - c.hidden > 1) {
                ++runsAbove;
                break;
            }
    });
    EXPECT_GT(runsAbove, 5000);
}

// Each column's count of covered cards and its run's place among the runs'
// bottoms, read back from the key's third word in both its forms: the
// narrow one of every position of a dealt game, each field in its own
// bits, and the wide one of positions built by hand.
TEST(AnalyseBoard, KeyColumnsReadBackInBothForms)
{
    int covered = 0;  // columns with covered cards seen
    forPlayedPositions(20270106, 100, 150, [&](const Board& board, int deal, int step) {
        ASSERT_TRUE(board.narrowKey) << "deal " << deal << ", step " << step;
        Board wide = board;
        wide.narrowKey = false;
        const std::uint64_t narrowWord = keyOf(board)[2];
        const std::uint64_t wideWord = keyOf(wide)[2];
        ASSERT_LT(narrowWord, std::uint64_t{1} << 32) << "deal " << deal << ", step " << step;
        for (int j = 0; j < sol::columnCount; ++j) {
            const Column& c = board.column(j);
            int place = 0;
            if (c.hidden > 0) {
                ++covered;
                for (const Column& other : board.columns)
                    place += other.size > 0 && other.at(other.hidden) < c.at(c.hidden) ? 1 : 0;
            }
            const auto wideField = static_cast<int>(wideWord >> (9 * j) & 511);
            EXPECT_EQ(wideField & 63, c.hidden) << "deal " << deal << ", step " << step;
            if (c.hidden > 0) {
                EXPECT_EQ(wideField >> 6, place) << "deal " << deal << ", step " << step;
            }
            if (j == 0)
                continue;
            const int from = narrowColumnShift[static_cast<std::size_t>(j)];
            const int to = j + 1 < sol::columnCount
                               ? narrowColumnShift[static_cast<std::size_t>(j + 1)]
                               : narrowColumnBits;
            const auto field = static_cast<int>(narrowWord >> from & ((1u << (to - from)) - 1));
            EXPECT_EQ(field, c.hidden == 0 ? 0 : 7 * (c.hidden - 1) + place + 1)
                << "deal " << deal << ", column " << j << ", step " << step;
        }
        EXPECT_EQ(narrowWord >> narrowColumnBits, 0u) << "deal " << deal << ", step " << step;
    });
    EXPECT_GT(covered, 20000);
}

// The draws to chosen cards against those to all, on the board as loaded,
// with a card taken out of the talon by a move, and with it put back: the
// chosen ones are found by their places in the talon, which the moves keep.
TEST(AnalyseBoard, DrawsToChosenTalonCardsAreThoseReachingAll)
{
    std::mt19937 rng(7);
    int boards = 0;
    const auto agree = [&](const Board& board, int deal, int step) {
        std::array<Reach, deck> all{};
        const int reached = board.reachable(all);
        ASSERT_EQ(reached, board.talonSize);
        if (board.talonSize == 0)
            return;
        // All cards, none, one, and random halves, in the same order.
        const std::uint64_t one = cardBit(
            board.talon[static_cast<std::size_t>(rng() % static_cast<unsigned>(board.talonSize))]);
        for (const std::uint64_t cards :
             {~std::uint64_t{0}, std::uint64_t{0}, one, rng() & board.talonCards,
              (std::uint64_t{rng()} << 32 | rng()) & board.talonCards}) {
            std::array<Reach, deck> chosen{};
            const int count = board.reachable(chosen, cards);
            int k = 0;
            for (int j = 0; j < reached; ++j) {
                const Reach r = all[static_cast<std::size_t>(j)];
                if ((cards & cardBit(board.talon[static_cast<std::size_t>(r.waste - 1)])) == 0)
                    continue;
                ASSERT_LT(k, count) << "deal " << deal << ", step " << step;
                const Reach c = chosen[static_cast<std::size_t>(k++)];
                ASSERT_EQ(c.waste, r.waste) << "deal " << deal << ", step " << step;
                ASSERT_EQ(c.draws, r.draws) << "deal " << deal << ", step " << step;
                ASSERT_EQ(c.turns, r.turns) << "deal " << deal << ", step " << step;
            }
            ASSERT_EQ(k, count) << "deal " << deal << ", step " << step;
        }
    };
    forPlayedPositions(20270105, 200, 150, [&](const Board& board, int deal, int step) {
        if (board.drawCount != 1 || board.talonSize == 0)
            return;
        ++boards;
        agree(board, deal, step);
        // A card taken to a column by a move, and put back by its undo.
        Board changed = board;
        Move m;
        m.kind = Kind::talonToColumn;
        m.from = static_cast<std::uint8_t>(1 + rng() % static_cast<unsigned>(board.talonSize));
        m.card = changed.talon[m.from - 1u];
        m.to = 0;
        changed.apply(m);
        ASSERT_EQ(changed.talonSize, board.talonSize - 1);
        agree(changed, deal, step);
        changed.undo(m);
        ASSERT_EQ(changed.talon, board.talon);
        ASSERT_EQ(changed.talonCards, board.talonCards);
        agree(changed, deal, step);
    });
    EXPECT_GT(boards, 5000);
}

}  // namespace
