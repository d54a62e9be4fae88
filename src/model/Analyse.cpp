// The complete analysis of a position: a search with full information that
// ends with a winning line, a proof that no win exists, or `unknown` when its
// budget or the cancel flag stops it first.
//
// The search plays on a board of its own (AnalyseBoard.h) and leaves out only
// what can never be needed for a win; each reduction is argued where it is
// made:
//  - Draws are not moves of their own: a move takes a card that some number
//    of draws brings to the top of the waste. Draws change nothing but which
//    waste card is on top, so in any winning play they can wait until just
//    before the card they show is taken.
//  - Positions are kept in a canonical form: the columns without covered
//    cards as a set, foundations by suit, and of the waste only what draws
//    cannot change back.
//  - Cards that no card can still need go up at once and never come down.
//  - A card just moved is not moved on at once to where it could have gone
//    directly, and a king is not moved from the bottom of a column to an
//    empty one.
//  - A run moved off a face-up card is made only when that card goes up
//    next; a column emptied and, with one card per draw, a talon card put on
//    a column only when the next move can use them (see generate).
//  - A move made only for its use (a card taken down from a foundation, a
//    column emptied, with one card per draw a talon card put on a column) is
//    one step with that use: the position between is not kept (see
//    waitsForUse).
//  - Lines found are rid of detours before they are given out (shorten),
//    and made to read like a person's (prefer).
//  - A relaxed look ahead recognises many lost positions at once.
// Every position searched is kept with its exact key, but for those between
// a move made only for its use and that use (see waitsForUse). The search
// runs in passes with growing work limits and varied move orders (a bad early
// choice costs a pass, not the whole search); what a pass proves lost stays
// proved, and a pass that runs to its end is a complete search of what
// remains.
// Positions proven lost may be kept for the next analysis of the same game
// (LostPositions); their keys are exact across the analyses of one game.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "AnalyseBoard.h"
#include "LostStore.h"
#include "Mapped.h"
#include "PositionTable.h"
#include "Solitaire.h"

