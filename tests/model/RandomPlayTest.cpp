// Random play against the model: long sequences of every rule call with
// arbitrary int arguments, from many deals and both draw counts. After every
// call the table must still hold the 52 cards once each with the face-up
// rules intact, a refused call must change nothing, and every change must be
// undoable back to exactly the position before it, down to the deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Solitaire.h"

namespace {

using sol::Card;
using sol::Game;
using sol::Pile;
using sol::State;

// Pile numbers run from 0 to 12: stock, waste, four foundations at 2-5, seven columns at 6-12. The
// ranges are spelled out here, so these checks do not lean on the model's own classification.
bool isFoundation(int p) { return p >= 2 && p <= 5; }
bool isColumn(int p) { return p >= 6 && p <= 12; }

// Empty when the table is sound, else what is wrong with it.
std::string tableFault(const Game& game)
{
    const State& s = game.state;
    std::ostringstream fault;
    // Indexed directly by rank 1-13, so slot 0 of each row stays unused.
    int seen[4][14] = {};
    int total = 0;
    for (int p = 0; p < 13; ++p) {
        const Pile& pile = s.piles[static_cast<size_t>(p)];
        for (size_t j = 0; j < pile.size(); ++j) {
            const Card& c = pile[j];
            // This test has to come before the counting below, because a suit or rank out of range
            // would write outside `seen`. It is also the one fault that ends the scan at once; the
            // others are collected into one message.
            if (c.suit < 0 || c.suit > 3 || c.rank < 1 || c.rank > 13) {
                fault << "pile " << p << " holds a card " << c.suit << "/" << c.rank;
                return fault.str();
            }
            ++seen[c.suit][c.rank];
            ++total;
            // True for piles 1 to 5, the waste and the foundations. The stock must be face down
            // throughout, and columns may mix both.
            const bool mustBeUp = p != 0 && !isColumn(p);
            if (p == 0 && c.up)
                fault << "face-up card in the stock at " << j << "; ";
            if (mustBeUp && !c.up)
                fault << "face-down card on pile " << p << " at " << j << "; ";
            // Together with the check that the top card is face up, this makes the face-up cards
            // of a column one unbroken stretch at its top end.
            if (isColumn(p) && !c.up && j > 0 && pile[j - 1].up)
                fault << "face-down card above a face-up one in column " << p << "; ";
        }
        if (isColumn(p) && !pile.empty() && !pile.back().up)
            fault << "column " << p << " ends face down; ";
        // Position j must hold rank j + 1 in the suit of the bottom card, so a foundation with
        // three cards reads ace, two, three of one suit.
        if (isFoundation(p))
            for (size_t j = 0; j < pile.size(); ++j)
                if (pile[j].rank != static_cast<int>(j) + 1 || pile[j].suit != pile[0].suit)
                    fault << "foundation " << p << " out of order at " << j << "; ";
        // The face-up part of a column only ever grows by legal runs, so it
        // is always one movable run.
        if (isColumn(p) && !pile.empty()) {
            // Walks down from the top card while the card beneath is face up. For {down, up, up}
            // it starts at 2, steps to 1 and stops there, so the run is asked for from index 1.
            int firstUp = static_cast<int>(pile.size()) - 1;
            while (firstUp > 0 && pile[static_cast<size_t>(firstUp - 1)].up)
                --firstUp;
            if (!game.sequence(p, firstUp))
                fault << "face-up part of column " << p << " is not a run; ";
        }
    }
    // The total alone would miss one card doubled while another is lost, since that still adds up
    // to 52; the count per card below catches it.
    if (total != 52)
        fault << total << " cards on the table; ";
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (seen[suit][rank] != 1)
                fault << "card " << suit << "/" << rank << " seen " << seen[suit][rank]
                      << " times; ";
    if (s.score < 0)
        fault << "score " << s.score << "; ";
    int onFoundations = 0;
    for (int p = 2; p <= 5; ++p)
        onFoundations += static_cast<int>(s.piles[static_cast<size_t>(p)].size());
    // Checked in both directions: a win must not be reported early, nor missed once all 52 cards
    // are up.
    if (game.won() != (onFoundations == 52))
        fault << "won() disagrees with " << onFoundations << " cards on the foundations; ";
    return fault.str();
}

// Arguments: mostly plausible pile and card indices (so that many calls are
// legal), and now and then the extremes of int.
class Arguments {
public:
    // One engine feeds every choice of a game, so the order of the calls on this object is part of
    // what a seed reproduces.
    explicit Arguments(std::uint32_t seed) : random(seed) {}

