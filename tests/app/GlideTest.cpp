// The arithmetic of the glides, free of the window: the easing, the
// durations, which cards travel between two states and where a card is on
// its way.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Geometry.h"
#include "Glide.h"

namespace {

using sol::Card;

// Checks the glide functions against fixed numbers, with no window open. Small builders make
// cards, points and states; pathsBetween compares the state before a play with the one after it
// and must give a CardPath for each card that changed place or face. inFlight then places a card
// of such a path at a given time, and longestWay measures the longest path in pixels.
Card up(int rank, int suit) { return Card{suit, rank, true}; }
Card down(int rank, int suit) { return Card{suit, rank, false}; }

TEST(Glide, EasesOutFromFullSpeedToRest)
{
    // The middle case is 1 - 0.5^3 = 0.875; the last two lie outside 0 to 1 and must be held at
    // the nearer end.
    const struct {
        float t, eased;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.875f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {1.5f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(easeOut(c.t), c.eased);
    }
    // Ahead of an even pace all the way, and never back.
    float last = 0.0f;
    // Both ends are left out: there eased and even pace are equal, and the strict comparison would
    // fail.
    for (int k = 1; k < 100; ++k) {
        const float t = static_cast<float>(k) / 100.0f;
        EXPECT_GT(easeOut(t), t);
        EXPECT_GT(easeOut(t), last);
        last = easeOut(t);
    }
}

TEST(Glide, TakesLongerTheFurtherItGoesWithinItsLimit)
{
    // The limit wins over the lower bound: distance 0 gives shortestGlide under longestGlide, but
    // 120 when the limit is 120.
    const struct {
        int distance;
        Uint32 limit, ms;
    } cases[] = {
        {0, longestGlide, shortestGlide},  // a card that turns where it lies
        {300, longestGlide, 200},
        {600, longestGlide, longestGlide},
        {2000, longestGlide, longestGlide},
        {-5, longestGlide, shortestGlide},
        {600, 120, 120},  // the finisher of a long game hurries
        {0, 120, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(glideDuration(c.distance, c.limit), c.ms);
    }
}

// One play and the paths it must give. They are compared as a whole vector, so their order counts
// too. The function pointer takes only lambdas without captures.
struct Change {
    const char* what;
    sol::State before;
    int drawCount;
    void (*play)(sol::Game&);
    std::vector<CardPath> paths;
};

sol::State withPiles(std::initializer_list<std::pair<int, sol::Pile>> piles)
{
    sol::State s;
    for (const auto& [p, cards] : piles)
        s.piles[p] = cards;
    return s;
}

SDL_Point at(int x, int y) { return {x, y}; }

TEST(Glide, TheCardsThatTravelAreThoseThatLieElsewhereOrTurn)
{
    // Twelve cards, so that a thirteenth still fits the fan of 25 and lands at 204 + 12 * 25 =
    // 504.
    const sol::Pile longColumn = {down(13, 1), down(12, 2), down(11, 3), down(10, 0),
                                  down(9, 1),  down(8, 2),  down(7, 3),  down(6, 0),
                                  down(5, 1),  down(4, 2),  down(3, 3),  up(13, 0)};
    // In the draw of three the waste [9, 8] becomes [9, 8, 4, 3, 2] with slots 0, 0, 0, 1, 2: the
    // 9 stays at x 126 and has no path, while the 8 slides from 142 to 126.
    const Change cases[] = {
        {"an ace from a column to a foundation; the card under it turns, under the ace",
         withPiles({{6, {down(5, 1), up(1, 0)}}}),
         1,
         [](sol::Game& g) { g.move(6, 1, 2); },
         {{down(5, 1), up(5, 1), at(24, 204), at(24, 204), 6, 0},
          {up(1, 0), up(1, 0), at(24, 229), at(330, 58), 2, 0}}},
        {"a draw of one: the stock's top card turns onto the waste",
         withPiles({{0, {down(2, 0), down(3, 1)}}, {1, {up(9, 2)}}}),
         1,
         [](sol::Game& g) { g.draw(); },
         {{down(3, 1), up(3, 1), at(24, 58), at(126, 58), 1, 1}}},
        {"a draw of three: the fan closes up for the three new cards",
         withPiles({{0, {down(2, 0), down(3, 1), down(4, 2)}}, {1, {up(9, 2), up(8, 3)}}}),
         3,
         [](sol::Game& g) { g.draw(); },
         {{up(8, 3), up(8, 3), at(142, 58), at(126, 58), 1, 1},
          {down(4, 2), up(4, 2), at(24, 58), at(126, 58), 1, 2},
          {down(3, 1), up(3, 1), at(24, 58), at(142, 58), 1, 3},
          {down(2, 0), up(2, 0), at(24, 58), at(158, 58), 1, 4}}},
        {"the waste turned over onto the empty stock",
         withPiles({{1, {up(9, 2), up(8, 3)}}}),
         1,
         [](sol::Game& g) { g.draw(); },
         {{up(8, 3), down(8, 3), at(126, 58), at(24, 58), 0, 0},
          {up(9, 2), down(9, 2), at(126, 58), at(24, 58), 0, 1}}},
        {"a queen onto a column of twelve, whose fan stays",
         withPiles({{7, longColumn}, {8, {up(12, 1)}}}),
         1,
         [](sol::Game& g) { g.move(8, 0, 7); },
         {{up(12, 1), up(12, 1), at(228, 204), at(126, 504), 7, 12}}},
        {"nothing changed", withPiles({{6, {up(13, 0)}}}), 1, [](sol::Game&) {}, {}},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        sol::Game g;
        g.state = c.before;
        g.drawCount = c.drawCount;
        c.play(g);
        EXPECT_EQ(pathsBetween(c.before, g.state, c.drawCount), c.paths);
    }
}

// Thirteen cards still fan 25 apart; a fourteenth closes the fan to 23, and
// every card of the column but its first moves up.
TEST(Glide, AColumnThatClosesItsFanMovesEveryCard)
{
    sol::Game g;
    g.state.piles[7] = {down(13, 1), down(12, 2), down(11, 3), down(10, 0), down(9, 1),
                        down(8, 2),  down(7, 3),  down(6, 0),  down(5, 1),  down(4, 2),
                        down(3, 3),  up(13, 0),   up(12, 1)};
    g.state.piles[8] = {up(11, 0)};
    const sol::State before = g.state;
    ASSERT_TRUE(g.move(8, 0, 7));
    const std::vector<CardPath> paths = pathsBetween(before, g.state, 1);
    // Twelve old cards and the jack: card 0 stays at y 204 without a path, so card j is found at j
    // - 1. A wrong size stops the test before the loop indexes the vector.
    ASSERT_EQ(paths.size(), 13u);
    for (int j = 1; j < 13; ++j) {
        SCOPED_TRACE(j);
        const CardPath& p = paths[static_cast<size_t>(j - 1)];
        EXPECT_EQ(p.index, j);
        EXPECT_EQ(p.start.y, 204 + 25 * j);
        EXPECT_EQ(p.end.y, 204 + 23 * j);
    }
    // The jack lands as card 13, at 204 + 13 * 23 = 503.
    EXPECT_EQ(paths.back(), (CardPath{up(11, 0), up(11, 0), at(228, 204), at(126, 503), 7, 13}));
}

TEST(Glide, ACardIsOnItsWayAndLandsWithItsNewFace)
{
    const CardPath moves{up(1, 0), up(1, 0), at(24, 229), at(330, 58), 2, 0};
    const CardPath turns{down(3, 1), up(3, 1), at(24, 58), at(126, 58), 1, 0};
    const Uint32 duration = 200;

    EXPECT_EQ(inFlight(moves, 0, duration), (CardInFlight{up(1, 0), 24, 229, CW}));
    EXPECT_EQ(inFlight(moves, duration, duration), (CardInFlight{up(1, 0), 330, 58, CW}));
    EXPECT_EQ(inFlight(moves, 5 * duration, duration), (CardInFlight{up(1, 0), 330, 58, CW}));
    EXPECT_EQ(inFlight(turns, 0, duration), (CardInFlight{down(3, 1), 24, 58, CW}));
    EXPECT_EQ(inFlight(turns, duration, duration), (CardInFlight{up(3, 1), 126, 58, CW}));

    // On the way: on the straight line between its places, further along
    // with every frame, the face turning halfway in its width.
    int lastX = moves.start.x;
    for (Uint32 ms = 10; ms < duration; ms += 10) {
        SCOPED_TRACE(ms);
        const CardInFlight m = inFlight(moves, ms, duration);
        // Positions are whole pixels, so two late frames may share the same x.
        EXPECT_GE(m.x, lastX);
        EXPECT_LE(m.x, moves.end.x);
        // The share of the way is read back from x, not from the time, so this tests the line
        // alone. One pixel in x is worth about 0.56 in y (171 / 306), within the tolerance of 1.
        const double along =
            static_cast<double>(m.x - moves.start.x) / (moves.end.x - moves.start.x);
        EXPECT_NEAR(m.y, moves.start.y + along * (moves.end.y - moves.start.y), 1.0);
        lastX = m.x;

        const CardInFlight t = inFlight(turns, ms, duration);
        // The cast keeps the division from truncating to 0. At 100 ms e is already 0.875, so the
        // face turns well before half the time is over.
        const float e = easeOut(static_cast<float>(ms) / duration);
        EXPECT_EQ(t.card.up, e >= 0.5f);
        // The cosine reaches 0 at e = 0.5, hence the floor of 4; at e = 0.875 the width is back to
        // about 0.92 * CW.
        EXPECT_NEAR(t.w, std::max(4.0, CW * std::fabs(std::cos(3.14159265 * e))), 1.0);
        const double middle = turns.start.x + e * (turns.end.x - turns.start.x) + CW / 2.0;
        EXPECT_NEAR(t.x + t.w / 2.0, middle, 1.5);
    }
    EXPECT_EQ(longestWay({moves, turns}), 351);  // hypot(306, 171), rounded up
}

}  // namespace