namespace sol {

namespace {

using namespace analysis;
using LostStore = LostPositionsAccess::Store;

// The work limit of the first pass, how much each pass may do more than the
// one before, and the spread of the random part of later passes' move
// priorities (the classes of generate() lie 100 and more apart). Many short
// passes beat few long ones; tuned on random deals of both draw counts.
constexpr double firstPassWork = 200;
constexpr double passGrowth = 1.1;
constexpr int orderNoise = 600;
// From this pass on, a pass runs without a work limit (by then the limit
// would be past any budget anyway).
constexpr int lastPass = 126;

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
// The waste: draws lead from waste size w to w + drawCount (at most the
// talon's size n) and from n back to 0, so the sizes 0, drawCount,
// 2 drawCount, ..., n all reach each other and count as one (0); any other
// size is reached from them never again and stays itself. With one card per
// draw the waste size never counts.
PositionKey keyOf(const Board& b)
{
    std::array<std::uint64_t, 2> codes{};
    std::uint64_t bottoms = 0;
    const auto setCode = [&codes](int card, std::uint64_t code) {
        codes[static_cast<std::size_t>(card >> 5)] |= code << (2 * (card & 31));
    };
    for (const Column& c : b.columns) {
        if (c.size == 0)
            continue;
        const int bottom = c.at(c.hidden);
        setCode(bottom, 3);
        bottoms |= cardBit(bottom);
        // Of the two suits a card may lie on, the lower is spades or hearts,
        // whose cards are numbered below 26.
        for (int i = c.hidden + 1; i < c.size; ++i)
            setCode(c.at(i), c.at(i - 1) < 26 ? 1 : 2);
    }
    std::uint64_t shape = codes[1];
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
            static_cast<std::uint64_t>(std::popcount(bottoms & (cardBit(c.at(c.hidden)) - 1)));
        rest |= (static_cast<std::uint64_t>(c.hidden) | place << 6) << (9 * j);
    }
    rest |= static_cast<std::uint64_t>(turnovers >> 2 & 1) << 63;
    return {codes[0], shape, rest};
}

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
    std::uint64_t inTalon = 0;
    for (int k = 0; k < b.talonSize; ++k)
        inTalon |= cardBit(b.talon[static_cast<std::size_t>(k)]);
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
    for (bool changed = true; changed;) {
        changed = false;
        for (const Column& c : b.columns) {
            if (c.size == 0)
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
            for (int i = c.size - 1; i >= 0; --i) {
                const int card = c.at(i);
                const std::uint64_t self = cardBit(card);
                const bool inRun = i >= c.hidden;
                if (!open && !inRun)
                    break;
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
            }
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

// Moves made only for what a later move does with them: a card taken down
// from a foundation onto a column (a card goes onto it, or the next lower
// card of its suit follows it down), a column emptied (a king goes in) and,
// with one card per draw, a talon card put on a column (a card goes onto
// it). Such a move changes nothing that another move needs but for that use:
// the card it put down only covers its column's top and is covered by
// nothing before its use; the foundation it lowered matters to no move but
// the next lower card's coming down (the next higher card cannot go up while
// its predecessor lies on a column); an emptied column takes only a king,
// and the run moved out of it could as well have stayed (cards go onto its
// end wherever it lies, and it moves on from its old place as from the new);
// and with one card per draw every other talon card stays in reach. So in a
// winning play the move can wait until just before its first use: a run that
// carried the card put down along goes without it, and the card then goes
// onto the run's end where it lies; if that card moves on or goes up before
// any use, one move from its old place does it, or both moves go; the
// positions after the use are the same. In a shortest win every such move is
// therefore followed at once by its use, or by another such move where one
// move uses both. A move takes one card (with what lies on it) to one place,
// so it uses at most two: the place, a card put down or an empty column, and
// when it is itself a card coming down from a foundation, the card that lay
// above it there. The only shared use is thus the next lower card of a card
// taken down from a foundation coming down onto a card that a second such
// move, from the talon or a foundation, put down for it; the two moves are
// independent, so the foundation card comes first, the other next and the
// lower card at once after it. (Uses that are such moves themselves, a king
// from a foundation into an emptied column, say, are followed by their own
// use in turn.) With more cards per draw a talon card taken out changes what
// later draws show, so that move is a position of its own.
bool waitsForUse(const Move& m, bool talonWaits)
{
    return m.kind == Kind::foundationToColumn || (m.kind == Kind::columnToColumn && m.index == 0) ||
           (m.kind == Kind::talonToColumn && talonWaits);
}

// What the last move allows next. A card that moved just now, with no card
// going up after it, is not moved again anywhere it could have gone in that
// same move instead: the destination has not changed since, so one move
// reaches the same position, and a shortest winning play never takes two.
// Only the way back onto its old column stays open, when the card it left
// has been turned since (anything else back is a plain undo). After a move
// that waits for its use (see waitsForUse), only what uses it, or the second
// such move it may share its use with, comes next.
struct Recent {
    int card = -1;
    int turnedColumn = -1;
    // cardOnto: a card onto the one put down; lowerOnto: the card that
    // follows a foundation card down, onto the one put down for it; king: a
    // king into an empty column.
    enum class Owes : std::uint8_t { nothing, cardOnto, lowerOnto, king };
    Owes owes = Owes::nothing;
    int onto = -1;   // cardOnto: the column the card was put on
    int lower = -1;  // the card that may follow a foundation card down
    bool talonWaits = false;

    // Whether `m` pays by putting down a card that the lower card may come
    // down onto: a move that shares its use with the one owing.
    bool sharesUse(const Move& m) const
    {
        return owes == Owes::cardOnto && lower >= 0 && !(m.toColumn() && m.to == onto) &&
               m.kind != Kind::columnToColumn && waitsForUse(m, talonWaits) &&
               (cardMasks.parents[static_cast<std::size_t>(lower)] & cardBit(m.card)) != 0;
    }

    // What `m`, a move that waits for its use, owes, made where this was
    // owed.
    Recent owedBy(const Move& m, bool talonWaitsNow) const
    {
        Recent r;
        r.card = m.card;
        r.talonWaits = talonWaitsNow;
        if (sharesUse(m)) {
            r.owes = Owes::lowerOnto;
            r.onto = m.to;
            r.lower = lower;
        } else if (m.kind == Kind::columnToColumn) {
            r.owes = Owes::king;
        } else {
            r.owes = Owes::cardOnto;
            r.onto = m.to;
            if (m.kind == Kind::foundationToColumn && rankOf(m.card) > 1)
                r.lower = m.card - 1;
        }
        return r;
    }

    bool pays(const Move& m) const
    {
        switch (owes) {
        case Owes::nothing:
            return true;
        case Owes::cardOnto:
            // A card onto the one put down, the lower card coming down, or
            // a card put down for the lower card to come onto.
            return (m.toColumn() && m.to == onto) ||
                   (m.kind == Kind::foundationToColumn && m.card == lower && lower >= 0) ||
                   sharesUse(m);
        case Owes::lowerOnto:
            return m.kind == Kind::foundationToColumn && m.card == lower && m.to == onto;
        case Owes::king:
            return m.toColumn() && rankOf(m.card) == kingRank;
        }
        return true;
    }

    bool allows(const Move& m) const
    {
        return (m.card != card || (m.toColumn() && m.to == turnedColumn)) && pays(m);
    }

    // The cards whose moves may pay what is owed (all when nothing is): the
    // cards that go onto `top`, the one just put down, and the lower card and
    // those that take it; or the kings.
    std::uint64_t payers(int top) const
    {
        switch (owes) {
        case Owes::nothing:
            break;
        case Owes::cardOnto: {
            std::uint64_t cards = 0;
            if (rankOf(top) > 1)
                for (int s : oppositeSuits(suitOf(top)))
                    cards |= cardBit(cardId(s, rankOf(top) - 1));
            if (lower >= 0)
                cards |= cardBit(lower) | cardMasks.parents[static_cast<std::size_t>(lower)];
            return cards;
        }
        case Owes::lowerOnto:
            return cardBit(lower);
        case Owes::king: {
            std::uint64_t kings = 0;
            for (int s = 0; s < suitCount; ++s)
                kings |= cardBit(cardId(s, kingRank));
            return kings;
        }
        }
        return ~std::uint64_t{0};
    }
};

class Search {
public:
    // `lost`, if any, holds positions of this game proven lost before; the
    // search takes them as proven, and offers back its own (keptProofs).
    // `turnoverLimit`, unless negative, is how often the waste may be
    // turned over: a search for a line of few turnovers, not for a verdict
    // (the reductions below assume draws are free).
    Search(const Board& board, const Budget& budget, LostStore* lost, int turnoverLimit = -1)
        : board_(board), start_(board), budget_(budget), lost_(lost), turnoverLimit_(turnoverLimit)
    {
        start_.countsTurnovers = turnoverLimit >= 0;
    }

    // One pass: a depth-first search from the start that ends with a win,
    // with the start proved lost, or after `work` positions searched.
    // Positions proved lost in an earlier pass are not searched again, all
    // others are. A position is proved lost when the search has left every
    // position it can reach (its strongly connected component of the search
    // graph, found as Tarjan does), none of them won. `seed` varies the move
    // order (0 keeps the plain order).
    Verdict pass(std::uint64_t seed, std::uint64_t work)
    {
        board_ = start_;
        frames_.clear();
        moves_.clear();
        autos_.clear();
        open_.clear();
        seed_ = seed;
        passFirst_ = nextOrder_;
        playSafeMoves();
        if (board_.won()) {
            line_ = autos_;
            return Verdict::winnable;
        }
        const auto root = table_.insert(keyOf(board_), budget_.positions);
        if (root.entry == PositionTable::none)
            return Verdict::unknown;  // a budget of nothing
        if (root.added && provenBefore(keyOf(board_)))
            table_.state(root.entry) = deadState;
        if (dead(root.entry))
            return Verdict::lost;
        frames_.push_back({});
        frames_.back().autoEnd = static_cast<std::uint32_t>(autos_.size());
        enter(frames_.back(), root.entry);
        frames_.back().movesEnd = generate(Recent{});

        std::uint64_t searched = 1;
        std::uint32_t sincePoll = 0;
        while (!frames_.empty()) {
            if (++sincePoll == pollInterval) {
                sincePoll = 0;
                if (budget_.cancel != nullptr && budget_.cancel->load(std::memory_order_relaxed))
                    return Verdict::unknown;
            }
            Frame& frame = frames_.back();
            if (frame.next == frame.movesEnd) {
                retreat();
                continue;
            }
            Move move = moves_[frame.next++];
            const auto autoBegin = static_cast<std::uint32_t>(autos_.size());
            board_.apply(move);
            playSafeMoves();
            const bool quiet = autos_.size() == autoBegin;
            if (board_.won()) {
                Frame last;
                last.move = move;
                last.autoBegin = autoBegin;
                last.autoEnd = static_cast<std::uint32_t>(autos_.size());
                frames_.push_back(last);
                collectLine();
                return Verdict::winnable;
            }
            // A move that waits for its use (see waitsForUse) makes no
            // position of its own: with what it allows next it counts as a
            // move of the position before it, which everything reached from
            // here is reached from (its candidates are searched as the
            // parent's, and nothing here is done before the parent is).
            if (quiet && waitsForUse(move, talonWaits())) {
                const Frame& parent = frames_.back();
                const Recent owed = parent.owed.owedBy(move, talonWaits());
                Frame child;
                child.move = move;
                child.autoBegin = autoBegin;
                child.autoEnd = static_cast<std::uint32_t>(autos_.size());
                child.movesBegin = child.next = static_cast<std::uint32_t>(moves_.size());
                child.entry = PositionTable::none;
                child.order = parent.order;
                child.low = parent.order;
                child.blocks = parent.blocks || mayBlock(move);
                child.owed = owed;
                frames_.push_back(child);
                frames_.back().movesEnd = generate(owed);
                continue;
            }
            const PositionKey key = keyOf(board_);
            const auto found = table_.insert(key, budget_.positions);
            if (found.entry == PositionTable::none) {
                takeBack(move, autoBegin);
                return Verdict::unknown;
            }
            if (!found.added && (dead(found.entry) || seenInPass(found.entry))) {
                reached(found.entry);
                takeBack(move, autoBegin);
                continue;
            }
            if (found.added && (((mayBlock(move) || frames_.back().blocks) && hopeless(board_)) ||
                                provenBefore(key))) {
                table_.state(found.entry) = deadState;
                takeBack(move, autoBegin);
                continue;
            }
            if (++searched > work || nextOrder_ == maxOrder) {
                takeBack(move, autoBegin);
                return Verdict::unknown;
            }
            Recent recent;
            if (quiet) {
                recent.card = move.card;
                if (move.fromColumn() && board_.column(move.from).hidden != move.oldHidden)
                    recent.turnedColumn = move.from;
            }
            const std::uint32_t parentOrder = frames_.back().order;
            Frame child;
            child.move = move;
            child.autoBegin = autoBegin;
            child.autoEnd = static_cast<std::uint32_t>(autos_.size());
            child.movesBegin = child.next = static_cast<std::uint32_t>(moves_.size());
            frames_.push_back(child);
            enter(frames_.back(), found.entry);
            prunedByRecent_ = false;
            frames_.back().movesEnd = generate(recent);
            // What the last move's rule left out is reached from the parent
            // by another of its moves: this position is not done before the
            // parent is.
            if (prunedByRecent_)
                frames_.back().low = std::min(frames_.back().low, parentOrder);
        }
        return Verdict::lost;
    }

    std::uint64_t positions() const { return table_.size(); }

    // The positions proven lost whose proofs took the most work, most first:
    // the ones worth keeping for the next analysis.
    std::vector<PositionKey> keptProofs()
    {
        std::sort(proofs_.begin(), proofs_.end(), [](const Proof& a, const Proof& b) {
            return a.work != b.work ? a.work > b.work : a.entry < b.entry;
        });
        std::vector<PositionKey> keys;
        keys.reserve(proofs_.size());
        for (const Proof& p : proofs_)
            keys.push_back(table_.key(p.entry));
        return keys;
    }
    const std::vector<Move>& line() const { return line_; }

private:
    static constexpr std::uint32_t pollInterval = 1024;
    // An entry's state: 0 never entered, deadState proven lost, else the
    // order in which the search last entered it, counted on through all
    // passes (so a pass knows its own by the number).
    static constexpr std::uint32_t deadState = 0xffffffffu;
    static constexpr std::uint32_t maxOrder = deadState - 1;

    struct Frame {
        Move move;  // the move that led here (none at the start)
        std::uint32_t autoBegin = 0;
        std::uint32_t autoEnd = 0;  // the safe moves that followed it, in autos_
        std::uint32_t movesBegin = 0;
        std::uint32_t movesEnd = 0;  // this position's candidates, in moves_
        std::uint32_t next = 0;
        std::uint64_t entry = 0;  // in the table
        std::uint32_t order = 0;  // in which this pass entered it
        std::uint32_t low = 0;    // the earliest position still open that it reaches
        // A frame of a move that waits for its use (entry `none`): whether
        // it or the ones before it since the last position kept may leave the
        // position lost (see mayBlock).
        bool blocks = false;
        Recent owed;  // what such a frame owes (kept positions: nothing)
    };

    bool talonWaits() const { return board_.drawCount == 1 && !limited(); }

    bool dead(std::uint64_t entry) const { return table_.state(entry) == deadState; }
    bool limited() const { return turnoverLimit_ >= 0; }

    bool provenBefore(const PositionKey& key) const
    {
        return lost_ != nullptr && lost_->contains(key);
    }

    // A component proven lost, for the store: its positions with the work
    // their proof took, the largest kept. Small proofs are cheaper to find
    // again than to keep.
    void offerProof(std::uint64_t entry, std::uint32_t work)
    {
        constexpr std::uint32_t leastWork = 16;
        constexpr std::size_t kept = LostStore::capacity / 2;
        if (lost_ == nullptr || work < leastWork)
            return;
        const auto lighter = [](const Proof& a, const Proof& b) { return a.work > b.work; };
        if (proofs_.size() == kept) {
            if (proofs_.front().work >= work)
                return;
            std::pop_heap(proofs_.begin(), proofs_.end(), lighter);
            proofs_.pop_back();
        }
        proofs_.push_back({work, static_cast<std::uint32_t>(entry)});
        std::push_heap(proofs_.begin(), proofs_.end(), lighter);
    }
    bool seenInPass(std::uint64_t entry) const { return table_.state(entry) >= passFirst_; }

    void enter(Frame& frame, std::uint64_t entry)
    {
        frame.entry = entry;
        frame.order = nextOrder_++;
        frame.low = frame.order;
        table_.state(entry) = frame.order;
        open_.push_back(static_cast<std::uint32_t>(entry));
    }

    // A step led to a position searched before: proved lost, or still open in
    // this pass, which ties the current position to it.
    void reached(std::uint64_t entry)
    {
        if (!dead(entry))
            frames_.back().low = std::min(frames_.back().low, table_.state(entry));
    }

    // Leaves the position on top of the path. If nothing it reached is open
    // further down, it and everything still open above it are done: lost.
    void retreat()
    {
        const Frame frame = frames_.back();
        if (frame.entry != PositionTable::none && frame.low == frame.order) {
            // The start itself is always worth keeping: it may be asked again.
            const std::uint32_t work =
                frames_.size() == 1 ? ~std::uint32_t{0} : nextOrder_ - frame.order;
            std::uint64_t entry;
            do {
                entry = open_.back();
                open_.pop_back();
                table_.state(entry) = deadState;
                offerProof(entry, work);
            } while (entry != frame.entry);
        }
        frames_.pop_back();
        moves_.resize(frame.movesBegin);
        if (!frames_.empty()) {
            takeBack(frame.move, frame.autoBegin);
            frames_.back().low = std::min(frames_.back().low, frame.low);
        }
    }

    void takeBack(const Move& move, std::uint32_t autoBegin)
    {
        for (auto k = autos_.size(); k-- > autoBegin;)
            board_.undo(autos_[k]);
        autos_.resize(autoBegin);
        board_.undo(move);
    }

    // The start's safe moves, then each frame's move and its safe moves.
    void collectLine()
    {
        line_.assign(autos_.begin(), autos_.begin() + frames_.front().autoEnd);
        for (std::size_t f = 1; f < frames_.size(); ++f) {
            line_.push_back(frames_[f].move);
            line_.insert(line_.end(), autos_.begin() + frames_[f].autoBegin,
                         autos_.begin() + frames_[f].autoEnd);
        }
    }

    // Plays every card that no card can need up (see neverNeeded): column
    // tops, and with one card per draw the whole talon, every card of which
    // the draws bring to the top at any time. With more cards per draw a
    // talon card stays where it is: taking it changes which cards later
    // passes show.
    void playSafeMoves()
    {
        // The cards that would go up so, one per suit at most.
        const auto safeNext = [&] {
            std::uint64_t cards = 0;
            for (int s = 0; s < suitCount; ++s) {
                const int height = board_.foundation[static_cast<std::size_t>(s)];
                if (height < kingRank && neverNeeded(board_.foundation, s, height + 1))
                    cards |= cardBit(cardId(s, height + 1));
            }
            return cards;
        };
        for (bool again = true; again;) {
            again = false;
            std::uint64_t wanted = safeNext();
            if (wanted == 0)
                return;
            for (int c = 0; c < columnCount; ++c) {
                const Column& column = board_.column(c);
                if (column.size == 0 || (wanted & cardBit(column.top())) == 0)
                    continue;
                Move m;
                m.kind = Kind::columnToFoundation;
                m.card = static_cast<std::uint8_t>(column.top());
                m.from = static_cast<std::uint8_t>(c);
                m.index = static_cast<std::uint8_t>(column.size - 1);
                board_.apply(m);
                autos_.push_back(m);
                again = true;
                wanted = safeNext();
            }
            if (board_.drawCount != 1)
                continue;
            // Where turnovers count, only the waste's top card is in reach
            // without draws that may cost one.
            for (int k = limited() ? std::max(0, board_.wasteSize - 1) : 0;
                 k < (limited() ? board_.wasteSize : board_.talonSize); ++k) {
                const int card = board_.talon[static_cast<std::size_t>(k)];
                if ((wanted & cardBit(card)) == 0)
                    continue;
                Move m;
                m.kind = Kind::talonToFoundation;
                m.card = static_cast<std::uint8_t>(card);
                m.from = static_cast<std::uint8_t>(k + 1);
                board_.apply(m);
                autos_.push_back(m);
                again = true;
                break;  // the talon's order has shifted
            }
        }
    }

    // Lists this position's candidate moves, best first, at the end of
    // moves_; returns the end of the list. The order: cards up that uncover
    // a card, cards up from the columns and then from the talon (nearest
    // first), runs that uncover a card (from the column with the most covered
    // cards first), runs moved off a card that can then go up, talon cards
    // onto columns, columns emptied, other runs, cards down from the
    // foundations.
    std::uint32_t generate(const Recent& recent)
    {
        const auto begin = moves_.size();
        std::array<std::uint8_t, deck> takers{};  // columns (bit c) whose top takes the card
        unsigned empty = 0;
        for (int c = 0; c < columnCount; ++c) {
            const Column& column = board_.column(c);
            if (column.size == 0) {
                empty |= 1u << c;
                continue;
            }
            const int top = column.top();
            if (rankOf(top) > 1)
                for (int s : oppositeSuits(suitOf(top)))
                    takers[static_cast<std::size_t>(cardId(s, rankOf(top) - 1))] |=
                        static_cast<std::uint8_t>(1u << c);
        }
        // All empty columns are alike: a king is offered the first.
        const unsigned firstEmpty = empty & (0u - empty);

        std::array<Reach, deck> reach;
        const int reached = board_.reachable(reach);
        // Cards that can move now as the lowest of the moving cards, and the
        // column each column card lies in.
        std::uint64_t movable = 0;
        std::array<std::int8_t, deck> columnOf;
        columnOf.fill(-1);
        for (int c = 0; c < columnCount; ++c) {
            const Column& column = board_.column(c);
            for (int i = 0; i < column.size; ++i)
                columnOf[static_cast<std::size_t>(column.at(i))] = static_cast<std::int8_t>(c);
            for (int i = column.hidden; i < column.size; ++i)
                movable |= cardBit(column.at(i));
        }
        for (int k = 0; k < reached; ++k) {
            const int waste = reach[static_cast<std::size_t>(k)].waste;
            movable |= cardBit(board_.talon[static_cast<std::size_t>(waste - 1)]);
        }
        for (int s = 0; s < suitCount; ++s) {
            const int rank = board_.foundation[static_cast<std::size_t>(s)];
            if (rank > 0 && !neverNeeded(board_.foundation, s, rank))
                movable |= cardBit(cardId(s, rank));
        }
        // Some moves are worth making only for what the next move does with
        // them: a run moved off a face-up card of its own column (that card
        // goes up, or a card goes onto it), a column emptied (a king goes in)
        // and, with one card per draw, a talon card put on a column (a card
        // goes onto it). In a winning play such a move can wait until just
        // before its first use: nothing played meanwhile touches the card
        // left on top, the empty column or the talon card (a run that carried
        // the moved cards along can go without them, and every talon card is
        // in reach at any time with one card per draw), so the same positions
        // follow. If the moved cards move on or go up instead, one move from
        // the old place does it; if nothing uses the move, it can go. So a
        // shortest win needs them only where the use can follow at once, and
        // they are made only there. (This rests on the position alone, so
        // positions reached in several ways still search the same moves.)
        //
        // A run moved off a face-up card u onto a card d is made only when u
        // goes up next. If instead a card z goes onto u, z is the twin of the
        // run's lowest card (same rank and colour), and d and u are twins
        // too, so z could have gone onto d at once. From there the play goes
        // on with the same moves, the two stacks on u and on d exchanged:
        // each move onto, off or from either stack has its twin move, and u
        // and d themselves move with whatever lies on them. The exchange ends
        // only when u (or d) goes up with nothing on it where the other line
        // still has a stack on it; that stack then moves onto the other twin,
        // now bare, and u goes up next: a move this rule allows. Every
        // partial move the exchanged play makes is followed by what followed
        // its twin, so it has one disallowed partial move fewer. And if u
        // itself moves on next, carrying the rest of its run, it could have
        // taken the moved run along, with the same exchange of the stacks.
        //
        // Whether a card other than `except`, and not from column `column`,
        // can go onto `card` once it lies on top.
        const auto takes = [&](int card, int column, int except) {
            if (rankOf(card) == 1)
                return false;
            for (int s : oppositeSuits(suitOf(card))) {
                const int child = cardId(s, rankOf(card) - 1);
                if (child != except && (movable & cardBit(child)) != 0 &&
                    columnOf[static_cast<std::size_t>(child)] != column)
                    return true;
            }
            return false;
        };
        // A king that can go into a column emptied now.
        const auto kingFor = [&](int column) {
            for (int s = 0; s < suitCount; ++s) {
                const int king = cardId(s, kingRank);
                const int c = columnOf[static_cast<std::size_t>(king)];
                if ((movable & cardBit(king)) != 0 && c != column &&
                    (c < 0 || board_.column(c).at(0) != king))
                    return true;
            }
            return false;
        };
        const auto add = [&](const Move& m) {
            if (recent.allows(m))
                moves_.push_back(m);
            else
                prunedByRecent_ = true;
        };
        const auto targets = [&](int card) {
            unsigned t = takers[static_cast<std::size_t>(card)];
            if (rankOf(card) == kingRank)
                t |= firstEmpty;
            return t;
        };

        const std::uint64_t mayPay =
            recent.payers(recent.onto >= 0 ? board_.column(recent.onto).top() : 0);
        for (int c = 0; c < columnCount; ++c) {
            const Column& column = board_.column(c);
            for (int i = column.hidden; i < column.size; ++i) {
                const int card = column.at(i);
                if ((mayPay & cardBit(card)) == 0)
                    continue;
                unsigned to = targets(card) & ~(1u << c);
                // A king already at the bottom of its column stays there: on
                // an empty column it would only change places.
                if (i == 0)
                    to &= ~empty;
                const bool uncovers = i == column.hidden && column.hidden > 0;
                if (i > column.hidden && !board_.goesUp(column.at(i - 1)))
                    to = 0;
                if (i == 0 && !kingFor(c))
                    to = 0;
                for (; to != 0; to &= to - 1) {
                    Move m;
                    m.kind = Kind::columnToColumn;
                    m.card = static_cast<std::uint8_t>(card);
                    m.from = static_cast<std::uint8_t>(c);
                    m.to = static_cast<std::uint8_t>(std::countr_zero(to));
                    m.index = static_cast<std::uint8_t>(i);
                    if (uncovers)
                        m.priority = static_cast<std::int16_t>(800 + column.hidden);
                    else if (i == 0)
                        m.priority = 400;
                    else if (board_.goesUp(column.at(i - 1)))
                        m.priority = 700;
                    else
                        m.priority = 300;
                    add(m);
                }
                if (i == column.size - 1 && board_.goesUp(card)) {
                    Move m;
                    m.kind = Kind::columnToFoundation;
                    m.card = static_cast<std::uint8_t>(card);
                    m.from = static_cast<std::uint8_t>(c);
                    m.index = static_cast<std::uint8_t>(i);
                    m.priority = static_cast<std::int16_t>(uncovers ? 1100 : 1000);
                    add(m);
                }
            }
        }

        for (int k = 0; k < reached; ++k) {
            const Reach r = reach[static_cast<std::size_t>(k)];
            if (limited() && r.turns != 0 && board_.turnovers >= turnoverLimit_)
                continue;
            const int card = board_.talon[static_cast<std::size_t>(r.waste - 1)];
            if ((mayPay & cardBit(card)) == 0)
                continue;
            if (board_.goesUp(card)) {
                Move m;
                m.kind = Kind::talonToFoundation;
                m.card = static_cast<std::uint8_t>(card);
                m.from = r.waste;
                m.draws = r.draws;
                m.turns = r.turns;
                m.priority = static_cast<std::int16_t>(900 - r.draws);
                add(m);
            }
            // With one card per draw every talon card stays in reach, so one
            // goes onto a column only when a card can go onto it at once.
            if (board_.drawCount == 1 && !limited() && !takes(card, columnCount, card))
                continue;
            for (unsigned to = targets(card); to != 0; to &= to - 1) {
                Move m;
                m.kind = Kind::talonToColumn;
                m.card = static_cast<std::uint8_t>(card);
                m.from = r.waste;
                m.to = static_cast<std::uint8_t>(std::countr_zero(to));
                m.draws = r.draws;
                m.turns = r.turns;
                m.priority = static_cast<std::int16_t>(600 - r.draws);
                add(m);
            }
        }

        for (int s = 0; s < suitCount; ++s) {
            const int rank = board_.foundation[static_cast<std::size_t>(s)];
            if (rank == 0 || neverNeeded(board_.foundation, s, rank))
                continue;
            const int card = cardId(s, rank);
            if ((mayPay & cardBit(card)) == 0)
                continue;
            for (unsigned to = targets(card); to != 0; to &= to - 1) {
                Move m;
                m.kind = Kind::foundationToColumn;
                m.card = static_cast<std::uint8_t>(card);
                m.to = static_cast<std::uint8_t>(std::countr_zero(to));
                m.priority = 100;
                add(m);
            }
        }

        for (auto i = begin; i < moves_.size(); ++i) {
            Move& m = moves_[i];
            m.priority =
                static_cast<std::int16_t>(seed_ == 0 ? walkPriority(m) : m.priority + noise(m));
        }
        // Insertion sort, stable: the lists are short.
        for (auto i = begin + 1; i < moves_.size(); ++i) {
            const Move m = moves_[i];
            auto j = i;
            for (; j > begin && moves_[j - 1].priority < m.priority; --j)
                moves_[j] = moves_[j - 1];
            moves_[j] = m;
        }
        return static_cast<std::uint32_t>(moves_.size());
    }

    // The first pass plays in the order of the dealer's walk (the solver of
    // Game::deal): cards up, the waste's top card first; moves that uncover
    // a card; the waste's top onto a column; other runs, columns left to
    // right; and only then cards that take draws. Positions that walk wins
    // are then found at once, which the search's own order, better on
    // average, does not always do.
    int walkPriority(const Move& m) const
    {
        switch (m.kind) {
        case Kind::talonToFoundation:
            return m.draws == 0 ? 1100 : 500 - m.draws;
        case Kind::columnToFoundation:
            return 1000 - m.from;
        case Kind::columnToColumn: {
            const Column& source = board_.column(m.from);
            return m.index == source.hidden && m.index > 0 ? 800 - m.from : 600 - m.from;
        }
        case Kind::talonToColumn:
            return m.draws == 0 ? 700 : 400 - m.draws;
        case Kind::foundationToColumn:
            break;
        }
        return 100;
    }

    // A pass's fixed random share of a move's priority.
    int noise(const Move& m) const
    {
        std::uint64_t h = seed_ ^ (std::uint64_t{m.card} << 8 | std::uint64_t{m.to} << 16 |
                                   std::uint64_t{static_cast<std::uint8_t>(m.kind)} << 24 |
                                   std::uint64_t{m.from} << 32);
        h *= 0x9e3779b97f4a7c15ull;
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ull;
        h ^= h >> 29;
        return static_cast<int>(h % orderNoise);
    }

    Board board_;
    Board start_;
    Budget budget_;
    PositionTable table_;
    std::vector<Frame> frames_;
    std::vector<Move> moves_;
    std::vector<Move> autos_;
    // Entered in this pass and not yet done (entry numbers stay below 2^32).
    MappedStack<std::uint32_t> open_;
    std::vector<Move> line_;
    LostStore* lost_;
    int turnoverLimit_;
    struct Proof {
        std::uint32_t work;
        std::uint32_t entry;
    };
    std::vector<Proof> proofs_;  // a heap, the least work on top
    std::uint64_t seed_ = 0;
    std::uint32_t passFirst_ = 1;
    std::uint32_t nextOrder_ = 1;
    bool prunedByRecent_ = false;
};

enum class Load { ready, lost, unsupported };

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
    }
    if (total < deck || frozen)
        return Load::lost;
    return Load::ready;
}

// The pile of `game` that takes `card` up: the foundation holding its
// predecessor, or for an ace the first empty one.
int foundationFor(const Game& game, int card)
{
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d) {
        const Pile& pile = game.state.piles[static_cast<std::size_t>(d)];
        if (rankOf(card) == 1 ? pile.empty()
                              : !pile.empty() && pile.back().suit == suitOf(card) &&
                                    pile.back().rank == rankOf(card) - 1)
            return d;
    }
    return -1;
}

