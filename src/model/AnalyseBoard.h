// The analysis's own board: the table as card numbers, foundations by suit,
// the talon as the order draws go round, and moves that are applied and taken
// back in place while the search walks.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Solitaire.h"

namespace sol::analysis {

constexpr int deck = 52;
constexpr int suitCount = 4;
constexpr int kingRank = 13;

// The bits set in `x`. std::popcount becomes a library call where the build
// targets processors without a popcount instruction, as ours does; this
// stays inline: the key asks it of every column with covered cards, and the
// talon of a card's place at every position.
constexpr int bitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}
static_assert(bitCount(0) == 0 && bitCount(~std::uint64_t{0}) == 64 && bitCount(0x8001) == 2);

// Cards are numbered 13 * suit + rank - 1.
constexpr int cardId(int suit, int rank) { return 13 * suit + rank - 1; }
constexpr int suitOf(int card) { return card / 13; }
constexpr int rankOf(int card) { return card % 13 + 1; }
constexpr bool redSuit(int suit) { return suit == 1 || suit == 2; }
constexpr bool redCard(int card) { return redSuit(suitOf(card)); }
// The other suit of the same colour: spades and clubs, hearts and diamonds.
constexpr int sisterSuit(int suit) { return 3 - suit; }
// The suits of the other colour, lower first.
constexpr std::array<int, 2> oppositeSuits(int suit)
{
    return redSuit(suit) ? std::array<int, 2>{0, 3} : std::array<int, 2>{1, 2};
}
constexpr std::uint64_t cardBit(int card) { return std::uint64_t{1} << card; }

// Whether `card` may lie on `below` in a tableau run.
constexpr bool buildsOn(int card, int below)
{
    return rankOf(below) == rankOf(card) + 1 && redCard(below) != redCard(card);
}

// A card number that stands for none where a table of 64 entries is read.
constexpr int noCard = 63;

// Per card: the two cards it may be built on, as a mask and by number
// (noCard for a king), and its predecessor on the foundation (none for an
// ace).
struct CardMasks {
    std::array<std::uint64_t, deck> parents{};
    std::array<std::array<std::uint8_t, 2>, deck> parentCards{};
    std::array<std::uint64_t, deck> predecessor{};
    constexpr CardMasks()
    {
        for (int card = 0; card < deck; ++card) {
            const int rank = rankOf(card);
            if (rank < kingRank)
                for (int s : oppositeSuits(suitOf(card)))
                    parents[static_cast<std::size_t>(card)] |= cardBit(cardId(s, rank + 1));
            if (rank > 1)
                predecessor[static_cast<std::size_t>(card)] = cardBit(card - 1);
            auto& above = parentCards[static_cast<std::size_t>(card)];
            above = {noCard, noCard};
            if (rank < kingRank)
                for (std::size_t k = 0; k < 2; ++k)
                    above[k] =
                        static_cast<std::uint8_t>(cardId(oppositeSuits(suitOf(card))[k], rank + 1));
        }
    }
};
inline constexpr CardMasks cardMasks{};

// The cards that any of `cards` may lie on: one rank higher, of the other
// colour (the red suits are 1 and 2, the black 0 and 3).
constexpr std::uint64_t parentsOf(std::uint64_t cards)
{
    constexpr std::uint64_t suit = cardBit(kingRank) - 1;
    const std::uint64_t red = ((cards >> kingRank) | (cards >> (2 * kingRank))) & suit;
    const std::uint64_t black = (cards | (cards >> (3 * kingRank))) & suit;
    const std::uint64_t onBlack = (red << 1) & suit;
    const std::uint64_t onRed = (black << 1) & suit;
    return onBlack | onBlack << (3 * kingRank) | onRed << kingRank | onRed << (2 * kingRank);
}

inline constexpr std::uint64_t kingCards = cardBit(kingRank - 1) | cardBit(2 * kingRank - 1) |
                                           cardBit(3 * kingRank - 1) | cardBit(4 * kingRank - 1);

// The cards that may lie on any of `cards`: one rank lower, of the other
// colour.
constexpr std::uint64_t childrenOf(std::uint64_t cards)
{
    constexpr std::uint64_t suit = cardBit(kingRank) - 1;
    const std::uint64_t red = ((cards >> kingRank) | (cards >> (2 * kingRank))) & suit;
    const std::uint64_t black = (cards | (cards >> (3 * kingRank))) & suit;
    const std::uint64_t onBlack = red >> 1;
    const std::uint64_t onRed = black >> 1;
    return onBlack | onBlack << (3 * kingRank) | onRed << kingRank | onRed << (2 * kingRank);
}

