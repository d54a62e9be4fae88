// The solver: a greedy walk that commits, in every position, to the first
// candidate step (in a fixed order of preference) that leads to a position
// not seen before, until the game is won, nothing new can be reached, or the
// step limit is hit. The order of the candidates decides which certificate
// comes out, and so which deals the dealer accepts.
//
// The walk plays on a compact table. A trial only works out the links of the
// position it would reach (Links.h) and asks the visited set; the table
// itself moves only when a step is kept. Since a rejected trial leaves
// everything as it was, trying the candidates as they are generated visits
// them in exactly the order of the full list.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PositionSet.h"
#include "Solitaire.h"
#include "Table.h"

namespace sol {

std::string Game::position(const State& state)
{
    std::string key;
    for (const Pile& pile : state.piles) {
        for (const Card& c : pile)
            key += static_cast<char>(26 * c.suit + 2 * c.rank - 1 + (c.up ? 1 : 0));
        key += '\0';
    }
    return key;
}

namespace {

// Sources of cards in the order they are offered: the waste, then the
// columns left to right. Foundations are never a source in the walk.
constexpr std::array<int, 8> sources = {1, 6, 7, 8, 9, 10, 11, 12};

class Walk {
public:
    Walk(const Table& table, int drawCount, bool foundationsOnly, PositionSet& seen,
         std::vector<Game::Step>& path)
        : t_(table), drawCount_(drawCount), foundationsOnly_(foundationsOnly), seen_(seen),
          path_(path)
    {
        topCode_.fill(-1);
        for (int p = 6; p <= 12; ++p) {
            findRun(p);
            findColumnTop(p);
        }
        findMovable();
        findFoundationTargets();
    }

    bool run()
    {
        seen_.clear();
        linksOf(t_, links_, hash_);
        seen_.insert(hash_, links_);
        // A win on the last allowed step still counts.
        for (int steps = 0; steps < maxSteps && !t_.won(); ++steps)
            if (!step())
                break;
        return t_.won();
    }

private:
    // Plays the first candidate that reaches an unseen position. A rejected
    // trial changes nothing, so what is worked out from the position at the
    // start of a phase stays valid for all of its trials.
    bool step()
    {
        if (foundationMoves())
            return true;
        if (!foundationsOnly_ && tableauMoves())
            return true;
        if (t_.size[0] > 0 || t_.size[1] > 0)
            return tryDraw();
        return false;
    }

    // Waste first, then the columns left to right; for each the foundations
    // left to right, so an ace takes the leftmost empty one.
    bool foundationMoves()
    {
        for (unsigned ready = foundationSources_; ready != 0; ready &= ready - 1) {
            const int p = std::countr_zero(ready);
            for (unsigned targets = foundationsFor_[t_.top(p)]; targets != 0;
                 targets &= targets - 1)
                if (tryMove(p, t_.size[p] - 1, std::countr_zero(targets)))
                    return true;
        }
        return false;
    }

    // Keeps bit p of foundationSources_: whether pile p's top card goes to
    // some foundation.
    void findFoundationSource(int p)
    {
        const bool ready = t_.size[p] > 0 && foundationsFor_[t_.top(p)] != 0;
        foundationSources_ = (foundationSources_ & ~(1u << p)) | (ready ? 1u << p : 0u);
    }

    // For every key byte, the foundations (bit d) that take it: a non-empty
    // foundation the next rank of its suit face up (none above a king), an
    // empty one any face-up ace. Changes only when a foundation does.
    void findFoundationTargets()
    {
        foundationsFor_.fill(0);
        for (int d = 2; d <= 5; ++d) {
            if (t_.size[d] == 0) {
                for (int suit = 0; suit < 4; ++suit)
                    foundationsFor_[cardByte(suit, 1, true)] |= static_cast<std::uint8_t>(1u << d);
                continue;
            }
            const CardByte f = t_.top(d);
            if (byteCodes.rank[f] != 13)
                foundationsFor_[(faceUp(f) ? f - 1 : f) + 3] |= static_cast<std::uint8_t>(1u << d);
        }
        for (int p : sources)
            findFoundationSource(p);
    }

