// The look ahead against its plainest form: on positions from random play of
// random deals, `hopeless` calls exactly those positions lost that widening
// every column in turn, round after round until nothing changes, does.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "PlayedPositions.h"
#include "Solitaire.h"
#include "model/AnalyseBoard.h"
#include "model/LookAhead.h"

namespace {

using namespace sol::analysis;
using sol::columnCount;

// The same relaxation as `hopeless` (see LookAhead.cpp), widened in the
// plainest order: every column from the top down in each round, the cards
// under each card where it lies kept for all of them, the suits raised card
// by card after every column.
bool plainHopeless(const Board& b)
{
    constexpr std::uint64_t all = (std::uint64_t{1} << deck) - 1;
    std::uint64_t up = 0;  // may reach its foundation
    std::array<int, suitCount> nextUp{};
    for (int s = 0; s < suitCount; ++s) {
        nextUp[static_cast<std::size_t>(s)] = b.foundation[static_cast<std::size_t>(s)] + 1;
        for (int r = 1; r <= b.foundation[static_cast<std::size_t>(s)]; ++r)
            up |= cardBit(cardId(s, r));
    }
    const std::uint64_t inTalon = b.talonCards;
    std::uint64_t ontop = inTalon | up;  // may lie on top of a column
    std::uint64_t uncovered = 0;         // column cards that may come to lie on top
    std::uint64_t leaves = 0;            // column cards that may leave their place
    // The cards under each column card where it lies, and of them those that
    // still count once a run card at or below it has carried it off.
    std::array<std::uint64_t, deck> below{};
    std::array<std::uint64_t, deck> counted{};
    bool emptyable = false;
    for (const Column& c : b.columns) {
        std::uint64_t under = 0;
        for (int i = 0; i < c.size; ++i) {
            below[static_cast<std::size_t>(c.at(i))] = under;
            counted[static_cast<std::size_t>(c.at(i))] = under;
            under |= cardBit(c.at(i));
        }
        emptyable = emptyable || c.size == 0;
    }
    const auto toTableau = [&](int card, std::uint64_t under) {
        if (rankOf(card) == kingRank)
            return emptyable;
        return (cardMasks.parents[static_cast<std::size_t>(card)] & ontop & ~under) != 0;
    };
    const auto predUp = [&](int card) {
        return (cardMasks.predecessor[static_cast<std::size_t>(card)] & ~up) == 0;
    };
    const auto predFree = [](int card, std::uint64_t under) {
        return (cardMasks.predecessor[static_cast<std::size_t>(card)] & under) == 0;
    };
    // Up the suits in rank order as far as they go. A column card needs to
    // come uncovered with its predecessor up and not below it, or to be able
    // to move elsewhere first.
    const auto raise = [&] {
        bool raised = false;
        for (int s = 0; s < suitCount; ++s)
            for (int& r = nextUp[static_cast<std::size_t>(s)]; r <= kingRank; ++r) {
                const int card = cardId(s, r);
                const bool reaches = (inTalon & cardBit(card)) != 0 ||
                                     (leaves & cardBit(card)) != 0 ||
                                     ((uncovered & cardBit(card)) != 0 &&
                                      predFree(card, counted[static_cast<std::size_t>(card)]));
                if (!reaches)
                    break;
                up |= cardBit(card);
                raised = true;
            }
        return raised;
    };
    raise();
    if (up == all)
        return false;
    // Columns all of whose cards may leave: nothing of theirs can change any
    // more (what is still computed for them, the cards that count below a
    // card, matters only to cards that may not leave yet), so later rounds
    // pass them by.
    unsigned settled = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int j = 0; j < columnCount; ++j) {
            const Column& c = b.column(j);
            if (c.size == 0 || (settled >> j & 1) != 0)
                continue;
            // Bottom up through the run: the highest card so far that may
            // leave with the cards above it carries them off.
            std::uint64_t carried = 0;  // the cards below that carrier
            bool carrier = false;
            for (int i = c.hidden; i < c.size; ++i) {
                const int card = c.at(i);
                if (!(i == 0 && rankOf(card) == kingRank) &&
                    toTableau(card, below[static_cast<std::size_t>(card)])) {
                    carrier = true;
                    carried = below[static_cast<std::size_t>(card)];
                }
                if (carrier)
                    counted[static_cast<std::size_t>(card)] =
                        below[static_cast<std::size_t>(card)] & ~carried;
            }
            // Top down: a card comes uncovered once the one above it left.
            bool open = true;
            bool allLeave = true;
            for (int i = c.size - 1; i >= 0; --i) {
                const int card = c.at(i);
                const std::uint64_t self = cardBit(card);
                const bool inRun = i >= c.hidden;
                if (!open && !inRun) {
                    allLeave = false;
                    break;
                }
                if (open && (uncovered & self) == 0) {
                    uncovered |= self;
                    ontop |= self;
                    changed = true;
                }
                if ((leaves & self) == 0) {
                    const std::uint64_t under = counted[static_cast<std::size_t>(card)];
                    const bool bottomKing = i == 0 && rankOf(card) == kingRank;
                    if ((!bottomKing && (open || inRun) && toTableau(card, under)) ||
                        (open && predUp(card) && predFree(card, under))) {
                        leaves |= self;
                        emptyable = emptyable || i == 0;
                        changed = true;
                    }
                }
                open = (leaves & self) != 0;
                allLeave = allLeave && open;
            }
            if (allLeave)
                settled |= 1u << j;
            if (raise()) {
                changed = true;
                if (up == all)
                    return false;
            }
        }
    }
    return up != all;
}

TEST(LookAhead, CallsLostWhatThePlainWideningCallsLost)
{
    int lost = 0;
    int open = 0;
    forPlayedPositions(20270103, 400, 150, [&](const Board& board, int deal, int step) {
        const bool expected = plainHopeless(board);
        ASSERT_EQ(hopeless(board), expected) << "deal " << deal << ", step " << step;
        (expected ? lost : open) += 1;
    });
    // Both answers come up often enough to tell.
    EXPECT_GT(lost, 1000);
    EXPECT_GT(open, 1000);
}

}  // namespace
