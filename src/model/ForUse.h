// Moves made only for their use: which moves wait for the move that uses
// them, and what the last move allows next (Recent).
#pragma once

#include <cstddef>
#include <cstdint>

#include "AnalyseBoard.h"

namespace sol::analysis {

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
// independent, so either may come just before the lower card: the
// foundation card first and the other next (sharesUse), or the other first
// and the foundation card next (feedsLower). Both orders are needed, as a
// card put down for the lower card may itself wait for its own place first
// (a queen from the stock onto a king put down from the stock just before):
// that chain cannot start between the foundation card and the lower card.
// (Uses that are such moves themselves, a king from a foundation into an
// emptied column, say, are followed by their own use in turn.) With more
// cards per draw a talon card taken out changes what later draws show, so
// that move is a position of its own.
inline bool waitsForUse(const Move& m, bool talonWaits)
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
    int onto = -1;      // cardOnto: the column the card was put on
    int ontoCard = -1;  // cardOnto: the card put down there
    int lower = -1;     // the card that may follow a foundation card down
    // lowerOnto, where the move owing it took a card down from a foundation
    // for one lower in its suit (feedsLower): the next card down that
    // suit, which may come down anywhere, and the card it leads to, which
    // must come onto `fedColumn`. Both may be owed at once, where the move
    // serves either way.
    int fedNext = -1;
    int fedCard = -1;
    int fedColumn = -1;
    bool talonWaits = false;
    // Whether the move owing this was itself made for the use of another
    // one (it paid what was owed before it).
    bool chained = false;

    // Whether `m` takes a card down from a foundation so that a lower card
    // of its suit, after the ones between have followed it down one by one,
    // can come down onto the card put down here (the order the other way
    // round to sharesUse's, needed where the card put down waited for its
    // own place first: else the foundation card and those between come
    // first, and the card put down shares their use, see sharesUse).
    bool feedsLower(const Move& m) const
    {
        return owes == Owes::cardOnto && chained && ontoCard >= 0 &&
               m.kind == Kind::foundationToColumn && m.to != onto && rankOf(ontoCard) > 1 &&
               redCard(m.card) != redCard(ontoCard) && rankOf(m.card) > rankOf(ontoCard) - 1;
    }

    // The card of `m`'s suit that goes onto the card put down (feedsLower).
    int fedBy(const Move& m) const { return cardId(suitOf(m.card), rankOf(ontoCard) - 1); }

    // Whether `m` is the next card of the chain a feedsLower move began.
    bool continuesFeed(const Move& m) const
    {
        return owes == Owes::lowerOnto && fedNext >= 0 && m.kind == Kind::foundationToColumn &&
               m.card == fedNext && (m.card != fedCard || m.to == fedColumn);
    }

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
        r.chained = owes != Owes::nothing;
        if (sharesUse(m)) {
            r.owes = Owes::lowerOnto;
            r.onto = m.to;
            r.lower = lower;
        }
        if (feedsLower(m)) {
            r.owes = Owes::lowerOnto;
            r.fedNext = m.card - 1;
            r.fedCard = fedBy(m);
            r.fedColumn = onto;
        } else if (continuesFeed(m) && m.card != fedCard) {
            r.owes = Owes::lowerOnto;
            r.fedNext = m.card - 1;
            r.fedCard = fedCard;
            r.fedColumn = fedColumn;
        }
        if (r.owes != Owes::nothing)
            return r;
        if (m.kind == Kind::columnToColumn) {
            r.owes = Owes::king;
        } else {
            r.owes = Owes::cardOnto;
            r.onto = m.to;
            r.ontoCard = m.card;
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
                   sharesUse(m) || feedsLower(m);
        case Owes::lowerOnto:
            return (m.kind == Kind::foundationToColumn && m.card == lower && m.to == onto) ||
                   continuesFeed(m);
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
            if (rankOf(top) > 1) {
                // The card that goes onto it, and where the card put down
                // waited for its place, those above that card in its suit
                // (feedsLower).
                const int lowest = rankOf(top) - 1;
                const std::uint64_t ranks =
                    chained ? (cardBit(kingRank - lowest + 1) - 1) : std::uint64_t{1};
                for (int s : oppositeSuits(suitOf(top)))
                    cards |= ranks << cardId(s, lowest);
            }
            if (lower >= 0)
                cards |= cardBit(lower) | cardMasks.parents[static_cast<std::size_t>(lower)];
            return cards;
        }
        case Owes::lowerOnto:
            return (lower >= 0 ? cardBit(lower) : 0) | (fedNext >= 0 ? cardBit(fedNext) : 0);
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

}  // namespace sol::analysis