    // Column d's part in onto_, empty_ and taken_: for every tableau code, the
    // columns (bit d - 6) whose face-up top takes a card wanting it; the empty
    // columns; and which codes some column takes, with kingBit when a column
    // is empty. Found again for the columns a committed move changes.
    void findColumnTop(int d)
    {
        const unsigned bit = columnBit(d);
        if (topCode_[d] >= 0) {
            auto& onto = onto_[static_cast<std::size_t>(topCode_[d])];
            onto = static_cast<std::uint8_t>(onto & ~bit);
            if (onto == 0)
                taken_ &= ~(1u << topCode_[d]);
        }
        topCode_[d] = -1;
        empty_ &= ~bit;
        if (t_.size[d] == 0) {
            empty_ |= bit;
        } else if (faceUp(t_.top(d))) {
            const int code = byteCodes.standing[t_.top(d)];
            topCode_[d] = code;
            onto_[static_cast<std::size_t>(code)] |= static_cast<std::uint8_t>(bit);
            taken_ |= 1u << code;
        }
        taken_ = empty_ != 0 ? taken_ | kingBit : taken_ & ~kingBit;
    }

    // The columns with a run card that goes somewhere.
    void findMovable()
    {
        movable_ = 0;
        for (int p = 6; p <= 12; ++p)
            if ((runWants_[p] & taken_) != 0)
                movable_ |= columnBit(p);
    }

    // Two passes: first the moves that uncover a face-down card, then the
    // rest; within a pass waste first, columns left to right, and in a
    // column the longest run first.
    bool tableauMoves()
    {
        // Columns without a run card that goes anywhere offer nothing.
        for (unsigned cols = movable_ & revealing_; cols != 0; cols &= cols - 1) {
            const int p = 6 + std::countr_zero(cols);
            if (toColumns(p, runStart_[p]))
                return true;
        }

        if (t_.size[1] > 0 && faceUp(t_.top(1)) && toColumns(1, t_.size[1] - 1))
            return true;
        for (unsigned cols = movable_; cols != 0; cols &= cols - 1) {
            const int p = 6 + std::countr_zero(cols);
            const int start = runStart_[p];
            const CardByte bottom = t_.cards[p][start];
            // Only the run's cards that go somewhere; each wants its own
            // code, and a higher code means a higher rank, lower in the run.
            unsigned matches = runWants_[p] & taken_;
            if ((revealing_ & columnBit(p)) != 0)
                matches &= ~((1u << byteCodes.wanted[bottom]) | kingBit);
            while (matches != 0) {
                const int code = 31 - std::countl_zero(matches);
                matches &= ~(1u << code);
                const int i =
                    code == kingCode ? start : start + byteCodes.rank[bottom] - (code / 2 - 1);
                if (toColumns(p, i))
                    return true;
            }
        }
        return false;
    }

    static unsigned columnBit(int d) { return 1u << (d - 6); }

    // Destinations left to right.
    bool toColumns(int p, int i)
    {
        const CardByte c = t_.cards[p][i];
        unsigned targets = onto_[byteCodes.wanted[c]];
        // A king may start an empty column, but a whole column is never
        // moved onto one (that would only swap two columns).
        if (byteCodes.rank[c] == 13 && !(p >= 6 && i == 0))
            targets |= empty_;
        if (p >= 6)
            targets &= ~columnBit(p);
        for (; targets != 0; targets &= targets - 1)
            if (tryMove(p, i, 6 + std::countr_zero(targets)))
                return true;
        return false;
    }

