// The rule book: picking up, putting down, scoring, drawing and winning.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "TestAccess.h"

namespace {

using namespace cards;
using sol::Game;
using sol::Pile;
using sol::State;

using sol::stock;
using sol::waste;
// Pile numbers: foundations are 2-5 and columns start at 6. The last column, 12, is written as a
// number where it is needed.
constexpr int f1 = 2, f2 = 3, f3 = 4, f4 = 5;
constexpr int col0 = 6, col1 = 7, col2 = 8;

// `setup` fills an empty table with just the cards the rule depends on, so these are not full
// decks. `allowed` is the answer expected from `canMove` and `move` alike.
struct MoveCase {
    const char* name;
    std::function<void(State&)> setup;
    int p, i, dest;
    bool allowed;
};

class MoveRules : public testing::TestWithParam<MoveCase> {};

// Each case is asked first and then played, so a `move` that is stricter or laxer than `canMove`
// fails here.
TEST_P(MoveRules, DecidesAndPlaysLikeCanMove)
{
    const MoveCase& c = GetParam();
    Game game;
    c.setup(game.state);
    EXPECT_EQ(game.canMove(c.p, c.i, c.dest), c.allowed);

    // Copied after `canMove` and before `move`, to serve both outcomes: an allowed move must store
    // exactly this table as its one snapshot, and a refused one must leave it in place with no
    // history.
    const State before = game.state;
    EXPECT_EQ(game.move(c.p, c.i, c.dest), c.allowed);
    if (c.allowed) {
        ASSERT_EQ(game.history.size(), 1u);
        EXPECT_EQ(game.history[0], before);
        EXPECT_TRUE(game.state.started);
    } else {
        EXPECT_EQ(game.state, before);
        EXPECT_TRUE(game.history.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRules,
    testing::Values(
        MoveCase{"StockIsNeverASource", [](State& s) { s.piles[stock] = {up(spades, 1)}; }, stock,
                 0, f1, false},
        MoveCase{"WasteGivesOnlyItsTopCard",
                 [](State& s) {
                     // Cards 3 and 4 are both aces and the foundation is empty, so either would
                     // fit. Only the place beneath the top card can be the reason for refusing
                     // index 3.
                     s.piles[waste] = {up(0, 5), up(1, 9), up(2, 3), up(1, 1), up(3, 1)};
                 },
                 waste, 3, f1, false},
        MoveCase{"WasteTopCardMoves",
                 [](State& s) {
                     // The same waste as in the case before, now asked for its top card at index
                     // 4.
                     s.piles[waste] = {up(0, 5), up(1, 9), up(2, 3), up(1, 1), up(3, 1)};
                 },
                 waste, 4, f1, true},
        MoveCase{"NothingGoesOnTheWaste", [](State& s) { s.piles[col0] = {up(hearts, 1)}; }, col0,
                 0, waste, false},
        MoveCase{"NothingGoesOnTheStock", [](State& s) { s.piles[col0] = {up(hearts, 1)}; }, col0,
                 0, stock, false},
        MoveCase{"NotOntoTheSamePile", [](State& s) { s.piles[col0] = {up(spades, 13)}; }, col0, 0,
                 col0, false},
        MoveCase{"RunToFoundationRefused",
                 [](State& s) {
                     // The two of spades would fit on the ace, and with the red ace it forms a
                     // proper run. It is refused because a foundation takes one card at a time.
                     s.piles[col0] = {up(spades, 2), up(hearts, 1)};
                     s.piles[f1] = {up(spades, 1)};
                 },
                 col0, 0, f1, false},
        MoveCase{"NextRankSameSuitToFoundation",
                 [](State& s) {
                     s.piles[col0] = {up(spades, 2)};
                     s.piles[f1] = {up(spades, 1)};
                 },
                 col0, 0, f1, true},
        MoveCase{"OtherSuitToFoundationRefused",
                 [](State& s) {
                     // Rank and colour match the next spade, so the suit alone decides.
                     s.piles[col0] = {up(clubs, 2)};
                     s.piles[f1] = {up(spades, 1)};
                 },
                 col0, 0, f1, false},
        MoveCase{"NonAceOnEmptyFoundationRefused", [](State& s) { s.piles[col0] = {up(clubs, 2)}; },
                 col0, 0, f2, false},
        MoveCase{"QueenOnEmptyColumnRefused", [](State& s) { s.piles[col0] = {up(hearts, 12)}; },
                 col0, 0, col1, false},
        MoveCase{"KingFromWasteOnEmptyColumn", [](State& s) { s.piles[waste] = {up(hearts, 13)}; },
                 waste, 0, col1, true},
        MoveCase{"KingFromFoundationOnEmptyColumn",
                 [](State& s) {
                     // The foundation is filled from the ace up, which puts the king on top at
                     // index 12. Cards may come back off a foundation.
                     for (int r = 1; r <= 13; ++r)
                         s.piles[f1].push_back(up(hearts, r));
                 },
                 f1, 12, col2, true},
        MoveCase{"RunHeadedByKingOnEmptyColumn",
                 [](State& s) {
                     // The run starts at index 1, above the face-down card. It is its lowest card,
                     // the king, that has to suit the empty column, not the queen on top.
                     s.piles[col0] = {down(0, 4), up(hearts, 13), up(spades, 12)};
                 },
                 col0, 1, col1, true},
        MoveCase{"RedSevenOnRedEightRefused",
                 [](State& s) {
                     // The rank fits, so the equal colour is the only ground for refusal.
                     s.piles[col0] = {up(hearts, 7)};
                     s.piles[col1] = {up(diamonds, 8)};
                 },
                 col0, 0, col1, false},
        MoveCase{"RedSevenOnBlackEight",
                 [](State& s) {
                     s.piles[col0] = {up(hearts, 7)};
                     s.piles[col1] = {up(clubs, 8)};
                 },
                 col0, 0, col1, true},
        MoveCase{"BlackSevenOnFaceDownRedEightRefused",
                 [](State& s) {
                     // Rank and colour would both fit; the target being face down is what forbids
                     // it.
                     s.piles[col0] = {up(spades, 7)};
                     s.piles[col1] = {down(hearts, 8)};
                 },
                 col0, 0, col1, false},
        MoveCase{"SevenOnBlackNineRefused",
                 [](State& s) {
                     // The colours alternate here, so it is the gap of two ranks that counts.
                     s.piles[col0] = {up(hearts, 7)};
                     s.piles[col1] = {up(clubs, 9)};
                 },
                 col0, 0, col1, false},
        MoveCase{"FaceDownCardCannotBePicked",
                 [](State& s) {
                     // If it were face up, the seven would fit the black eight and carry the six
                     // with it, so the refusal comes from its facing.
                     s.piles[col0] = {down(hearts, 7), up(clubs, 6)};
                     s.piles[col1] = {up(clubs, 8)};
                 },
                 col0, 0, col1, false},
        MoveCase{"LoneAceFromFoundationToEmptyFoundation",
                 [](State& s) { s.piles[f1] = {up(hearts, 1)}; }, f1, 0, f3, true}),
    [](const testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.name); });

TEST(Sequence, FollowsTheFaceUpAlternatingRun)
{
    Game game;
    // A reference into the table, so each assignment below replaces the whole column that
    // `sequence` then looks at.
    auto& column = game.state.piles[col0];
    column = {down(spades, 9), up(hearts, 8), up(clubs, 7)};
    EXPECT_FALSE(game.sequence(col0, 0));
    EXPECT_TRUE(game.sequence(col0, 1));
    EXPECT_TRUE(game.sequence(col0, 2));

    // Eight and seven are both red, so the break lies between indices 1 and 2 and spoils every
    // start below it. The top card alone still counts as a run.
    column = {up(spades, 9), up(hearts, 8), up(diamonds, 7)};  // colours break at the top
    EXPECT_FALSE(game.sequence(col0, 0));
    EXPECT_FALSE(game.sequence(col0, 1));
    EXPECT_TRUE(game.sequence(col0, 2));

    column = {up(spades, 9), up(hearts, 7)};  // a rank is missing
    EXPECT_FALSE(game.sequence(col0, 0));
}

TEST(Arguments, OutOfRangeAreRefusedWithoutChange)
{
    Game game;
    game.deal(7, 64);
    // An ace with empty foundations is a legal source at index 0. When a destination is out of
    // range below, the refusal must therefore come from the destination and not from the card.
    game.state.piles[waste] = {up(hearts, 1)};  // a card on every kind of source
    const State before = game.state;
    const std::vector<int> piles = {INT_MIN, -1, 13, 14, 1000, INT_MAX};
    // Index 0 is left out, since the waste ace could legally go up from there. For the waste and
    // the first column, 1 is already past the top; in the last column it is a face-down card and 7
    // is the first index past the end.
    const std::vector<int> indices = {INT_MIN, -1, 1, 7, INT_MAX};
    for (int p : piles) {
        EXPECT_FALSE(game.sequence(p, 0)) << p;
        EXPECT_FALSE(game.canMove(p, 0, f1)) << p;
        EXPECT_FALSE(game.move(p, 0, col0)) << p;
        EXPECT_FALSE(game.autoMove(p, 0)) << p;
        EXPECT_FALSE(game.canMove(waste, 0, p)) << p;
        EXPECT_FALSE(game.move(waste, 0, p)) << p;
    }
    for (int i : indices)
        for (int p : {waste, col0, 12}) {
            EXPECT_FALSE(game.sequence(p, i)) << p << " " << i;
            EXPECT_FALSE(game.move(p, i, f1)) << p << " " << i;
            EXPECT_FALSE(game.autoMove(p, i)) << p << " " << i;
        }
    // Compared once after all calls, so a refused call that leaves any trace shows up here.
    EXPECT_EQ(game.state, before);
    EXPECT_TRUE(game.history.empty());
}

// `score` is the total after the move, not the gain. It starts from zero unless `setup` sets
// another value.
struct ScoreCase {
    const char* name;
    std::function<void(State&)> setup;
    int p, i, dest;
    int score;
    bool turned;  // the source column's new top turned face up
};

class MoveScoring : public testing::TestWithParam<ScoreCase> {};

TEST_P(MoveScoring, ScoresAndTurns)
{
    const ScoreCase& c = GetParam();
    Game game;
    c.setup(game.state);
    // The expected piles are built before the move, because the move alters the originals. Cards
    // from `c.i` upwards travel and those below stay.
    const Pile moving(game.state.piles[c.p].begin() + c.i, game.state.piles[c.p].end());
    const Pile target = game.state.piles[c.dest];
    Pile remaining(game.state.piles[c.p].begin(), game.state.piles[c.p].begin() + c.i);
    // Needs at least one card left in the source, so a case may set `turned` only when `i` is
    // above 0.
    if (c.turned)
        remaining.back().up = true;
    ASSERT_TRUE(game.move(c.p, c.i, c.dest));

    // The run lands on top of the target in unchanged order.
    Pile expected = target;
    expected.insert(expected.end(), moving.begin(), moving.end());
    EXPECT_EQ(game.state.piles[c.dest], expected);
    EXPECT_EQ(game.state.score, c.score);
    EXPECT_EQ(game.state.piles[c.p], remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveScoring,
    testing::Values(ScoreCase{"ColumnToFoundationTurnsTheCardBeneath",
                              [](State& s) {
                                  // 15 is 10 for reaching the foundation plus 5 for turning the
                                  // card beneath. The next case has nothing beneath and gets the
                                  // 10 alone.
                                  s.piles[col0] = {down(clubs, 9), up(hearts, 1)};
                              },
                              col0, 1, f1, 15, true},
                    ScoreCase{"OnlyCardOfAColumnGetsNoBonus",
                              [](State& s) { s.piles[col0] = {up(hearts, 1)}; }, col0, 0, f1, 10,
                              false},
                    ScoreCase{"WasteToColumn",
                              [](State& s) {
                                  // The 5 here is for leaving the waste; no card is turned.
                                  s.piles[waste] = {up(hearts, 7)};
                                  s.piles[col1] = {up(clubs, 8)};
                              },
                              waste, 0, col1, 5, false},
                    ScoreCase{"ColumnToColumnTurnsOnly",
                              [](State& s) {
                                  // Two cards move, but the 5 is for the one card turned beneath
                                  // them. The move between columns itself is worth nothing.
                                  s.piles[col0] = {down(spades, 2), up(hearts, 7), up(clubs, 6)};
                                  s.piles[col1] = {up(clubs, 8)};
                              },
                              col0, 1, col1, 5, true},
                    ScoreCase{"ColumnToColumnOverFaceUpScoresNothing",
                              [](State& s) {
                                  // Starts at 20 and stays there: the card beneath is already face
                                  // up, so there is nothing to turn and no bonus.
                                  s.score = 20;
                                  s.piles[col0] = {up(spades, 2), up(clubs, 6)};
                                  s.piles[col1] = {up(hearts, 7)};
                              },
                              col0, 1, col1, 20, false},
                    ScoreCase{"FoundationToColumnNeverBelowZero",
                              [](State& s) {
                                  // Taking a card back costs more than the 3 points held, so the
                                  // score stops at 0 instead of going negative.
                                  s.score = 3;
                                  s.piles[f2] = {up(hearts, 1), up(hearts, 2), up(hearts, 3),
                                                 up(hearts, 4), up(hearts, 5), up(hearts, 6),
                                                 up(hearts, 7)};
                                  s.piles[col1] = {up(clubs, 8)};
                              },
                              f2, 6, col1, 0, false},
                    // Scored when it first went up: shuttling it between two empty
                    // foundations must not farm points.
                    ScoreCase{"LoneAceBetweenFoundationsScoresNothing",
                              [](State& s) {
                                  s.score = 30;
                                  s.piles[f1] = {up(hearts, 1)};
                              },
                              f1, 0, f3, 30, false}),
    [](const testing::TestParamInfo<ScoreCase>& c) { return std::string(c.param.name); });

TEST(AutoMove, TakesTheFirstFoundationThatFits)
{
    Game game;
    // The first two foundations are taken by other suits, so the ace of clubs has to pass both and
    // land on the third, the first empty one.
    game.state.piles[f1] = {up(spades, 1)};
    game.state.piles[f2] = {up(hearts, 1)};
    game.state.piles[col0] = {up(clubs, 1)};
    game.state.piles[col1] = {up(hearts, 2), up(spades, 2)};
    EXPECT_TRUE(game.autoMove(col0, 0));
    EXPECT_EQ(game.state.piles[f3], (Pile{up(clubs, 1)}));

    // The two of hearts would fit on the second foundation, so only the card lying on it stands in
    // the way.
    EXPECT_FALSE(game.autoMove(col1, 0));  // not the top card
    EXPECT_TRUE(game.autoMove(col1, 1));
    EXPECT_EQ(game.state.piles[f1].size(), 2u);
    // Two cards went up at 10 each. Neither earned a turning bonus: one column became empty, and
    // in the other the card beneath was already face up.
    EXPECT_EQ(game.state.score, 20);

    Game lone;
    lone.state.piles[f2] = {up(diamonds, 1)};
    // The search starts at the first foundation again, so the ace moves down from the second.
    // Called from the first, it must skip its own pile and goes back.
    EXPECT_TRUE(lone.autoMove(f2, 0));
    EXPECT_EQ(lone.state.piles[f1], (Pile{up(diamonds, 1)}));
    EXPECT_TRUE(lone.state.piles[f2].empty());
    EXPECT_EQ(lone.state.score, 0);
    EXPECT_TRUE(lone.autoMove(f1, 0));  // and back to the first free one
    EXPECT_EQ(lone.state.score, 0);
}

TEST(Draw, TurnsUpToDrawCountCardsLastOnTop)
{
    Game game;
    game.drawCount = 3;
    // The back of a pile is its top, so the nine is turned first and ends up under the five. Three
    // cards are asked for, but two are all there is.
    game.state.piles[stock] = {down(spades, 5), down(hearts, 9)};
    game.draw();
    EXPECT_TRUE(game.state.piles[stock].empty());
    EXPECT_EQ(game.state.piles[waste], (Pile{up(hearts, 9), up(spades, 5)}));
    EXPECT_EQ(game.state.score, 0);
    EXPECT_EQ(game.history.size(), 1u);

    Game one;
    // `drawCount` is left as constructed here, so this also relies on a new game turning one card
    // at a time.
    one.state.piles[stock] = {down(spades, 5), down(hearts, 9)};
    one.draw();
    EXPECT_EQ(one.state.piles[stock], (Pile{down(spades, 5)}));
    EXPECT_EQ(one.state.piles[waste], (Pile{up(hearts, 9)}));
}

TEST(Draw, RecyclesTheWasteAtACostThatUndoGivesBack)
{
    Game game;
    // 40 is less than the cost of recycling, so the score ends at 0. The second round shows the
    // full price: 250 becomes 150.
    game.state.score = 40;
    game.state.piles[waste] = {up(spades, 5), up(hearts, 9), up(clubs, 2)};
    game.draw();
    // The order is reversed and the cards face down, so the five of spades, first onto the waste,
    // is on top of the stock and is drawn first again.
    EXPECT_EQ(game.state.piles[stock], (Pile{down(clubs, 2), down(hearts, 9), down(spades, 5)}));
    EXPECT_TRUE(game.state.piles[waste].empty());
    EXPECT_EQ(game.state.score, 0);

    game.state.score = 250;
    // Copied back before the stock is cleared, to set up a second recycling with a higher score.
    // The cards stay face down, which does not matter as only the score is checked.
    game.state.piles[waste] = game.state.piles[stock];
    game.state.piles[stock].clear();
    game.draw();
    EXPECT_EQ(game.state.score, 150);
    // The old score comes back with the snapshot, so undoing gives back the 100 points without any
    // reverse calculation.
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.state.score, 250);
}

TEST(Draw, OnEmptyStockAndWasteLeavesNoTrace)
{
    Game game;
    game.state.piles[col0] = {up(hearts, 1)};
    // A real move first, so the history holds one entry. Had the empty draw stored another, the
    // undo below would take back the draw and the ace would still be on the foundation.
    ASSERT_TRUE(game.move(col0, 0, f1));
    game.draw();
    EXPECT_EQ(game.history.size(), 1u);
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.state.piles[col0], (Pile{up(hearts, 1)}));
    // The snapshot was taken before the first move, so the flag returns to false with it.
    EXPECT_FALSE(game.state.started);
}

TEST(Won, CountsOnlyTheCardsOnTheFoundations)
{
    Game game;
    // Suit s fills pile 2 + s, so the four foundations hold all 52 cards.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[static_cast<std::size_t>(2 + s)].push_back(up(s, r));
    EXPECT_TRUE(game.won());
    // The last king is copied to a column before it is removed, so all 52 cards are still on the
    // table and face up. With 51 on the foundations, the game no longer counts as won.
    game.state.piles[col0].push_back(game.state.piles[f4].back());
    game.state.piles[f4].pop_back();
    EXPECT_FALSE(game.won());
}

}  // namespace