int foundationHolding(const Game& game, int card)
{
    for (int d = firstFoundation; d < firstFoundation + foundationCount; ++d) {
        const Pile& pile = game.state.piles[static_cast<std::size_t>(d)];
        if (!pile.empty() && pile.back().suit == suitOf(card) && pile.back().rank == rankOf(card))
            return d;
    }
    return -1;
}

int topIndex(const Game& game, int pile)
{
    return static_cast<int>(game.state.piles[static_cast<std::size_t>(pile)].size()) - 1;
}

// A copy of the game's position to play on, with no history.
Game replayOf(const Game& game)
{
    Game replay;
    replay.state = game.state;
    replay.drawCount = game.drawCount;
    return replay;
}

// Plays a step of a line; false if the rules refuse it. No history is kept.
bool play(Game& replay, const Game::Step& s)
{
    const bool played = s.source == stock || replay.move(s.source, s.index, s.destination);
    if (s.source == stock)
        replay.draw();
    replay.history.clear();
    return played;
}

// Replays the search's moves on a copy of the game with the real rules and
// writes them out as steps: draws one by one, foundations as piles. False if
// any step is refused or the end is not won, which would be a fault of the
// search; the caller then claims nothing.
bool writeLine(const Game& game, const std::vector<Move>& moves, std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    const auto take = [&](const Game::Step& s) {
        if (!play(replay, s))
            return false;
        line.push_back(s);
        return true;
    };
    for (const Move& m : moves) {
        const int card = m.card;
        bool played = false;
        switch (m.kind) {
        case Kind::columnToColumn:
            played = take({firstColumn + m.from, m.index, firstColumn + m.to});
            break;
        case Kind::columnToFoundation:
            played = take({firstColumn + m.from, topIndex(replay, firstColumn + m.from),
                           foundationFor(replay, card)});
            break;
        case Kind::foundationToColumn: {
            const int p = foundationHolding(replay, card);
            played = p >= 0 && take({p, topIndex(replay, p), firstColumn + m.to});
            break;
        }
        case Kind::talonToColumn:
        case Kind::talonToFoundation: {
            // Two rounds of the talon show every card it can show.
            const Pile& shown = replay.state.piles[waste];
            for (int draws = 0; draws <= 2 * (deck + 1); ++draws) {
                if (!shown.empty() && cardId(shown.back().suit, shown.back().rank) == card)
                    break;
                take({});
            }
            const int d =
                m.kind == Kind::talonToColumn ? firstColumn + m.to : foundationFor(replay, card);
            played = take({waste, topIndex(replay, waste), d});
            break;
        }
        }
        if (!played)
            return false;
    }
    return replay.won();
}