// The cards of rank `rank` and below, of every suit.
constexpr std::uint64_t ranksUpTo(int rank)
{
    return (cardBit(rank) - 1) *
           (1 | cardBit(kingRank) | cardBit(2 * kingRank) | cardBit(3 * kingRank));
}

// The next higher card of each of `cards`' suits.
constexpr std::uint64_t higherInSuit(std::uint64_t cards)
{
    constexpr std::uint64_t aces =
        cardBit(0) | cardBit(kingRank) | cardBit(2 * kingRank) | cardBit(3 * kingRank);
    return (cards << 1) & ~aces & (cardBit(deck) - 1);
}

// The masks above and the parents by number, card by card against the
// table of parents.
constexpr bool masksAgree()
{
    for (int card = 0; card < deck; ++card) {
        const auto c = static_cast<std::size_t>(card);
        std::uint64_t children = 0;
        for (int other = 0; other < deck; ++other)
            if ((cardMasks.parents[static_cast<std::size_t>(other)] & cardBit(card)) != 0)
                children |= cardBit(other);
        const std::uint64_t higher = rankOf(card) < kingRank ? cardBit(card + 1) : 0;
        std::uint64_t listed = 0;  // the parents by number
        for (const int parent : cardMasks.parentCards[c])
            listed |= parent == noCard ? 0 : cardBit(parent);
        if (parentsOf(cardBit(card)) != cardMasks.parents[c] ||
            childrenOf(cardBit(card)) != children || higherInSuit(cardBit(card)) != higher ||
            listed != cardMasks.parents[c])
            return false;
    }
    return true;
}
static_assert(masksAgree());

// Whether a card c of this suit and rank r, on its foundation or about to go
// there, is one that no play can ever need in the tableau: when the cards of
// the other colour are up to r - 2 and those of its sister suit (the same
// colour) up to r - 3. Let K be c, the lower cards of its suit, the other
// colour's cards up to r - 2 and the sister suit's up to r - 3, all on the
// foundations (c perhaps just going up). What may be built on a K card is a
// K card again, but for the other colour's two cards of rank r - 1 (the x),
// which may go on c. Take any winning play and change it so that K cards
// never move: their own moves are dropped; where the play puts an x on c,
// the x goes up instead (its predecessor, r - 2, is in K), and with it the
// only other card that may have lain on the x and is not in K, the sister
// suit's r - 2 (the y; its predecessor r - 3 is in K), which goes up first.
// From then on that x and y stay up too: what may be built on them is in K
// or is that y. Every other move stays legal: no other card ever lies on a
// card that stays up, each column only lacks cards at the top of its runs,
// and what the cards that stay up covered is only uncovered sooner. So a
// winning play exists in which c goes up now and never comes down. (An ace
// or a two always qualifies.) With more than one card per draw a talon card
// is not played so (see playSafeMoves): taking it out changes which cards
// later draws show.
inline bool neverNeeded(const std::array<int, suitCount>& foundation, int suit, int rank)
{
    const auto [first, second] = oppositeSuits(suit);
    return foundation[static_cast<std::size_t>(first)] >= rank - 2 &&
           foundation[static_cast<std::size_t>(second)] >= rank - 2 &&
           foundation[static_cast<std::size_t>(sisterSuit(suit))] >= rank - 3;
}

struct Column {
    std::array<std::uint8_t, deck> cards{};  // bottom first, as in the game
    int size = 0;
    // The cards below the movable run: face-down cards, or face-up ones that
    // do not continue the run. Always a prefix of the column as the analysis
    // found it, since nothing is ever put below a run.
    int hidden = 0;
    // The cards of the movable run, kept up to date by every move so that
    // move generation need not gather them again at each position.
    std::uint64_t run = 0;

    int top() const { return cards[static_cast<std::size_t>(size - 1)]; }
    int at(int i) const { return cards[static_cast<std::size_t>(i)]; }
};

