// The relaxed look ahead that proves many lost positions at once, and the
// moves after which it is worth asking.
#include "LookAhead.h"

#include <array>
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
// position is lost.
bool hopeless(const Board& b)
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
    // still count once a run card at or below it has carried it off. Only
    // column cards' entries are ever read, and all of them are set below, so
    // the arrays are left uninitialised (clearing them showed in the look
    // ahead's profile).
    std::array<std::uint64_t, deck> below;
    std::array<std::uint64_t, deck> counted;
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

// Moves after which the look ahead can find a position lost: those that put
// cards on a column from the talon, or from a column they uncover or empty.
// A run moved off a face-up card, or a card taken off a foundation, changes
// only what lies on top of runs, which the look ahead lets runs undo, and
// moves to the foundations only free cards. (Not looking is always sound;
// this only saves the time.)
bool mayBlock(const Move& m)
{
    return m.kind == Kind::talonToColumn ||
           (m.kind == Kind::columnToColumn && (m.index == 0 || m.index == m.oldHidden));
}

}  // namespace sol::analysis