// Whether `line` played from `game` wins.
bool wins(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    for (const Game::Step& s : line)
        if (!play(replay, s))
            return false;
    return replay.won();
}

// Whether `line` played from `game` comes back to a position it passed, its
// start included. The search's own lines never do (shorten cuts such a
// stretch out); a first step chosen in front of another search's line
// might, and a line that undoes its own first step is no hint.
bool returns(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    std::vector<std::array<Pile, pileCount>> passed{replay.state.piles};
    for (const Game::Step& s : line) {
        play(replay, s);
        if (std::find(passed.begin(), passed.end(), replay.state.piles) != passed.end())
            return true;
        passed.push_back(replay.state.piles);
    }
    return false;
}

// Takes the detours out of a winning line, so that a player who watches it
// sees no card go back and forth for nothing: a stretch that comes back to
// piles already passed (draws round the whole talon, cards moved away and
// back), and a card that leaves a pile and later comes back to it, when the
// line wins without both steps. Every change is kept only if the line still
// wins; each costs one replay, and only such steps are tried.
void shorten(const Game& game, std::vector<Game::Step>& line)
{
    using Piles = std::array<Pile, pileCount>;
    // Dropping a card's leaving and coming back changes the positions
    // between, which may then repeat one passed: cut again after that.
    const auto cutReturns = [&] {
        Game replay = replayOf(game);
        std::vector<Piles> passed{replay.state.piles};
        std::vector<Game::Step> kept;
        for (const Game::Step& s : line) {
            play(replay, s);
            kept.push_back(s);
            const auto back = std::find(passed.begin(), passed.end(), replay.state.piles);
            if (back != passed.end()) {
                kept.resize(static_cast<std::size_t>(back - passed.begin()));
                passed.erase(back + 1, passed.end());
            } else {
                passed.push_back(replay.state.piles);
            }
        }
        if (wins(game, kept))
            line = std::move(kept);
    };
    cutReturns();
    // The card each step moves (draws: none).
    std::vector<Card> moved;
    const auto listMoved = [&] {
        moved.clear();
        Game replay = replayOf(game);
        for (const Game::Step& s : line) {
            const Pile& from = replay.state.piles[static_cast<std::size_t>(s.source)];
            moved.push_back(s.source == stock || s.index >= static_cast<int>(from.size())
                                ? Card{-1, 0, false}
                                : from[static_cast<std::size_t>(s.index)]);
            play(replay, s);
        }
    };
    listMoved();
    for (std::size_t k = 0; k < line.size();) {
        bool dropped = false;
        for (std::size_t j = k + 1; moved[k].suit >= 0 && j < line.size(); ++j) {
            if (moved[j].suit != moved[k].suit || moved[j].rank != moved[k].rank)
                continue;
            if (line[j].destination == line[k].source) {
                std::vector<Game::Step> both = line;
                both.erase(both.begin() + static_cast<std::ptrdiff_t>(j));
                both.erase(both.begin() + static_cast<std::ptrdiff_t>(k));
                if (wins(game, both)) {
                    line = std::move(both);
                    listMoved();
                    dropped = true;
                }
            }
            break;
        }
        if (!dropped)
            ++k;
    }
    cutReturns();
}

