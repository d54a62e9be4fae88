// The search: a depth-first walk over canonical positions in passes of
// growing work, proving lost the components it leaves (see Search::pass).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "AnalyseBoard.h"
#include "ForUse.h"
#include "Key.h"
#include "LookAhead.h"
#include "LostStore.h"
#include "Mapped.h"
#include "PositionTable.h"
#include "Solitaire.h"

namespace sol::analysis {

// The work limit of the first pass, how much each pass may do more than the
// one before, and the spread of the random part of later passes' move
// priorities (the classes of generate() lie 100 and more apart). Many short
// passes beat few long ones; tuned on random deals of both draw counts.
constexpr double firstPassWork = 200;
constexpr double passGrowth = 1.1;
constexpr int orderNoise = 600;
// Where a pass may enter this many positions, the search drawn one card at
// a time joins in (see solve): most answers come sooner. Asked of one
// position, it may enter this many: most proofs there are shorter, and a
// longer look costs more than it finds.
constexpr double relaxedFrom = 5000;
constexpr std::uint64_t oneByOneWork = 100;
// Its own passes from the start begin sooner, each with twice the work of
// the pass before it: a deal lost drawn one by one is proved so in far
// fewer positions than with three cards per draw, and that search is the
// cheaper one per position as well.
constexpr double relaxedStartFrom = 2000;
constexpr double relaxedStartWork = 2;
// The look ahead's credit at the start, and what a position it finds lost
// earns (see Search::lookAheadFindsLost). On the 3,120 positions of
// analysis_compare, where it found anything at all it found the first
// within 27,000 looks, mostly within 4,000.
constexpr double lookAheadCredit = 16384;
constexpr double lookAheadEarns = 64;
// From this pass on, a pass runs without a work limit (by then the limit
// would be past any budget anyway).
constexpr int lastPass = 126;

// A share of questions that must pay for themselves: each one asked spends a
// credit and each one that pays earns `earns`, up to `most`. Once the credit
// is spent, only one question in 1 / `trickle` is asked (each left out gives
// that much back), until questions pay again.
struct Credit {
    double left;
    double earns;
    double most;
    double trickle;

