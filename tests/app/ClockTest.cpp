// The game clock: when it starts, stands still at the win, and is zeroed by
// a deal or an undo back to the deal.
#include <gtest/gtest.h>

#include "Actions.h"
#include "AppFixture.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

struct ClockCase {
    const char* what;
    Uint32 start, win, now;
    Uint32 seconds;
};

TEST(GameClock, Table)
{
    const ClockCase cases[] = {
        {"not started", 0, 0, 123456, 0},
        {"not started, even with a win stamp", 0, 5000, 123456, 0},
        {"running, truncated", 1000, 0, 2999, 1},
        {"running", 1000, 0, 61000, 60},
        {"won: stands at the win", 1000, 11500, 999999, 10},
        {"tick counter wrapped while running", 0xFFFFF000u, 0, 0x00001000u, 8},
        {"tick counter wrapped before the win", 0xFFFFFC18u, 0x000007D0u, 0x00100000u, 3},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clockSeconds(c.start, c.win, c.now), c.seconds);
    }
}

// All 52 cards on the foundations, one suit each.
sol::State wonState()
{
    sol::State s;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            s.piles[2 + suit].push_back(sol::Card{suit, rank, true});
    s.started = true;
    return s;
}

TEST_F(AppTest, ClockStartsAtTheFirstChangeAndStopsAtTheWin)
{
    game.state = sol::State{};
    changed();
    EXPECT_EQ(startTicks, 0u) << "an unchanged deal keeps the clock at 0";

    game.state.started = true;
    SDL_Delay(2);
    changed();
    const Uint32 started = startTicks;
    EXPECT_NE(started, 0u);
    SDL_Delay(2);
    changed();
    EXPECT_EQ(startTicks, started) << "only the first change starts it";
    EXPECT_EQ(winTicks, 0u);

    sol::State beforeWin = game.state;
    game.history.push_back(beforeWin);
    game.state = wonState();
    selected = 6;
    dragging = true;
    changed();
    ASSERT_TRUE(game.won());
    EXPECT_GE(winTicks, 1u);
    EXPECT_TRUE(winAnimating);
    EXPECT_EQ(selected, -1);
    EXPECT_FALSE(dragging);
    const Uint32 won = winTicks;
    changed();
    EXPECT_EQ(winTicks, won) << "the win is stamped once";

    // Undoing the winning move lets the clock run on from its first start.
    undo();
    EXPECT_EQ(winTicks, 0u);
    EXPECT_EQ(startTicks, started);
    EXPECT_FALSE(winAnimating);
}

TEST_F(AppTest, UndoBackToTheDealZeroesTheClockAndDealingResetsIt)
{
    game.history.push_back(game.state);  // the dealt position
    game.state.started = true;
    changed();
    ASSERT_NE(startTicks, 0u);
    selected = 7;
    undo();
    EXPECT_FALSE(game.state.started);
    EXPECT_EQ(startTicks, 0u);
    EXPECT_EQ(selected, -1);

    // Nothing left to undo: still clears the selection, the clock stays 0.
    selected = 7;
    undo();
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(startTicks, 0u);

    game.state.started = true;
    changed();
    game.state = wonState();
    changed();
    ASSERT_NE(winTicks, 0u);
    const unsigned before = seed;
    reset(true);
    EXPECT_EQ(seed, before);
    EXPECT_EQ(startTicks, 0u);
    EXPECT_EQ(winTicks, 0u);
    EXPECT_FALSE(winAnimating);
}

}  // namespace