enum class Kind : std::uint8_t {
    columnToColumn,
    columnToFoundation,
    talonToColumn,
    talonToFoundation,
    foundationToColumn,
};

// A move of the search. A talon move takes the card that lies on top of the
// waste once the waste holds `from` of the talon's cards. Foundations go by
// the card's suit.
struct Move {
    Kind kind = Kind::columnToColumn;
    std::uint8_t card = 0;   // the lowest card that moves
    std::uint8_t from = 0;   // source column, or the waste size for a talon move
    std::uint8_t to = 0;     // destination column
    std::uint8_t index = 0;  // where the moving cards start in their column
    std::uint8_t draws = 0;  // a talon move: draws before the card is on top
    std::uint8_t turns = 0;  // a talon move: 1 if those draws turn the waste over
    // Kept for taking the move back.
    std::uint8_t oldWaste = 0;
    std::uint8_t oldHidden = 0;
    std::int16_t priority = 0;  // the search tries higher first

    bool toColumn() const
    {
        return kind == Kind::columnToColumn || kind == Kind::talonToColumn ||
               kind == Kind::foundationToColumn;
    }
    bool fromColumn() const
    {
        return kind == Kind::columnToColumn || kind == Kind::columnToFoundation;
    }

    // A move written as two words at once: one stored byte by byte and then
    // copied whole would make the copy wait for those bytes.
    static Move make(Kind kind, int card, int from, int to, int index, int draws, int turns,
                     int priority)
    {
        static_assert(std::endian::native == std::endian::little && sizeof(Move) == 12 &&
                      offsetof(Move, oldHidden) == 8 && offsetof(Move, priority) == 10);
        const std::uint64_t low =
            static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(card) << 8 |
            static_cast<std::uint64_t>(from) << 16 | static_cast<std::uint64_t>(to) << 24 |
            static_cast<std::uint64_t>(index) << 32 | static_cast<std::uint64_t>(draws) << 40 |
            static_cast<std::uint64_t>(turns) << 48;
        const std::uint32_t high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(priority))
                                   << 16;
        Move m;
        std::memcpy(static_cast<void*>(&m), &low, sizeof low);
        std::memcpy(reinterpret_cast<unsigned char*>(&m) + sizeof low, &high, sizeof high);
        return m;
    }
};

// A waste size the draws reach, and how many draws that takes.
struct Reach {
    std::uint8_t waste;
    std::uint8_t draws;
    std::uint8_t turns;  // 1 once the draws have turned the waste over
};

struct Board {
    std::array<Column, columnCount> columns{};
    std::array<int, suitCount> foundation{};  // height per suit
    // The talon in the order draws go round: the waste from the bottom up,
    // then the stock from the top down. Taking the waste's top takes one card
    // out of the order; nothing is ever added.
    std::array<std::uint8_t, deck> talon{};
    int talonSize = 0;
    // The talon's cards as bits, kept up to date as cards leave and return,
    // for the look-ahead and the safe moves to test at once.
    std::uint64_t talonCards = 0;
    // Each talon card's place in the talon as loaded, and the places whose
    // cards are still there: as cards only leave the order and come back
    // to it, a card lies behind as many cards as there are places held
    // before its own.
    std::array<std::uint8_t, deck> talonPlace{};
    std::uint64_t placesHeld = 0;
    int wasteSize = 0;  // how many of the talon's cards lie on the waste
    int drawCount = 1;
    // Turnovers of the waste so far, counted only where a search limits
    // them; the key then holds them and the exact waste size.
    int turnovers = 0;
    bool countsTurnovers = false;
    // Column j holds at most j cards below its run, as in every position of
    // a dealt game (cards are only ever uncovered): the key's columns then
    // take fewer bits (see keyOf). Set where the board is loaded, for all
    // the positions played from it.
    bool narrowKey = false;
    // Cards that were face up when the analysis began: only in a state built
    // by hand can such a card lie below the run, and when it is uncovered it
    // may continue the run.
    std::uint64_t shownAtStart = 0;

    const Column& column(int c) const { return columns[static_cast<std::size_t>(c)]; }
    Column& column(int c) { return columns[static_cast<std::size_t>(c)]; }
    int& height(int card) { return foundation[static_cast<std::size_t>(suitOf(card))]; }
    int height(int card) const { return foundation[static_cast<std::size_t>(suitOf(card))]; }