// Passes with growing work limits; the first plays in the dealer's walk's
// order, the others in the search's own order, varied. A win comes out as a
// line replayed by the rules and rid of its detours.
Analysis solve(const Game& game, const Board& board, const Budget& budget, LostStore* lost,
               int turnoverLimit)
{
    Analysis result;
    Search search(board, budget, lost, turnoverLimit);
    double work = firstPassWork;
    for (int number = 1;; ++number, work *= passGrowth) {
        const bool last = number == lastPass;
        const std::uint64_t seed =
            number == 1 ? 0 : 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(number);
        result.verdict =
            search.pass(seed, last ? ~std::uint64_t{0} : static_cast<std::uint64_t>(work));
        if (result.verdict != Verdict::unknown || last || search.positions() >= budget.positions ||
            (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)))
            break;
    }
    result.positions = search.positions();
    if (lost != nullptr)
        lost->add(search.keptProofs());
    if (result.verdict == Verdict::winnable) {
        if (writeLine(game, search.line(), result.line)) {
            shorten(game, result.line);
        } else {
            result.verdict = Verdict::unknown;
            result.line.clear();
        }
    }
    return result;
}

// How often a line turns the waste over.
int turnoversOf(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = replayOf(game);
    int turnovers = 0;
    for (const Game::Step& s : line) {
        turnovers += s.source == stock && replay.state.piles[stock].empty() ? 1 : 0;
        play(replay, s);
    }
    return turnovers;
}

