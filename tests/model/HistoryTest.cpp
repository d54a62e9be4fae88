// Snapshots, undo and laying out a deck.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "TestAccess.h"

namespace {

using namespace cards;
using sol::Game;
using sol::GameTestAccess;
using sol::Pile;
using sol::State;

TEST(Card, RedAreHeartsAndDiamondsOnly)
{
    EXPECT_FALSE(up(spades, 1).red());
    EXPECT_TRUE(up(hearts, 1).red());
    EXPECT_TRUE(up(diamonds, 1).red());
    EXPECT_FALSE(up(clubs, 1).red());
}

// With an empty history undo reports false, and neither the position nor the certificate may
// change.
TEST(Undo, OnAFreshDealChangesNothing)
{
    Game game;
    game.deal(3, 64);
    const Game before = game;
    EXPECT_FALSE(game.undo());
    EXPECT_EQ(game.state, before.state);
    EXPECT_EQ(game.solution, before.solution);
}

// Plays the first n steps of the game's own winning line, returning the
// positions along the way (the dealt one first).
std::vector<State> playSolution(Game& game, std::size_t n)
{
    // seen[k] is the position after k steps, so the result has n + 1 entries. n must not exceed
    // the length of the solution, which is not checked here.
    std::vector<State> seen{game.state};
    for (std::size_t k = 0; k < n; ++k) {
        const Game::Step& step = game.solution[k];
        if (step.source == 0)
            game.draw();
        else
            EXPECT_TRUE(game.move(step.source, step.index, step.destination));
        seen.push_back(game.state);
    }
    return seen;
}

TEST(Redo, ReplaysWhatUndoTookBackUntilANewChange)
{
    Game game;
    game.deal(7, 64);
    // Three steps give seen[0] to seen[3]; the two undos below therefore land on seen[1].
    const std::vector<State> seen = playSolution(game, 3);
    EXPECT_FALSE(game.redo()) << "nothing taken back yet";

    ASSERT_TRUE(game.undo());
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.state, seen[1]);
    ASSERT_TRUE(game.redo());
    EXPECT_EQ(game.state, seen[2]);
    ASSERT_TRUE(game.redo());
    EXPECT_EQ(game.state, seen[3]);
    // Each redo puts a snapshot back on the history, so after two undos and two redos there are
    // three again, as if nothing had been taken back.
    EXPECT_EQ(game.history.size(), 3u);
    EXPECT_FALSE(game.redo()) << "past the end";
    EXPECT_EQ(game.state, seen[3]);

    // Back to the deal and forward again: `started` and the score come back.
    while (game.undo()) {
    }
    EXPECT_EQ(game.state, seen[0]);
    ASSERT_TRUE(game.redo());
    EXPECT_EQ(game.state, seen[1]);
    EXPECT_TRUE(game.state.started);

    // A refused move keeps what can be redone; a real one forgets it.
    EXPECT_FALSE(game.move(6, 0, 6));
    // All three steps were undone and one redone, so two are still waiting when the refused move
    // is tried.
    EXPECT_FALSE(game.undone.empty());
    game.draw();
    EXPECT_TRUE(game.undone.empty());
    EXPECT_FALSE(game.redo());

    // Taking back the draw fills undone again; otherwise the deal below would have nothing to
    // forget and the last check would prove nothing.
    game.undo();
    ASSERT_FALSE(game.undone.empty());
    game.deal(8, 64);
    EXPECT_TRUE(game.undone.empty()) << "a deal forgets it too";
}

TEST(Undo, StepsBackToTheDealtPosition)
{
    Game game;
    game.drawCount = 3;
    game.deal(11, 64);
    const State dealt = game.state;
    const auto solution = game.solution;

    game.draw();
    ASSERT_EQ(game.history.size(), 1u);
    // The snapshot holds the state from before the draw, so `started` is still false in it while
    // the live state already has it set.
    EXPECT_FALSE(game.history[0].started);
    EXPECT_TRUE(game.state.started);

    const auto& step = game.solution.front();
    // Returns to the dealt position, where the first step of the certificate is legal again.
    game.undo();
    if (step.source != 0)
        ASSERT_TRUE(game.move(step.source, step.index, step.destination));
    else
        game.draw();
    // Changed between the play and its undo to show that a snapshot covers the position but not
    // the draw count: the undo below has to leave it at 1.
    game.drawCount = 1;
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.state, dealt);
    EXPECT_FALSE(game.state.started);
    EXPECT_EQ(game.state.score, 0);
    EXPECT_TRUE(game.history.empty());
    EXPECT_EQ(game.drawCount, 1);
    EXPECT_EQ(game.solution, solution);
}

// Uses a hand-made stock of two cards. The first draw turns up the six of spades from the back, so
// history[0] still has both stock cards and history[1] has the six alone on the waste, whatever
// the second draw did to the live piles.
TEST(Undo, SnapshotsAreIndependentOfLaterPlay)
{
    Game game;
    game.state.piles[0] = {down(hearts, 5), down(spades, 6)};
    game.draw();
    game.draw();
    ASSERT_EQ(game.history.size(), 2u);
    EXPECT_EQ(game.history[0].piles[0].size(), 2u);
    EXPECT_EQ(game.history[1].piles[1], (Pile{up(spades, 6)}));
    game.undo();
    game.undo();
    EXPECT_EQ(game.state.piles[0], (Pile{down(hearts, 5), down(spades, 6)}));
    EXPECT_FALSE(game.state.started);
}

// The columns are filled from the back of the deck, one after the other. Column c starts after c *
// (c + 1) / 2 cards, so the last one starts after 21: it takes deck indices 30 down to 24, from
// the five of diamonds to the queen of hearts.
TEST(Layout, DealsTheColumnsOffTheBackOfTheDeck)
{
    Game game;
    const Pile deck = orderedDeck();
    GameTestAccess::layout(game, deck);
    const auto& piles = game.state.piles;

    EXPECT_EQ(piles[6], (Pile{up(clubs, 13)}));
    EXPECT_EQ(piles[7], (Pile{down(clubs, 12), up(clubs, 11)}));
    ASSERT_EQ(piles[12].size(), 7u);
    EXPECT_EQ(piles[12].front(), down(diamonds, 5));
    EXPECT_EQ(piles[12].back(), up(hearts, 12));
    for (int c = 0; c < 7; ++c) {
        const Pile& column = piles[static_cast<std::size_t>(6 + c)];
        ASSERT_EQ(column.size(), static_cast<std::size_t>(c + 1));
        for (int r = 0; r <= c; ++r)
            EXPECT_EQ(column[static_cast<std::size_t>(r)].up, r == c);
    }
    // The 24 cards left over keep their deck order, with index 23, the jack of hearts, at the
    // back.
    EXPECT_EQ(piles[0], Pile(deck.begin(), deck.begin() + 24));
    EXPECT_EQ(piles[0].back(), down(hearts, 11));
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(piles[static_cast<std::size_t>(p)].empty());
}

TEST(Layout, StartsAFreshGame)
{
    Game game;
    game.drawCount = 3;
    game.deal(5, 64);
    game.draw();
    // Set by hand so that the reset to 0 is visible whatever the draw scored. Of all that is
    // changed here, only the draw count survives a layout.
    game.state.score = 70;
    ASSERT_FALSE(game.solution.empty());
    GameTestAccess::layout(game, orderedDeck());
    EXPECT_EQ(game.state.score, 0);
    EXPECT_FALSE(game.state.started);
    EXPECT_TRUE(game.history.empty());
    EXPECT_TRUE(game.solution.empty());
    EXPECT_EQ(game.drawCount, 3);
}

}  // namespace
