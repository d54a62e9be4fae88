// The relaxed look ahead that proves many lost positions at once, and the
// moves after which it is worth asking.
#include "LookAhead.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace sol::analysis {

// A relaxed look ahead that proves some positions lost at once: whether each
// card could ever leave its place and ever reach its foundation, granting
// every move that is not plainly impossible. A card leaves onto its
// foundation once it is uncovered, if its predecessor got there and is not
// buried below it; onto a card of the other colour one rank higher that can
// come to lie on top somewhere and is not buried below it; or as a king into
// a column that can empty. A run card that may leave so takes the cards above
// it along, and where they land is not followed: from then on only the cards
// between count as below them. A covered card may leave only once the card
// above it has left; a king at the bottom of its column never needs to. Talon
// and foundation cards are granted everything. All of it only grows as more
// is granted, so widening from nothing to the fixed point grants no less
// than play can do, and a card never granted its foundation means the
// position is lost. That fixed point is the same in whatever order the
// widening goes, so a column is looked at again only when what it reads of
// the rest has grown, and the suits go up as soon as anything may let them.
bool hopeless(const Board& b)
{
    constexpr std::uint64_t all = (std::uint64_t{1} << deck) - 1;
    constexpr std::uint64_t kings = kingCards;
    const std::uint64_t inTalon = b.talonCards;
    std::uint64_t up = 0;  // may reach its foundation
    for (int s = 0; s < suitCount; ++s)
        up |= ((std::uint64_t{1} << b.foundation[static_cast<std::size_t>(s)]) - 1) << cardId(s, 1);
    std::uint64_t ontop = inTalon | up;  // may lie on top of a column
    std::uint64_t leaves = 0;            // column cards that may leave their place
    // Uncovered column cards whose predecessors are not below them where they
    // count: they may leave for their foundations once the predecessors are up.
    std::uint64_t ready = 0;
    bool emptyable = false;
    // Per column, the cards below the run; the cards under any other card
    // follow from them card by card.
    std::array<std::uint64_t, columnCount> belowRun{};
    for (int j = 0; j < columnCount; ++j) {
        const Column& c = b.column(j);
        std::uint64_t under = 0;
        for (int i = 0; i < c.hidden; ++i)
            under |= cardBit(c.at(i));
        belowRun[static_cast<std::size_t>(j)] = under;
        emptyable = emptyable || c.size == 0;
        // Every column's top card lies on top from the start: the columns
        // looked at first may already build on those of the others.
        ontop |= c.size == 0 ? 0 : cardBit(c.top());
    }
    // Up the suits in rank order as far as they go: a card gets there from
    // the talon, once it may leave its place, or once it is ready with its
    // predecessor up. (Per suit, the stretch of cards from the ace that may
    // all get there, as the carry of adding the aces runs through it; every
    // other suit at a time, so that a carry out of a whole suit meets no
    // ace.)
    const auto raise = [&] {
        constexpr std::uint64_t suits02 = (cardBit(kingRank) - 1) * (1 | cardBit(2 * kingRank));
        constexpr std::uint64_t suits13 = suits02 << kingRank;
        constexpr std::uint64_t aces02 = 1 | cardBit(2 * kingRank);
        const std::uint64_t reaches = up | inTalon | leaves | ready;
        const std::uint64_t even = reaches & suits02;
        const std::uint64_t odd = reaches & suits13;
        up = (((even + aces02) ^ even) & even) | (((odd + (aces02 << kingRank)) ^ odd) & odd);
    };
    raise();
    if (up == all)
        return false;
    // Per column, by place from the bottom: the cards that may leave.
    std::array<std::uint64_t, columnCount> gone{};
    // Per column: the lowest of the cards below the run that may leave, or
    // the run's lowest place, and the cards under it.
    std::array<std::uint8_t, columnCount> front{};
    std::array<std::uint64_t, columnCount> belowFront{};
    // Columns all of whose cards may leave: nothing of theirs can change any
    // more, so later rounds pass them by.
    unsigned settled = 0;
    // A pass depends only on the column's own state and on what it reads of
    // the rest: of the cards it looks at (those of the run up to the highest
    // that may not leave yet, and the highest one below the run that may not
    // leave yet), whether their parents lie on top, whether their
    // predecessors are up, and for a king whether a column can empty. Run
    // again on the same, it changes nothing; so a column whose reads are as
    // they were when its last pass began is passed by.
    struct Reads {
        std::uint64_t parents;
        std::uint64_t predecessors;
        bool king;
        std::uint64_t ontop;
        std::uint64_t up;
        bool emptyable;
    };
    std::array<Reads, columnCount> seen;
    unsigned passed = 0;  // columns that had a pass
    for (bool any = true; any;) {
        any = false;
        for (int j = 0; j < columnCount; ++j) {
            const Column& c = b.column(j);
            if (c.size == 0 || (settled >> j & 1) != 0)
                continue;
            const auto jj = static_cast<std::size_t>(j);
            Reads& last = seen[jj];
            if ((passed >> j & 1) == 0) {
                passed |= 1u << j;
                front[jj] = static_cast<std::uint8_t>(c.hidden);
                belowFront[jj] = belowRun[jj];
            } else if ((ontop & last.parents) == last.ontop &&
                       (up & last.predecessors) == last.up &&
                       (emptyable && last.king) == last.emptyable)
                continue;
            any = true;
            const std::uint64_t ontopBefore = ontop;
            const std::uint64_t upBefore = up;
            const bool emptyableBefore = emptyable;
            const std::uint64_t readyBefore = ready;
            const std::uint64_t topPlace = std::uint64_t{1} << (c.size - 1);
            const std::uint64_t runPlaces = (topPlace << 1) - (std::uint64_t{1} << c.hidden);
            std::uint64_t left = gone[jj];
            std::uint64_t leftCards = 0;
            std::uint64_t parents = 0;
            std::uint64_t predecessors = 0;
            bool king = false;
            if ((left & runPlaces) != runPlaces) {
                // The run, bottom up: the highest card so far that may leave
                // with the cards above it carries them off, and below the
                // cards it carries only those from it up count. Each card may
                // leave whatever lies above it (`anyway`: onto the tableau) or
                // once the card above it left (`ifOpen`).
                std::uint64_t carried = 0;  // the cards below that carrier
                std::uint64_t anyway = 0;
                std::uint64_t ifOpen = 0;
                std::uint64_t predecessorFree = 0;
                std::uint64_t under = belowRun[jj];  // the cards under the card
                // Above the highest run card that may not leave yet nothing
                // can change any more.
                const int highest = std::bit_width(runPlaces & ~left) - 1;
                for (int i = c.hidden; i <= highest; ++i) {
                    const int card = c.at(i);
                    const auto cc = static_cast<std::size_t>(card);
                    const bool isKing = (cardBit(card) & kings) != 0;
                    const bool bottomKing = i == 0 && isKing;
                    parents |= cardMasks.parents[cc];
                    king = king || isKing;
                    const std::uint64_t parentsOnTop = cardMasks.parents[cc] & ontop;
                    const bool carries =
                        !bottomKing && (isKing ? emptyable : (parentsOnTop & ~under) != 0);
                    carried = carries ? under : carried;
                    const std::uint64_t counted = under & ~carried;
                    const bool tableau =
                        !bottomKing && (isKing ? emptyable : (parentsOnTop & ~counted) != 0);
                    const std::uint64_t predecessor = cardMasks.predecessor[cc];
                    predecessors |= predecessor;
                    const bool free = (predecessor & counted) == 0;
                    predecessorFree |= free ? cardBit(card) : 0;
                    anyway |= std::uint64_t{tableau} << i;
                    ifOpen |= std::uint64_t{tableau || (free && (predecessor & ~up) == 0)} << i;
                    under |= cardBit(card);
                }
                // Top down: a card leaves once the one above it left, through
                // every stretch of cards that may leave so (a fill by
                // doubling).
                left |= anyway | (topPlace & ifOpen);
                std::uint64_t through = ifOpen;
                for (int step = 1; step <= highest + 1 - c.hidden; step *= 2) {
                    left |= (left >> step) & through;
                    through &= through >> step;
                }
                // Uncovered: the top card and each card under one that left.
                const std::uint64_t open = topPlace | (left >> 1);
                std::uint64_t openCards = 0;
                for (int i = c.hidden; i <= highest; ++i) {
                    const std::uint64_t self = cardBit(c.at(i));
                    leftCards |= (left >> i & 1) != 0 ? self : 0;
                    openCards |= (open >> i & 1) != 0 ? self : 0;
                }
                ontop |= openCards;
                ready |= predecessorFree & openCards;
            }
            // Below the run the cards leave one after the other from the top,
            // each once it is uncovered (the run carries none of them), so
            // only the highest one there that may not leave yet is looked at.
            int i = front[jj] - 1;
            std::uint64_t beneath = belowFront[jj];
            for (; i >= 0 && (i == c.size - 1 || (left >> (i + 1) & 1) != 0); --i) {
                const int card = c.at(i);
                const auto cc = static_cast<std::size_t>(card);
                const std::uint64_t self = cardBit(card);
                const std::uint64_t under = beneath & ~self;
                ontop |= self;
                const bool isKing = (self & kings) != 0;
                const bool bottomKing = i == 0 && isKing;
                const bool tableau =
                    !bottomKing &&
                    (isKing ? emptyable : (cardMasks.parents[cc] & ontop & ~under) != 0);
                const std::uint64_t predecessor = cardMasks.predecessor[cc];
                const bool free = (predecessor & under) == 0;
                ready |= free ? self : 0;
                if (!tableau && !((predecessor & ~up) == 0 && free))
                    break;
                beneath = under;
                left |= std::uint64_t{1} << i;
                leftCards |= self;
            }
            front[jj] = static_cast<std::uint8_t>(i + 1);
            belowFront[jj] = beneath;
            if (i >= 0) {
                const auto cc = static_cast<std::size_t>(c.at(i));
                parents |= cardMasks.parents[cc];
                predecessors |= cardMasks.predecessor[cc];
                king = king || (cardBit(c.at(i)) & kings) != 0;
            }
            last = {parents,
                    predecessors,
                    king,
                    ontopBefore & parents,
                    upBefore & predecessors,
                    emptyableBefore && king};
            emptyable = emptyable || (left & 1) != 0;
            if (left == (topPlace << 1) - 1)
                settled |= 1u << j;
            if (left != gone[jj] || ready != readyBefore) {
                gone[jj] = left;
                leaves |= leftCards;
                raise();
                if (up == all)
                    return false;
            }
        }
    }
    return up != all;
}

}  // namespace sol::analysis