// What a good player plays first, best first: a card that goes up and that
// no card can ever need (see neverNeeded); a move that turns a face-down
// card; a king into an empty column from the waste, freeing the card below
// it; another card up, or the waste's card onto a column; a draw; and only
// then the rest (runs moved between columns, cards taken off the
// foundations).
enum class Preference { safeUp, turnsACard, kingFrees, playsACard, draws, other };

Preference preferenceOf(const Game& game, const Game::Step& s)
{
    const auto& piles = game.state.piles;
    if (s.source == stock)
        return Preference::draws;
    const Pile& from = piles[static_cast<std::size_t>(s.source)];
    const Card& card = from[static_cast<std::size_t>(s.index)];
    const bool turns =
        isColumn(s.source) && s.index > 0 && !from[static_cast<std::size_t>(s.index - 1)].up;
    if (isFoundation(s.destination)) {
        std::array<int, suitCount> heights{};
        for (int f = firstFoundation; f < firstColumn; ++f)
            if (const Pile& pile = piles[static_cast<std::size_t>(f)]; !pile.empty())
                heights[static_cast<std::size_t>(pile[0].suit)] = static_cast<int>(pile.size());
        if (!isFoundation(s.source) && neverNeeded(heights, card.suit, card.rank))
            return Preference::safeUp;
        return turns ? Preference::turnsACard : Preference::playsACard;
    }
    if (turns)
        return Preference::turnsACard;
    if (s.source == waste)
        return card.rank == kingRank ? Preference::kingFrees : Preference::playsACard;
    return Preference::other;
}