    int pile()
    {
        // One call in ten asks for an extreme; the rest fall in -1..13, the valid piles plus one
        // invalid neighbour on each side.
        if (chance(10))
            return extreme();
        return uniform(-1, 13);
    }

    int index(const Game& game, int p)
    {
        if (chance(10))
            return extreme();
        // `p` may be any int here, so its range is tested before it indexes the piles. An invalid
        // pile counts as empty, which leaves -1 or 0 to choose from below.
        const int size = p >= 0 && p < 13
                             ? static_cast<int>(game.state.piles[static_cast<size_t>(p)].size())
                             : 0;
        if (chance(50) && size > 0)
            return size - 1;  // the top card: the most common legal source
        // Both ends are inclusive, so the index just below the pile and the one just past its top
        // are drawn as well.
        return uniform(-1, size);
    }

    int extreme()
    {
        static constexpr int values[] = {INT_MIN, INT_MIN + 1, -2, -1,      13,          14,
                                         51,      52,          53, 1 << 16, INT_MAX - 1, INT_MAX};
        // One extreme in five is an arbitrary 32-bit pattern rather than a listed boundary value.
        if (chance(20))
            return static_cast<int>(random());
        return values[uniform(0, static_cast<int>(std::size(values)) - 1)];
    }

    // Inclusive at both ends, and `low` must not exceed `high`. The standard leaves the
    // distribution's algorithm open, so the same seed may play different games with another
    // standard library.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // Of the hundred values 0..99 exactly `percent` lie below the limit, so 0 never succeeds and
    // 100 always does.
    bool chance(int percent) { return uniform(0, 99) < percent; }