    bool mayAsk()
    {
        if (left < 1) {
            left += trickle;
            return false;
        }
        left -= 1;
        return true;
    }
    void paid() { left = std::min(left + earns, most); }
};

class Search {
public:
    // `lost`, if any, holds positions of this game proven lost before; the
    // search takes them as proven, and offers back its own (keptProofs).
    // `turnoverLimit`, unless negative, is how often the waste may be
    // turned over: a search for a line of few turnovers, not for a verdict
    // (the reductions below assume draws are free).
    Search(const Board& board, const Budget& budget, LostStore* lost, int turnoverLimit = -1)
        : board_(board), start_(board), budget_(budget), table_(board.narrowKey), lost_(lost),
          turnoverLimit_(turnoverLimit)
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
        startKey_ = keyOf(board_);
        const auto root = table_.insert(startKey_, budget_.positions);
        if (root.entry == PositionTable::none)
            return Verdict::unknown;  // a budget of nothing
        if (root.added && provenBefore(keyOf(board_)))
            table_.state(root.entry) = deadState;
        if (dead(root.entry))
            return Verdict::lost;
        if (won(root.entry))
            return Verdict::winnable;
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
            if (!waitsForUse(move, talonWaits()))
                playSafeMoves();
            const bool quiet = autos_.size() == autoBegin;
            if (board_.won()) {
                if (verdictOnly_) {
                    rememberWon();
                    return Verdict::winnable;
                }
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
                // Frames are built where they are kept: a copy of one whose
                // fields were just written would wait for them.
                const std::size_t parentAt = frames_.size() - 1;
                Frame& child = frames_.emplace_back();
                const Frame& parent = frames_[parentAt];
                child.move = move;
                child.autoBegin = autoBegin;
                child.autoEnd = static_cast<std::uint32_t>(autos_.size());
                child.movesBegin = child.next = static_cast<std::uint32_t>(moves_.size());
                child.entry = PositionTable::none;
                child.order = parent.order;
                child.low = parent.order;
                child.blocks = parent.blocks || mayBlock(move);
                child.owed = parent.owed.owedBy(move, talonWaits());
                child.movesEnd = generate(child.owed);
                continue;
            }
            const PositionKey key = keyOf(board_);
            const auto found = table_.insert(key, budget_.positions);
            if (found.entry == PositionTable::none) {
                takeBack(move, autoBegin);
                return Verdict::unknown;
            }
            if (!found.added && won(found.entry)) {
                rememberWon();
                return Verdict::winnable;
            }
            if (!found.added && (dead(found.entry) || seenInPass(found.entry))) {
                reached(found.entry);
                takeBack(move, autoBegin);
                continue;
            }
            if (found.added &&
                (((mayBlock(move) || frames_.back().blocks) && lookAheadFindsLost()) ||
                 provenBefore(key))) {
                table_.state(found.entry) = deadState;
                takeBack(move, autoBegin);
                continue;
            }
            if (found.added && work >= relaxedFrom && lostDrawnOneByOne()) {
                table_.state(found.entry) = deadState;
                takeBack(move, autoBegin);
                continue;
            }
            if (++searched > work || nextOrder_ == maxOrder) {
                takeBack(move, autoBegin);
                return Verdict::unknown;
            }
            Recent recent;
            if (quiet && !upward(move)) {
                recent.card = move.card;
                if (move.fromColumn() && board_.column(move.from).hidden != move.oldHidden)
                    recent.turnedColumn = move.from;
            }
            const std::uint32_t parentOrder = frames_.back().order;
            Frame& child = frames_.emplace_back();
            child.move = move;
            child.autoBegin = autoBegin;
            child.autoEnd = static_cast<std::uint32_t>(autos_.size());
            child.movesBegin = child.next = static_cast<std::uint32_t>(moves_.size());
            enter(child, found.entry);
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

    // A pass from another start, for a search that answers for many
    // positions: what it proved lost stays proved for the next.
    Verdict passFrom(const Board& start, std::uint64_t seed, std::uint64_t work)
    {
        start_ = start;
        return pass(seed, work);
    }

    // `oneByOne` searches the positions of this three-card search drawn one
    // card at a time: a position lost so is lost here (see solve). It is
    // asked at each new position once the passes are long.
    void askDrawnOneByOne(Search* oneByOne) { oneByOne_ = oneByOne; }

    // A search asked for verdicts only, never for a line: it remembers the
    // positions it has seen won, and a later pass that reaches one is won
    // at once (everything on the way there reaches the win too).
    void verdictOnly() { verdictOnly_ = true; }

    // How many positions the table may hold from now on.
    void limit(std::uint64_t positions) { budget_.positions = positions; }

    // The start was proven lost by other means: it heads the proofs kept.
    void provenLost() { startLost_ = true; }

    // The positions proven lost whose proofs took the most work, most first:
    // the ones worth keeping for the next analysis.
    std::vector<PositionKey> keptProofs()
    {
        std::sort(proofs_.begin(), proofs_.end(), [](const Proof& a, const Proof& b) {
            return a.work != b.work ? a.work > b.work : a.entry < b.entry;
        });
        std::vector<PositionKey> keys;
        keys.reserve(proofs_.size() + 1);
        if (startLost_)
            keys.push_back(startKey_);
        for (const Proof& p : proofs_)
            keys.push_back(table_.key(p.entry));
        return keys;
    }
    const std::vector<Move>& line() const { return line_; }

private:
    static constexpr std::uint32_t pollInterval = 1024;
    // An entry's state: 0 never entered, deadState proven lost, wonState
    // seen won (verdictOnly), else the order in which the search last
    // entered it, counted on through all passes (so a pass knows its own by
    // the number).
    static constexpr std::uint32_t deadState = 0xffffffffu;
    static constexpr std::uint32_t wonState = deadState - 1;
    static constexpr std::uint32_t maxOrder = wonState - 1;