// Every step the rules allow from the game's position, in the order of
// their pile numbers.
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

// Makes the winning line read like a person's: first as few turnovers of
// the waste as short searches can find (none allowed, then one, two, ...),
// then a first step a good player would choose (see Preference) among those
// from which the game stays winnable with no more turnovers. Each attempt is
// a search of its own with a small share of the budget; the line found
// first stays whenever one runs out.
void prefer(const Game& game, const Budget& budget, Analysis& result)
{
    constexpr std::uint64_t leastAttempt = 300;
    constexpr std::uint64_t mostAttempt = 50000;
    const std::uint64_t attemptWork = std::clamp(result.positions, leastAttempt, mostAttempt);
    const auto attempt = [&](const Game& from,
                             int turnoverLimit) -> std::optional<std::vector<Game::Step>> {
        if (result.positions >= budget.positions ||
            (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)))
            return std::nullopt;
        if (from.won())
            return std::vector<Game::Step>{};
        Board board;
        if (load(from, board) != Load::ready || hopeless(board))
            return std::nullopt;
        Budget small = budget;
        small.positions = std::min(attemptWork, budget.positions - result.positions);
        small.lost = nullptr;
        Analysis found = solve(from, board, small, nullptr, turnoverLimit);
        result.positions += found.positions;
        if (found.verdict != Verdict::winnable)
            return std::nullopt;
        return std::move(found.line);
    };

    int turnovers = turnoversOf(game, result.line);
    constexpr int countedTurnovers = 7;  // what the key can hold
    for (int limit = 0; limit < std::min(turnovers, countedTurnovers + 1); ++limit)
        if (const auto line = attempt(game, limit)) {
            if (turnoversOf(game, *line) < turnovers) {
                result.line = *line;
                turnovers = turnoversOf(game, result.line);
            }
            break;
        }
    if (turnovers > countedTurnovers)
        return;

    // A card moved from one foundation to another changes nothing but the
    // pile that holds its suit. The search never makes such a move, but the
    // rules allow it and it counts as a card played: as a first step chosen
    // over the search's own it would be chosen again to move the card back
    // by the next analysis, and a player asking for hints would see the
    // card go back and forth.
    std::vector<Game::Step> better;
    const Preference first = preferenceOf(game, result.line.front());
    for (const Game::Step& s : legalSteps(game))
        if (!(isFoundation(s.source) && isFoundation(s.destination)) &&
            preferenceOf(game, s) < first)
            better.push_back(s);
    std::stable_sort(better.begin(), better.end(), [&](const Game::Step& a, const Game::Step& b) {
        return preferenceOf(game, a) < preferenceOf(game, b);
    });
    for (const Game::Step& s : better) {
        Game after = replayOf(game);
        const int turns = s.source == stock && after.state.piles[stock].empty() ? 1 : 0;
        play(after, s);
        if (turns > turnovers)
            continue;
        if (const auto rest = attempt(after, turnovers - turns)) {
            std::vector<Game::Step> line{s};
            line.insert(line.end(), rest->begin(), rest->end());
            if (wins(game, line) && !returns(game, line)) {
                result.line = std::move(line);
                return;
            }
        }
    }
}