    int cardsUp() const { return foundation[0] + foundation[1] + foundation[2] + foundation[3]; }
    bool won() const { return cardsUp() == deck; }
    bool goesUp(int card) const { return height(card) == rankOf(card) - 1; }
    // The cards that go up next, one a suit (none where the king is up).
    std::uint64_t nextUp() const
    {
        std::uint64_t next = 0;
        for (int s = 0; s < suitCount; ++s) {
            const int h = foundation[static_cast<std::size_t>(s)];
            next |= h < kingRank ? cardBit(cardId(s, h + 1)) : 0;
        }
        return next;
    }

    // The waste sizes the draws reach from now on, each once, the nearest
    // first: this pass to the end, then round again after the waste is
    // turned over, until the draws come back to a waste size seen.
    int reachable(std::array<Reach, deck>& out) const
    {
        const int n = talonSize;
        if (n == 0)
            return 0;
        int count = 0;
        std::uint64_t seen = 0;
        int draws = 0;
        std::uint8_t turns = 0;
        for (int w = wasteSize; (seen >> w & 1) == 0; ++draws) {
            seen |= std::uint64_t{1} << w;
            if (w > 0)
                out[static_cast<std::size_t>(count++)] = {static_cast<std::uint8_t>(w),
                                                          static_cast<std::uint8_t>(draws), turns};
            turns |= w == n ? 1 : 0;
            w = w == n ? 0 : std::min(w + drawCount, n);
        }
        return count;
    }

    // With one card per draw: of those, the ones where a card of `cards`
    // lies on top, in the same order. Every talon card is reached, the
    // waste sizes in turn from the present one round to the one before it,
    // so each wanted card's waste size comes from its place, and the draws
    // to it order them.
    int reachable(std::array<Reach, deck>& out, std::uint64_t cards) const
    {
        const int n = talonSize;
        const int w0 = wasteSize;
        int count = 0;
        for (std::uint64_t wanted = cards & talonCards; wanted != 0; wanted &= wanted - 1) {
            const std::uint64_t place =
                cardBit(talonPlace[static_cast<std::size_t>(std::countr_zero(wanted))]);
            const int w = bitCount(placesHeld & (place - 1)) + 1;
            // Below the present size the waste has been turned over (one
            // draw more) and drawn up again from nothing.
            const bool turned = w < w0;
            const Reach r{static_cast<std::uint8_t>(w),
                          static_cast<std::uint8_t>(turned ? n - w0 + 1 + w : w - w0),
                          static_cast<std::uint8_t>(turned ? 1 : 0)};
            int k = count++;
            for (; k > 0 && out[static_cast<std::size_t>(k - 1)].draws > r.draws; --k)
                out[static_cast<std::size_t>(k)] = out[static_cast<std::size_t>(k - 1)];
            out[static_cast<std::size_t>(k)] = r;
        }
        return count;
    }

    void apply(Move& m)
    {
        switch (m.kind) {
        case Kind::columnToColumn: {
            // The moving cards are a run's, from the card up: its cards of
            // that rank and below.
            Column& source = column(m.from);
            Column& target = column(m.to);
            const int k = source.size - m.index;
            const std::uint64_t moved = source.run & ranksUpTo(rankOf(m.card));
            moveCards(source, m.index, target, k);
            target.size += k;
            target.run |= moved;
            source.size = m.index;
            source.run &= ~moved;
            m.oldHidden = static_cast<std::uint8_t>(source.hidden);
            uncover(source);
            break;
        }
        case Kind::columnToFoundation: {
            Column& source = column(m.from);
            --source.size;
            source.run &= ~cardBit(m.card);
            ++height(m.card);
            m.oldHidden = static_cast<std::uint8_t>(source.hidden);
            uncover(source);
            break;
        }
        case Kind::talonToColumn:
            m.oldWaste = static_cast<std::uint8_t>(wasteSize);
            takeFromTalon(m.from);
            push(column(m.to), m.card);
            column(m.to).run |= cardBit(m.card);
            turnovers += m.turns;
            break;
        case Kind::talonToFoundation:
            m.oldWaste = static_cast<std::uint8_t>(wasteSize);
            takeFromTalon(m.from);
            ++height(m.card);
            turnovers += m.turns;
            break;
        case Kind::foundationToColumn:
            --height(m.card);
            push(column(m.to), m.card);
            column(m.to).run |= cardBit(m.card);
            break;
        }
    }