    std::mt19937 random;
};

std::vector<std::tuple<int, int, int>> legalMoves(const Game& game)
{
    // Found by asking `canMove` about every card and destination, so the list follows the model's
    // own opinion of what is legal. The stock is skipped as a source.
    std::vector<std::tuple<int, int, int>> moves;
    for (int p = 1; p <= 12; ++p) {
        const int size = static_cast<int>(game.state.piles[static_cast<size_t>(p)].size());
        for (int i = 0; i < size; ++i)
            for (int d = 2; d <= 12; ++d)
                if (game.canMove(p, i, d))
                    moves.emplace_back(p, i, d);
    }
    return moves;
}

int foundationCards(const State& s)
{
    int n = 0;
    for (int p = 2; p <= 5; ++p)
        n += static_cast<int>(s.piles[static_cast<size_t>(p)].size());
    return n;
}

// Summed over all deals of one block. `wins` counts calls that leave the table won, not games won,
// so a table that stays won is counted again on each call.
struct Totals {
    long calls = 0;
    long changes = 0;
    long wins = 0;
};

// Plays one deal at random; `expected` is our own record of the position
// before each change, which every undo must bring back exactly.
void playRandomly(unsigned seed, int drawCount, int calls, Totals& totals)
{
    Game game;
    game.drawCount = drawCount;
    // A third of the deals skip the random shuffles and take the deal
    // constructed backwards from the won position, which play otherwise
    // meets only when 64 shuffles fail.
    game.deal(seed, seed % 3 == 0 ? 0 : 64);
    // Kept for the comparison after everything has been undone. The solution is copied too, since
    // it is both replayed below and checked for staying untouched after each call.
    const State dealt = game.state;
    const std::vector<Game::Step> solution = game.solution;
    // A failed ASSERT only leaves this function, so the caller has to look for a fatal failure
    // before it plays the next deal.
    ASSERT_EQ(tableFault(game), "") << "seed " << seed << " as dealt";
    ASSERT_FALSE(dealt.started);
    ASSERT_EQ(dealt.score, 0);
    ASSERT_TRUE(game.history.empty());

    // The unsigned product wraps harmlessly, and adding the draw count gives the same deal a
    // different random sequence for each draw count.
    Arguments args(seed * 2654435761u + static_cast<unsigned>(drawCount));
    // Works as a stack alongside `game.history`: a change pushes the position before it, and an
    // undo must return the last entry and pops it.
    std::vector<State> expected;

    // Part of the games first follow their winning line some way (all of
    // it now and then), so random play also reaches late and won positions
    // that random moves alone hardly ever find.
    size_t prefix = 0;
    // Of the 60 percent that follow the line, 30 percent follow it to the end, which makes 18
    // percent of all games. The others stop at a random step, possibly before the first.
    if (args.chance(60))
        prefix = args.chance(30)
                     ? solution.size()
                     : static_cast<size_t>(args.uniform(0, static_cast<int>(solution.size())));

    for (int call = 0; call < calls; ++call) {
        const State before = game.state;
        const size_t historyBefore = game.history.size();
        std::ostringstream what;
        bool changedGame = false;
        bool result = false;

        // The call number doubles as the index into the solution. That works because nothing else
        // is played until the prefix is used up, so step n always meets the position it was
        // recorded for.
        if (static_cast<size_t>(call) < prefix) {
            const Game::Step& step = solution[static_cast<size_t>(call)];
            // Source 0 marks a draw, as the stock is never the source of a move.
            if (step.source == 0) {
                what << "draw (winning line)";
                game.draw();
                changedGame = true;
            } else {
                what << "move " << step.source << "," << step.index << "," << step.destination
                     << " (winning line)";
                result = game.move(step.source, step.index, step.destination);
                ASSERT_TRUE(result)
                    << "seed " << seed << " draw " << drawCount << ": " << what.str();
                changedGame = true;
            }
        } else {
            // Out of 100: 10 `sequence`, 10 `canMove`, 25 `move`, 20 `draw`, 15 `autoMove` and 20
            // `undo`. Changes have to outnumber undos for the history to grow.
            const int op = args.uniform(0, 99);
            if (op < 10) {
                const int p = args.pile(), i = args.index(game, p);
                what << "sequence " << p << "," << i;
                result = game.sequence(p, i);
                if (result) {
                    // Only a positive answer is checked here. The range of `p` must be asserted
                    // before the next line uses it as an index, because it may be INT_MAX.
                    ASSERT_TRUE(p >= 1 && p <= 12 && i >= 0) << what.str();
                    ASSERT_LT(i, static_cast<int>(before.piles[static_cast<size_t>(p)].size()))
                        << what.str();
                }
            } else if (op < 20) {
                const int p = args.pile(), i = args.index(game, p), d = args.pile();
                what << "canMove " << p << "," << i << "," << d;
                result = game.canMove(p, i, d);
                if (result) {
                    ASSERT_TRUE(game.sequence(p, i) && d >= 2 && d <= 12 && d != p) << what.str();
                }
            } else if (op < 45) {
                int p = args.pile(), i = args.index(game, p), d = args.pile();
                // Random arguments are seldom legal, so 60 percent of the moves are replaced by
                // one picked evenly from the legal list. If that list is empty, the random ones
                // stand.
                if (args.chance(60)) {
                    const auto moves = legalMoves(game);
                    if (!moves.empty())
                        std::tie(p, i, d) = moves[static_cast<size_t>(
                            args.uniform(0, static_cast<int>(moves.size()) - 1))];
                }
                what << "move " << p << "," << i << "," << d;
                // Asked before the move, since afterwards the question would be about a different
                // table.
                const bool allowed = game.canMove(p, i, d);
                result = game.move(p, i, d);
                ASSERT_EQ(result, allowed) << what.str();
                if (result) {
                    // The card at `i` takes everything above it along: from a pile of 7 with i =
                    // 5, two cards move and five stay.
                    const auto moved =
                        before.piles[static_cast<size_t>(p)].size() - static_cast<size_t>(i);
                    ASSERT_EQ(game.state.piles[static_cast<size_t>(p)].size(),
                              static_cast<size_t>(i))
                        << what.str();
                    ASSERT_EQ(game.state.piles[static_cast<size_t>(d)].size(),
                              before.piles[static_cast<size_t>(d)].size() + moved)
                        << what.str();
                }
                changedGame = result;
            } else if (op < 65) {
                what << "draw";
                game.draw();
                // The result of a draw is worked out from the old table: it does nothing only when
                // stock and waste are both empty.
                changedGame = !before.piles[0].empty() || !before.piles[1].empty();
                if (!before.piles[0].empty()) {
                    // A draw of three with two cards left turns just those two.
                    const size_t turned =
                        std::min(before.piles[0].size(), static_cast<size_t>(drawCount));
                    ASSERT_EQ(game.state.piles[1].size(), before.piles[1].size() + turned)
                        << what.str();
                } else {
                    // With the stock empty, the whole waste goes back. If both piles were empty,
                    // the checks still hold as 0 equals 0.
                    ASSERT_TRUE(game.state.piles[1].empty()) << what.str();
                    ASSERT_EQ(game.state.piles[0].size(), before.piles[1].size()) << what.str();
                }
            } else if (op < 80) {
                const int p = args.pile(), i = args.index(game, p);
                what << "autoMove " << p << "," << i;
                result = game.autoMove(p, i);
                if (result) {
                    ASSERT_EQ(game.state.piles[static_cast<size_t>(p)].size(),
                              before.piles[static_cast<size_t>(p)].size() - 1)
                        << what.str();
                    // A card coming off a foundation can only go to another one, which leaves the
                    // total as it was; from elsewhere it adds one.
                    ASSERT_EQ(foundationCards(game.state),
                              foundationCards(before) + (isFoundation(p) ? 0 : 1))
                        << what.str();
                }
                changedGame = result;
            } else {
                // This exact text is compared further down to keep undo out of the bookkeeping for
                // changes, so the two must stay the same.
                what << "undo";
                result = game.undo();
                ASSERT_EQ(result, !expected.empty()) << what.str();
                if (result) {
                    ASSERT_TRUE(game.state == expected.back())
                        << "undo did not restore the previous position";
                    expected.pop_back();
                    ASSERT_EQ(game.history.size(), historyBefore - 1);
                } else {
                    ASSERT_TRUE(game.state == before)
                        << "undo with nothing to undo changed the table";
                }
            }
        }
        ++totals.calls;
        const std::string context = "seed " + std::to_string(seed) + " draw " +
                                    std::to_string(drawCount) + " call " + std::to_string(call) +
                                    ": " + what.str();

        if (what.str() != "undo") {
            if (changedGame) {
                ++totals.changes;
                // Exactly one snapshot per change, and the newest must equal the table just before
                // the call; only then is it added to our own record.
                ASSERT_EQ(game.history.size(), historyBefore + 1) << context;
                ASSERT_TRUE(game.history.back() == before)
                    << context << ": the snapshot is not the position before";
                expected.push_back(before);
            } else {
                // Covers `sequence` and `canMove`, refused moves, and a draw with nothing to turn.
                ASSERT_TRUE(game.state == before)
                    << context << ": a refused or read-only call changed the table";
                ASSERT_EQ(game.history.size(), historyBefore) << context;
            }
        }
        // `started` is part of the snapshot, so undoing back to the deal must clear it again.
        ASSERT_EQ(game.state.started, !expected.empty()) << context;
        // Draw count and solution lie outside the state that undo restores, so no call may touch
        // them.
        ASSERT_EQ(game.drawCount, drawCount) << context;
        ASSERT_TRUE(game.solution == solution) << context;
        const std::string fault = tableFault(game);
        ASSERT_EQ(fault, "") << context;
        if (game.won())
            ++totals.wins;
    }

    // Every change taken back, in order, ends on the dealt position.
    while (!expected.empty()) {
        ASSERT_TRUE(game.undo());
        ASSERT_TRUE(game.state == expected.back());
        expected.pop_back();
    }
    EXPECT_TRUE(game.state == dealt)
        << "seed " << seed << ": undoing everything did not return the deal";
    EXPECT_TRUE(game.history.empty());
    // One undo too many must be refused and must leave the deal as it is.
    EXPECT_FALSE(game.undo());
    EXPECT_TRUE(game.state == dealt);
}

// (draw count, first seed): each instance plays its own block of deals, so
// ctest spreads the blocks over the cores.
class RandomPlay : public ::testing::TestWithParam<std::tuple<int, unsigned>> {};

// Two draw counts times four first seeds make 8 blocks, so 96 deals and 480,000 calls in all. Any
// 12 consecutive seeds hold four multiples of 3, the deals that use the constructed layout.
constexpr unsigned dealsPerBlock = 12;
constexpr int callsPerDeal = 5000;

TEST_P(RandomPlay, KeepsTheTableSoundAndEveryChangeUndoable)
{
    const auto [drawCount, firstSeed] = GetParam();
    Totals totals;
    // A first seed within 12 of the top of the unsigned range would wrap the bound and the loop
    // would play nothing; 4000000000 still leaves room.
    for (unsigned seed = firstSeed; seed < firstSeed + dealsPerBlock; ++seed) {
        playRandomly(seed, drawCount, callsPerDeal, totals);
        if (HasFatalFailure())
            return;
    }
    // Random play that never changes anything would prove nothing.
    EXPECT_GT(totals.changes, totals.calls / 5);
    RecordProperty("calls", static_cast<int>(totals.calls));
    RecordProperty("changes", static_cast<int>(totals.changes));
    RecordProperty("callsOnAWonTable", static_cast<int>(totals.wins));
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomPlay,
                         ::testing::Combine(::testing::Values(1, 3),
                                            ::testing::Values(1u, 1001u, 4000000000u, 77u)),
                         [](const auto& c) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, such as draw3_seed1001.
                             return "draw" + std::to_string(std::get<0>(c.param)) + "_seed" +
                                    std::to_string(std::get<1>(c.param));
                         });

}  // namespace