// The rest of a line given earlier that passes through the game's
// position, newest line first; none if no line does. A line given wins from
// every position on it, with no move between foundations and no return to a
// position (see prefer and shorten), so its rest is as good a hint.
std::optional<std::vector<Game::Step>> restOfGiven(const LostStore& store, const Game& game)
{
    for (auto g = store.given.rbegin(); g != store.given.rend(); ++g) {
        if (g->drawCount != game.drawCount)
            continue;
        Game replay;
        replay.state.piles = g->start;
        replay.drawCount = g->drawCount;
        for (std::size_t k = 0; k < g->line.size(); ++k) {
            if (replay.state.piles == game.state.piles)
                return std::vector<Game::Step>(g->line.begin() + static_cast<std::ptrdiff_t>(k),
                                               g->line.end());
            play(replay, g->line[k]);
        }
    }
    return std::nullopt;
}

void remember(LostStore& store, const Game& game, const std::vector<Game::Step>& line)
{
    if (store.given.size() == LostStore::linesKept)
        store.given.erase(store.given.begin());
    store.given.push_back({game.drawCount, game.state.piles, line});
}

}  // namespace

// A hint is the first step of the answer to one question; a player who
// plays it, or plays on by hand, and asks again gets the answer to another.
// Two fresh searches of neighbouring positions need not agree on a plan: a
// card taken down from a foundation only for the card that goes onto it
// next is, to the search of the position between, a card that may go up
// again, a step it plays first; the search after that takes it down again,
// and the hints go round in a circle. So where the game's store is given
// (Budget::lost), the lines given as hints are kept, and a position on one
// of them is answered with the rest of that line: hints followed one
// question at a time then keep to one line, which wins and never comes
// back to a position.
Analysis analyse(const Game& game, const Budget& budget)
{
    Analysis result;
    if (game.won()) {
        result.verdict = Verdict::winnable;
        result.positions = 1;
        return result;
    }
    if (budget.preferredLine && budget.lost != nullptr)
        if (auto rest = restOfGiven(LostPositionsAccess::store(*budget.lost), game)) {
            result.verdict = Verdict::winnable;
            result.line = std::move(*rest);
            result.positions = 1;
            return result;
        }
    Board board;
    switch (load(game, board)) {
    case Load::unsupported:
        return result;
    case Load::lost:
        result.verdict = Verdict::lost;
        result.positions = 1;
        return result;
    case Load::ready:
        break;
    }
    if (hopeless(board)) {
        result.verdict = Verdict::lost;
        result.positions = 1;
        return result;
    }
    LostStore* lost = nullptr;
    if (budget.lost != nullptr) {
        LostStore& store = LostPositionsAccess::store(*budget.lost);
        if (store.adopt(board))
            lost = &store;
    }
    result = solve(game, board, budget, lost, -1);
    if (budget.preferredLine && result.verdict == Verdict::winnable && !result.line.empty()) {
        prefer(game, budget, result);
        if (budget.lost != nullptr)
            remember(LostPositionsAccess::store(*budget.lost), game, result.line);
    }
    return result;
}

}  // namespace sol