    // Takes back the last move applied.
    void undo(const Move& m)
    {
        switch (m.kind) {
        case Kind::columnToColumn: {
            Column& source = column(m.from);
            Column& target = column(m.to);
            // A card turned over means the moved cards were all the run.
            if (source.hidden != m.oldHidden)
                source.run = 0;
            source.hidden = m.oldHidden;
            // The run moved lies on top, one card a rank from the card up.
            const int k = rankOf(m.card) - rankOf(target.top()) + 1;
            const std::uint64_t moved = target.run & ranksUpTo(rankOf(m.card));
            moveCards(target, target.size - k, source, k);
            source.size += k;
            source.run |= moved;
            target.size -= k;
            target.run &= ~moved;
            break;
        }
        case Kind::columnToFoundation: {
            Column& source = column(m.from);
            if (source.hidden != m.oldHidden)
                source.run = 0;
            source.hidden = m.oldHidden;
            push(source, m.card);
            source.run |= cardBit(m.card);
            --height(m.card);
            break;
        }
        case Kind::talonToColumn:
            --column(m.to).size;
            column(m.to).run &= ~cardBit(m.card);
            putBackInTalon(m);
            turnovers -= m.turns;
            break;
        case Kind::talonToFoundation:
            --height(m.card);
            putBackInTalon(m);
            turnovers -= m.turns;
            break;
        case Kind::foundationToColumn:
            --column(m.to).size;
            column(m.to).run &= ~cardBit(m.card);
            ++height(m.card);
            break;
        }
    }

    // The cards of the column from `first` to its top.
    static std::uint64_t cardsOf(const Column& c, int first)
    {
        std::uint64_t cards = 0;
        for (int i = first; i < c.size; ++i)
            cards |= cardBit(c.at(i));
        return cards;
    }

private:
    // Copies the k cards of a run from `at` in `from` onto `to`. A run holds
    // 13 cards at most: where both columns have room, all 16 bytes from
    // there are copied at once (what lands beyond the top is never read).
    static void moveCards(const Column& from, int at, Column& to, int k)
    {
        constexpr int word = 16;
        if (at + word <= deck && to.size + word <= deck)
            std::memcpy(&to.cards[static_cast<std::size_t>(to.size)],
                        &from.cards[static_cast<std::size_t>(at)], word);
        else
            std::copy_n(from.cards.begin() + at, k, to.cards.begin() + to.size);
    }

    static void push(Column& c, int card)
    {
        c.cards[static_cast<std::size_t>(c.size++)] = static_cast<std::uint8_t>(card);
    }

    // After cards left the column: a covered card on top is turned over and
    // becomes the run, with the face-up cards below it that continue it.
    void uncover(Column& c) const
    {
        if (c.size != c.hidden || c.hidden == 0)
            return;
        --c.hidden;
        while (c.hidden > 0 && (shownAtStart & cardBit(c.at(c.hidden - 1))) != 0 &&
               buildsOn(c.at(c.hidden), c.at(c.hidden - 1)))
            --c.hidden;
        c.run = cardsOf(c, c.hidden);
    }

    void takeFromTalon(int waste)
    {
        const int card = talon[static_cast<std::size_t>(waste - 1)];
        talonCards &= ~cardBit(card);
        placesHeld &= ~cardBit(talonPlace[static_cast<std::size_t>(card)]);
        std::copy(talon.begin() + waste, talon.begin() + talonSize, talon.begin() + waste - 1);
        --talonSize;
        wasteSize = waste - 1;
    }

    void putBackInTalon(const Move& m)
    {
        std::copy_backward(talon.begin() + m.from - 1, talon.begin() + talonSize,
                           talon.begin() + talonSize + 1);
        talon[static_cast<std::size_t>(m.from - 1)] = m.card;
        talonCards |= cardBit(m.card);
        placesHeld |= cardBit(talonPlace[m.card]);
        ++talonSize;
        wasteSize = m.oldWaste;
    }
};

enum class Load { ready, lost, unsupported };

// Copies the game's state onto the board (Load.cpp): `lost` when it can
// plainly never be won, `unsupported` when it is no position of the rules.
Load load(const Game& game, Board& b);

}  // namespace sol::analysis