    // The lowest index of the face-up run on top of column p (the cards that
    // may be picked up), or -1 when none may; the codes its cards want (and
    // kingBit for a king that may go to an empty column); whether moving the
    // whole run uncovers a face-down card. Kept for every column and found
    // again only for the columns a committed move changes.
    void findRun(int p)
    {
        const unsigned bit = columnBit(p);
        revealing_ &= ~bit;
        runWants_[p] = 0;
        const int n = t_.size[p];
        if (n == 0 || !faceUp(t_.top(p))) {
            runStart_[p] = -1;
            return;
        }
        int i = n - 1;
        unsigned wants = 1u << byteCodes.wanted[t_.cards[p][i]];
        while (i > 0 && faceUp(t_.cards[p][i - 1]) &&
               byteCodes.standing[t_.cards[p][i - 1]] == byteCodes.wanted[t_.cards[p][i]]) {
            --i;
            wants |= 1u << byteCodes.wanted[t_.cards[p][i]];
        }
        runStart_[p] = i;
        if (i > 0 && byteCodes.rank[t_.cards[p][i]] == 13)
            wants |= kingBit;
        runWants_[p] = wants;
        if (i > 0 && !faceUp(t_.cards[p][i - 1]))
            revealing_ |= bit;
    }

    // Keeps the move if it reaches an unseen position. The trial changes
    // only the links; the table is moved once the step is kept.
    bool tryMove(int p, int i, int d)
    {
        const CardByte c = t_.cards[p][i];
        const std::size_t moved = static_cast<std::size_t>(cardId(c));
        const std::uint8_t from = links_[moved];
        const auto to = static_cast<std::uint8_t>(
            (t_.size[d] > 0 ? onCard(t_.top(d)) : onBottom(d)) | (from & 1));
        std::uint64_t h = hash_ + linkHash.change(static_cast<int>(moved), from, to);
        links_[moved] = to;
        const bool turn = p >= 6 && i > 0 && !faceUp(t_.cards[p][i - 1]);
        const std::size_t turned = turn ? static_cast<std::size_t>(cardId(t_.cards[p][i - 1])) : 0;
        if (turn) {
            h += linkHash.factor[turned];
            ++links_[turned];
        }
        if (!seen_.insert(h, links_)) {
            links_[moved] = from;
            if (turn)
                --links_[turned];
            return false;
        }
        hash_ = h;
        path_.push_back({p, i, d});

        const int k = t_.size[p] - i;
        t_.copyCards(p, i, d, t_.size[d], k);
        t_.size[d] += k;
        t_.size[p] = i;
        if (turn)
            ++t_.cards[p][i - 1];

        // The moved cards are a run (or the waste's one card), so they keep
        // the destination's run going, or start one on an empty column; the
        // source keeps its run unless the whole run went. In a run the ranks
        // fall upwards, and so do the wanted codes: the moved cards want the
        // codes up to the lowest moved card's.
        const unsigned movedWants =
            p >= 6 ? runWants_[p] & ((2u << byteCodes.wanted[c]) - 1) : 1u << byteCodes.wanted[c];
        if (p >= 6) {
            if (i > runStart_[p])
                runWants_[p] &= ~movedWants;
            else
                findRun(p);
            findColumnTop(p);
        }
        if (d >= 6) {
            if (t_.size[d] == k) {
                runStart_[d] = 0;
                runWants_[d] = movedWants;
            } else {
                runWants_[d] |= movedWants;
            }
            findColumnTop(d);
        }
        if (p >= 6 || d >= 6)
            findMovable();
        if (d <= 5) {
            findFoundationTargets();
        } else {
            findFoundationSource(p);
            findFoundationSource(d);
        }
        return true;
    }