    // What can end a chain of moves that wait for their use (see chainEnds).
    struct ChainEnds {
        std::uint64_t completes = 0;  // cards worth putting down
        bool kingComes = false;       // whether a column is worth emptying
    };

    struct Frame {
        // Each member from its own initialiser: value-initialised, a frame
        // would first be cleared whole, with a slow string store.
        Frame() {}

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
        // What can end a chain of moves that wait for their use from here,
        // once asked (see chainEnds): frames of such moves keep the one of
        // the position the chain began at.
        ChainEnds chain;
        bool chainKnown = false;
    };

    // After a card went up it may come down anywhere at once: moved there
    // directly it would have gone up at once from there (see
    // playSafeMoves), so no other move reaches the position it makes.
    static bool upward(const Move& m)
    {
        return m.kind == Kind::columnToFoundation || m.kind == Kind::talonToFoundation;
    }

    // Whether the position on the board is lost drawn one card at a time,
    // as far as a short pass of the one-card search shows (a pass that
    // stops short, or finds a win, leaves it open here).
    bool lostDrawnOneByOne()
    {
        // Where most positions are not lost so (the order of the talon's
        // cards matters to them), the questions only cost. Each proof earns
        // two credits: while fewer than half are proved the credit runs
        // out, and then only one position in sixteen is asked, until the
        // proofs come back.
        if (oneByOne_ == nullptr || !oneByOneCredit_.mayAsk())
            return false;
        Board one = board_;
        one.drawCount = 1;
        if (oneByOne_->passFrom(one, 0, oneByOneWork) != Verdict::lost)
            return false;
        oneByOneCredit_.paid();
        return true;
    }

    // Whether the look ahead proves the position on the board lost. On a
    // deal where it finds something it does so from early on and often (in
    // one of ten to one of two positions asked), but on some of the longest
    // searches it never does, and there it costs a tenth of the time. So
    // each position found lost earns lookAheadEarns credits: where fewer
    // than one in that many are found, the credit runs out, and then only
    // one position in lookAheadEarns is looked at, until the finds come
    // back.
    bool lookAheadFindsLost()
    {
        if (!lookAheadCredit_.mayAsk() || !hopeless(board_))
            return false;
        lookAheadCredit_.paid();
        return true;
    }

    bool talonWaits() const { return board_.drawCount == 1 && !limited(); }

    bool dead(std::uint64_t entry) const { return table_.state(entry) == deadState; }
    bool won(std::uint64_t entry) const { return table_.state(entry) == wonState; }

    // The pass has reached a win: every position on its path reaches it.
    void rememberWon()
    {
        for (const Frame& frame : frames_)
            if (frame.entry != PositionTable::none)
                table_.state(frame.entry) = wonState;
    }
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

    // Move generation (Generate.cpp): the safe moves played at once, the
    // candidates of a position, and the orders of the passes.
    void playSafeMoves();
    ChainEnds chainEnds() const;
    std::uint32_t generate(const Recent& recent);
    int walkPriority(const Move& m) const;
    int noise(const Move& m) const;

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
    Search* oneByOne_ = nullptr;
    // Questions to oneByOne_ (see lostDrawnOneByOne) and looks ahead (see
    // lookAheadFindsLost).
    Credit oneByOneCredit_{256, 2, 1024, 1.0 / 16};
    Credit lookAheadCredit_{lookAheadCredit, lookAheadEarns, lookAheadCredit, 1 / lookAheadEarns};
    PositionKey startKey_{};  // the start's key, once a pass has begun
    bool startLost_ = false;
    bool verdictOnly_ = false;
};

// Runs the passes from `board` (loaded from `game`) and gives the verdict,
// with a winning line replayed by the rules and rid of its detours.
// `turnoverLimit`, unless negative, limits the turnovers of the waste.
Analysis solve(const Game& game, const Board& board, const Budget& budget, LostStore* lost,
               int turnoverLimit);

}  // namespace sol::analysis
