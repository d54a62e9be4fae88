// Move generation: the candidate moves of a position, best first, and the
// reductions that leave out moves no shortest win needs, each argued where
// it is made.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "Search.h"

namespace sol::analysis {

// Plays every card that no card can need up (see neverNeeded): column
// tops, and with one card per draw the whole talon, every card of which
// the draws bring to the top at any time. With more cards per draw a
// talon card stays where it is: taking it changes which cards later
// passes show.
//
// It also plays up every column top that may go up
// and lies on a face-up card of its own run: from the foundation it can
// come straight back onto that card, so the positions with it up and with
// it down are won or lost alike, and only the one with it up is kept. The
// search's reductions rest on shortest winning plays; taking a card down
// from a foundation counts nothing in their length (such a move is always
// made together with its use, which counts, see waitsForUse), and no
// argument of theirs makes more of the other moves. So measured, putting
// such a card up never lengthens the way to a win: the card comes back for
// nothing.
//
// It is not called after a move that waits for its use: the card put down
// is to stay where it is for the next move, and no other card comes to go
// up so. Such a move takes a card down from a foundation (no card of
// another suit comes to be one that no play needs by that), takes one out
// of the talon that would have gone up from there already, or moves a run
// and uncovers nothing.
void Search::playSafeMoves()
{
    // The cards that go up next, one per suit at most, and of them those
    // that would go up so.
    std::uint64_t next = 0;
    std::uint64_t wanted = 0;
    const auto findNext = [&] {
        next = 0;
        wanted = 0;
        for (int s = 0; s < suitCount; ++s) {
            const int height = board_.foundation[static_cast<std::size_t>(s)];
            if (height == kingRank)
                continue;
            const std::uint64_t card = cardBit(cardId(s, height + 1));
            next |= card;
            if (neverNeeded(board_.foundation, s, height + 1))
                wanted |= card;
        }
    };
    for (bool again = true; again;) {
        again = false;
        findNext();
        for (int c = 0; c < columnCount; ++c) {
            const Column& column = board_.column(c);
            if (column.size == 0 || (next & cardBit(column.top())) == 0)
                continue;
            if ((wanted & cardBit(column.top())) == 0 && column.size - 1 == column.hidden)
                continue;
            // Built where it is kept: a copy made right after apply wrote
            // into it would wait for those bytes.
            Move& m = autos_.emplace_back();
            m.kind = Kind::columnToFoundation;
            m.card = static_cast<std::uint8_t>(column.top());
            m.from = static_cast<std::uint8_t>(c);
            m.index = static_cast<std::uint8_t>(column.size - 1);
            board_.apply(m);
            again = true;
            findNext();
        }
        // No card wanted in the talon: its scan would find none.
        if (board_.drawCount != 1 || (wanted & board_.talonCards) == 0)
            continue;
        // Where turnovers count, only the waste's top card is in reach
        // without draws that may cost one.
        for (int k = limited() ? std::max(0, board_.wasteSize - 1) : 0;
             k < (limited() ? board_.wasteSize : board_.talonSize); ++k) {
            const int card = board_.talon[static_cast<std::size_t>(k)];
            if ((wanted & cardBit(card)) == 0)
                continue;
            Move& m = autos_.emplace_back();
            m.kind = Kind::talonToFoundation;
            m.card = static_cast<std::uint8_t>(card);
            m.from = static_cast<std::uint8_t>(k + 1);
            board_.apply(m);
            again = true;
            break;  // the talon's order has shifted
        }
    }
}

// With one card per draw (and turnovers free), a card put down by a move
// that waits for its use starts a chain of such moves that must end, with
// nothing else in between, in a move that is no such move: a run moved onto
// the last card put down, or a king into a column emptied for it. Every
// card the chain puts down comes from the talon or a foundation, and every use
// leads on by one card: a card onto it (one rank lower, the other colour),
// or, for a foundation card, the next lower of its suit coming down after
// it. So a card is worth putting down only if, going down those steps
// through cards that may come out so, the chain reaches a run that may
// move (`completes` holds those cards), and a column is worth emptying only
// if a king can come into it (`kingComes`). During a chain cards only leave
// the talon and the foundations, and no card a run lies on starts to go
// up, so no other run comes to move but a card that the chain moved: one
// put down, or a run that emptied its column, may lie on a card that goes
// up, and count as a run that may move. What is left out here starts only
// chains that end nowhere, and leaving those out changes nothing else the
// search does.
Search::ChainEnds Search::chainEnds() const
{
    // The lowest cards of runs that may move off a covered card or off a
    // card that goes up (here any run card that may lie on one: more cards
    // only leave out less), and of the runs that would empty their column.
    const std::uint64_t next = board_.nextUp();
    std::uint64_t runs = 0;
    std::uint64_t runCards = 0;
    std::uint64_t emptying = 0;
    std::uint64_t tops = 0;
    for (int c = 0; c < columnCount; ++c) {
        const Column& column = board_.column(c);
        if (column.size == 0)
            continue;
        tops |= cardBit(column.top());
        runCards |= column.run;
        (column.hidden == 0 ? emptying : runs) |= cardBit(column.at(column.hidden));
    }
    runs |= runCards & childrenOf(next) & ~emptying;
    // The foundation cards that may come down: a suit's top, and below it
    // as far as each card above could lie somewhere, on a column's top or a
    // card put down, or a king in an empty column (a card comes down onto
    // one, as do the ones above it before it).
    const std::uint64_t talon = board_.talonCards;
    std::uint64_t upCards = 0;
    for (int s = 0; s < suitCount; ++s)
        upCards |= (cardBit(board_.foundation[static_cast<std::size_t>(s)]) - 1) << cardId(s, 1);
    const std::uint64_t mayLie = childrenOf(tops | talon | upCards) | kingCards;
    std::uint64_t down = 0;
    for (int s = 0; s < suitCount; ++s) {
        // Down from the top to the first card that may lie nowhere, that
        // one included: its place in the suit is the highest of the ones
        // up that may not.
        const std::uint64_t up = cardBit(board_.foundation[static_cast<std::size_t>(s)]) - 1;
        const std::uint64_t lieNowhere = ~(mayLie >> cardId(s, 1)) & up;
        const int last = lieNowhere == 0 ? 0 : std::bit_width(lieNowhere) - 1;
        down |= (up & ~(cardBit(last) - 1)) << cardId(s, 1);
    }
    const std::uint64_t out = down | talon;
    // A card put down, or a run that emptied its column, may come to lie on
    // a card that goes up and move on from there, onto the last card put
    // down: one a rank above it. But every use leads one rank down (the
    // cards a foundation card leads down for a lower card, see feedsLower,
    // lie where nothing is owed onto them), so once a card is put down, or a
    // run empties its column, the chain puts down a card a rank above it
    // only after a column is emptied and a king comes into it from the talon
    // or a foundation (a king from a run ends the chain), and the chain goes
    // down from that king to a card it may lie on. Only such cards count.
    std::uint64_t fromKing = 0;
    if ((emptying & ~kingCards) != 0)
        for (std::uint64_t last = ~std::uint64_t{0}; fromKing != last;) {
            last = fromKing;
            const std::uint64_t lower = ((fromKing & down) >> 1) & ~kingCards;
            fromKing = out & (kingCards | childrenOf(fromKing) | lower);
        }
    const std::uint64_t lifted = (out | emptying) & childrenOf(down | next) & childrenOf(fromKing);
    // A foundation card's lower card follows it down only onto a card it
    // may lie on: a column's top, or a card the chain puts down for it.
    const std::uint64_t follows = childrenOf(tops | out);
    ChainEnds e;
    for (ChainEnds last{~std::uint64_t{0}, false};
         e.completes != last.completes || e.kingComes != last.kingComes;) {
        last = e;
        e.kingComes = ((runs | (out & e.completes)) & kingCards) != 0;
        const std::uint64_t ends =
            runs | lifted | (e.kingComes ? emptying : 0) | (out & e.completes);
        e.completes = parentsOf(ends) | (down & higherInSuit(e.completes & follows));
    }
    return e;
}

// Lists this position's candidate moves, best first, at the end of
// moves_; returns the end of the list. The order: cards up that uncover
// a card, cards up from the columns and then from the talon (nearest
// first), runs that uncover a card (from the column with the most covered
// cards first), runs moved off a card that can then go up, talon cards
// onto columns, columns emptied, other runs, cards down from the
// foundations.
std::uint32_t Search::generate(const Recent& recent)
{
    const auto begin = moves_.size();
    const int ontoTop = recent.onto >= 0 ? board_.column(recent.onto).top() : 0;
    const std::uint64_t mayPay = recent.payers(ontoTop);
    // After a card put down, a card pays from a run only going onto it, and
    // from the talon also where it shares the use (see Recent::pays): the
    // others pay, if at all, from a foundation.
    std::uint64_t fromRuns = mayPay;
    std::uint64_t fromTalon = mayPay;
    if (recent.owes == Recent::Owes::cardOnto) {
        fromRuns &= childrenOf(cardBit(ontoTop));
        fromTalon = fromRuns;
        if (recent.lower >= 0)
            fromTalon |= mayPay & cardMasks.parents[static_cast<std::size_t>(recent.lower)];
    }
    // The columns' top cards and each one's column as a bit (0 for cards
    // not on top, and at noCard), each column's run cards, and the columns
    // whose runs hold a card whose move may pay: after a move owed its use,
    // mostly one or none.
    std::array<std::uint8_t, 64> columnOfTop{};
    std::array<std::uint64_t, columnCount> runOf;
    unsigned empty = 0;
    unsigned paying = 0;
    std::uint64_t tops = 0;
    std::uint64_t bottoms = 0;  // the cards at the columns' very bottom
    // Cards that can move now as the lowest of the moving cards.
    std::uint64_t movable = 0;
    for (int c = 0; c < columnCount; ++c) {
        const Column& column = board_.column(c);
        const std::uint64_t run = column.run;
        runOf[static_cast<std::size_t>(c)] = run;
        movable |= run;
        paying |= (run & fromRuns) != 0 ? 1u << c : 0;
        if (column.size == 0) {
            empty |= 1u << c;
            continue;
        }
        tops |= cardBit(column.top());
        bottoms |= cardBit(column.at(0));
        columnOfTop[static_cast<std::size_t>(column.top())] = static_cast<std::uint8_t>(1u << c);
    }
    // All empty columns are alike: a king is offered the first.
    const unsigned firstEmpty = empty & (0u - empty);

    const std::uint64_t next = board_.nextUp();
    // With one card per draw every talon card is in reach, and the talon
    // moves are looked for (below) only where they can be made.
    const bool wholeTalon = board_.drawCount == 1;
    std::array<Reach, deck> reach;
    int reached = wholeTalon ? 0 : board_.reachable(reach);
    if (wholeTalon)
        movable |= board_.talonCards;
    else
        for (int k = 0; k < reached; ++k) {
            const int waste = reach[static_cast<std::size_t>(k)].waste;
            movable |= cardBit(board_.talon[static_cast<std::size_t>(waste - 1)]);
        }
    // The foundations' tops that may come down.
    std::uint64_t comeDown = 0;
    for (int s = 0; s < suitCount; ++s) {
        const int rank = board_.foundation[static_cast<std::size_t>(s)];
        if (rank > 0 && !neverNeeded(board_.foundation, s, rank))
            comeDown |= cardBit(cardId(s, rank));
    }
    movable |= comeDown;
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
    // Whether a card can go onto `card` once it lies on top.
    const auto takes = [&](int card) { return (childrenOf(cardBit(card)) & movable) != 0; };
    // A king that can go into a column emptied now: one that may move, from
    // elsewhere, and not from the bottom of a column of its own.
    const auto kingFor = [&](int column) {
        return (movable & kingCards & ~runOf[static_cast<std::size_t>(column)] & ~bottoms) != 0;
    };
    // Whether, where something is owed already, a foundation card may come
    // down so that the lower cards of its suit follow it down until one goes
    // onto `card` put down (see Recent::feedsLower).
    const auto fedOnto = [&](int card) {
        if (recent.owes == Recent::Owes::nothing || rankOf(card) == 1)
            return false;
        for (int s : oppositeSuits(suitOf(card))) {
            const int height = board_.foundation[static_cast<std::size_t>(s)];
            if (height >= rankOf(card) && !neverNeeded(board_.foundation, s, height))
                return true;
        }
        return false;
    };
    // What can end a chain is found where it starts, at a kept position,
    // and holds for the whole chain (see chainEnds).
    Frame& here = frames_.back();
    const auto ends = [&]() -> const ChainEnds& {
        if (!here.chainKnown) {
            const Frame* start = frames_.size() > 1 ? &frames_[frames_.size() - 2] : nullptr;
            const bool inChain =
                here.entry == PositionTable::none && start != nullptr && start->chainKnown;
            here.chain = inChain ? start->chain : chainEnds();
            here.chainKnown = true;
        }
        return here.chain;
    };
    // Only with one card per draw do the chains grow long and end nowhere
    // often; else they only take cards down from the foundations, and the
    // look along them costs more than it leaves out.
    const auto mayComplete = [&](int card) {
        return !talonWaits() || (ends().completes & cardBit(card)) != 0;
    };
    // A candidate, unless the last move leaves it out; `priority` is its
    // class, to which the pass's order adds.
    const auto add = [&](Kind kind, int card, int from, int to, int index, int draws, int turns,
                         int priority) {
        const Move m = Move::make(kind, card, from, to, index, draws, turns, priority);
        if (!recent.allows(m)) {
            prunedByRecent_ = true;
            return;
        }
        moves_.push_back(Move::make(kind, card, from, to, index, draws, turns,
                                    seed_ == 0 ? walkPriority(m) : priority + noise(m)));
    };
    const auto targets = [&](int card) {
        // The columns whose top takes the card (bit c): those of its two
        // parents, looked up without a branch.
        const auto& parents = cardMasks.parentCards[static_cast<std::size_t>(card)];
        unsigned t = columnOfTop[parents[0]] | columnOfTop[parents[1]];
        if (rankOf(card) == kingRank)
            t |= firstEmpty;
        return t;
    };

    for (unsigned cs = paying; cs != 0; cs &= cs - 1) {
        const int c = std::countr_zero(cs);
        const Column& column = board_.column(c);
        const std::uint64_t run = runOf[static_cast<std::size_t>(c)];
        // Of the run's cards only these make moves: its bottom card (the
        // whole run moves), those lying on a card that goes up next, and
        // the top card where it goes up itself. A run's ranks fall by one a
        // card up the column, so their ranks give their places, taken from
        // the bottom up.
        const int bottom = column.at(column.hidden);
        const std::uint64_t moving = fromRuns & (cardBit(bottom) | (childrenOf(run & next) & run) |
                                                 (cardBit(column.top()) & next));
        unsigned ranks = 0;  // bit r - 1 for rank r
        for (int s = 0; s < suitCount; ++s)
            ranks |= static_cast<unsigned>(moving >> (kingRank * s)) & ((1u << kingRank) - 1);
        for (; ranks != 0; ranks &= ~(1u << (std::bit_width(ranks) - 1))) {
            const int i = column.hidden + rankOf(bottom) - std::bit_width(ranks);
            const int card = column.at(i);
            unsigned to = targets(card) & ~(1u << c);
            // A king already at the bottom of its column stays there: on
            // an empty column it would only change places.
            if (i == 0)
                to &= ~empty;
            const bool uncovers = i == column.hidden && column.hidden > 0;
            if (i > column.hidden && !board_.goesUp(column.at(i - 1)))
                to = 0;
            if (i == 0 && (!kingFor(c) || (talonWaits() && !ends().kingComes)))
                to = 0;
            for (; to != 0; to &= to - 1) {
                int priority = 300;
                if (uncovers)
                    priority = 800 + column.hidden;
                else if (i == 0)
                    priority = 400;
                else if (board_.goesUp(column.at(i - 1)))
                    priority = 700;
                add(Kind::columnToColumn, card, c, std::countr_zero(to), i, 0, 0, priority);
            }
            if (i == column.size - 1 && board_.goesUp(card)) {
                add(Kind::columnToFoundation, card, c, 0, i, 0, 0, uncovers ? 1100 : 1000);
            }
        }
    }

    // With one card per draw, the draws are counted only to the talon cards
    // that can make a move here: those that go up, and those a column takes
    // that may pay what is owed; where nothing is owed, only those of them
    // that a card can go onto at once and that a chain may end at (see
    // below). The others would make none.
    if (wholeTalon) {
        const std::uint64_t taken = childrenOf(tops) | (firstEmpty != 0 ? kingCards : 0);
        std::uint64_t wanted = board_.talonCards & fromTalon & (next | taken);
        if (talonWaits() && recent.owes == Recent::Owes::nothing) {
            std::uint64_t down = wanted & taken & parentsOf(movable);
            if (down != 0)
                down &= ends().completes;
            wanted &= next | down;
        }
        reached = board_.reachable(reach, wanted);
    }
    for (int k = 0; k < reached; ++k) {
        const Reach r = reach[static_cast<std::size_t>(k)];
        if (limited() && r.turns != 0 && board_.turnovers >= turnoverLimit_)
            continue;
        const int card = board_.talon[static_cast<std::size_t>(r.waste - 1)];
        if ((fromTalon & cardBit(card)) == 0)
            continue;
        if (board_.goesUp(card)) {
            add(Kind::talonToFoundation, card, r.waste, 0, 0, r.draws, r.turns, 900 - r.draws);
        }
        // With one card per draw every talon card stays in reach, so one
        // goes onto a column only when a card can go onto it at once (or,
        // in a chain of moves made for their use, a card led to it from a
        // foundation, see fedOnto).
        if (talonWaits() && ((!takes(card) && !fedOnto(card)) || !mayComplete(card)))
            continue;
        for (unsigned to = targets(card); to != 0; to &= to - 1) {
            add(Kind::talonToColumn, card, r.waste, std::countr_zero(to), 0, r.draws, r.turns,
                600 - r.draws);
        }
    }

    for (std::uint64_t down = comeDown & mayPay; down != 0; down &= down - 1) {
        const int card = std::countr_zero(down);
        if (!mayComplete(card))
            continue;
        for (unsigned to = targets(card); to != 0; to &= to - 1) {
            add(Kind::foundationToColumn, card, 0, std::countr_zero(to), 0, 0, 0, 100);
        }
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
int Search::walkPriority(const Move& m) const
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
int Search::noise(const Move& m) const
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

}  // namespace sol::analysis