    bool tryDraw()
    {
        auto& stock = t_.cards[0];
        auto& waste = t_.cards[1];
        const int stockSize = t_.size[0];
        const int wasteSize = t_.size[1];
        const Links saved = links_;
        std::uint64_t h = hash_;
        const auto relink = [&](CardByte c, std::uint8_t to) {
            const auto id = static_cast<std::size_t>(cardId(c));
            h += linkHash.change(static_cast<int>(id), links_[id], to);
            links_[id] = to;
        };

        if (stockSize == 0) {
            // Recycle: the waste turned over, face down, its top at the
            // stock's bottom and each card on the one above it before.
            for (int j = 0; j < wasteSize; ++j)
                relink(waste[j], j + 1 < wasteSize ? onCard(waste[j + 1]) : onBottom(0));
        } else {
            // The stock's top card first, each card on the one drawn before.
            CardByte below = wasteSize > 0 ? t_.top(1) : 0;
            for (int j = 0; j < drawnCards(stockSize); ++j) {
                const CardByte c = stock[stockSize - 1 - j];
                relink(c,
                       static_cast<std::uint8_t>((below != 0 ? onCard(below) : onBottom(1)) | 1));
                below = c;
            }
        }

        if (!seen_.insert(h, links_)) {
            links_ = saved;
            return false;
        }
        hash_ = h;
        path_.push_back({0, 0, 0});

        if (stockSize == 0) {
            for (int j = 0; j < wasteSize; ++j) {
                const CardByte c = waste[wasteSize - 1 - j];
                stock[j] = faceUp(c) ? static_cast<CardByte>(c - 1) : c;
            }
            t_.size[0] = wasteSize;
            t_.size[1] = 0;
        } else {
            const int n = drawnCards(stockSize);
            for (int j = 0; j < n; ++j) {
                const CardByte c = stock[stockSize - 1 - j];
                waste[wasteSize + j] = faceUp(c) ? c : static_cast<CardByte>(c + 1);
            }
            t_.size[0] = stockSize - n;
            t_.size[1] = wasteSize + n;
        }
        findFoundationSource(1);
        return true;
    }

    int drawnCards(int stockSize) const
    {
        return drawCount_ < stockSize ? (drawCount_ < 0 ? 0 : drawCount_) : stockSize;
    }

    Table t_;
    int drawCount_;
    bool foundationsOnly_;
    PositionSet& seen_;
    std::vector<Game::Step>& path_;
    // The table's links and their hash, kept with every committed step.
    Links links_{};
    std::uint64_t hash_ = 0;
    // Wanted codes are below 30; this bit stands for a king.
    static constexpr int kingCode = 30;
    static constexpr unsigned kingBit = 1u << kingCode;
    std::array<int, pileCount> runStart_{};
    std::array<int, pileCount> topCode_;  // the top's standing code, or -1
    std::array<unsigned, pileCount> runWants_{};
    unsigned revealing_ = 0;          // columns (bit d - 6)
    unsigned movable_ = 0;            // columns (bit d - 6)
    unsigned taken_ = 0;              // codes, and kingBit
    unsigned foundationSources_ = 0;  // piles (bit p)
    std::array<std::uint8_t, 106> foundationsFor_{};
    std::array<std::uint8_t, ByteCodes::codes> onto_{};
    unsigned empty_ = 0;
};

}  // namespace

// Expects a state made of cards of one deck (suits 0-3, ranks 1-13, at most
// 52 cards in all), as every deal is; any other state gives false with an
// empty path.
bool Game::findSolution(std::vector<Step>& path, bool foundationsOnly) const
{
    path.clear();
    Table table;
    if (!table.load(state))
        return false;

    // One set per thread, reused walk after walk: no allocation per walk.
    // The set lives on the heap: in thread-local storage its tens of
    // kilobytes would be reserved on the stack of every thread the program
    // starts, and SDL's audio thread has only 64 KB.
    thread_local const std::unique_ptr<PositionSet> seen = std::make_unique<PositionSet>();
    path.reserve(maxSteps);
    if (Walk(table, drawCount, foundationsOnly, *seen, path).run())
        return true;
    path.clear();
    return false;
}

}  // namespace sol
