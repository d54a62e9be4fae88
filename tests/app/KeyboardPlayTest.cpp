// Playing with the keyboard alone: the focus moved by the arrow keys, Enter
// acting as a click on the focused card, and the focus frame on screen.
#include <gtest/gtest.h>

#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "Draw.h"
#include "Focus.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"

namespace {

using appfixture::rgba;

constexpr int spades = 0, hearts = 1, diamonds = 2, clubs = 3;

sol::Card faceUp(int rank, int suit) { return {suit, rank, true}; }
sol::Card faceDown(int rank, int suit) { return {suit, rank, false}; }

const Uint32 magenta = rgba(focusMagenta.r, focusMagenta.g, focusMagenta.b);

class KeyboardPlay : public AppTest {
protected:
    // stock [5S 6S] face down, waste [AD], column 6 [3C down, 9S, 8H],
    // column 7 [10H], column 8 [KC]; the rest empty.
    void SetUp() override
    {
        AppTest::SetUp();
        auto& piles = game.state.piles;
        piles[0] = {faceDown(5, spades), faceDown(6, spades)};
        piles[1] = {faceUp(1, diamonds)};
        piles[6] = {faceDown(3, clubs), faceUp(9, spades), faceUp(8, hearts)};
        piles[7] = {faceUp(10, hearts)};
        piles[8] = {faceUp(13, clubs)};
    }
    void key(SDL_Keycode k, int times = 1)
    {
        for (int n = 0; n < times; ++n) {
            appfixture::pushKey(k);
            frame();
        }
    }
    // Shows the focus (the first arrow key) and takes it to pile p.
    void focusOn(int p)
    {
        key(SDLK_RIGHT);
        key(SDLK_RIGHT, (p - focusPile + sol::pileCount) % sol::pileCount);
        ASSERT_EQ(focusPile, p);
    }
    static size_t size(int p) { return game.state.piles[p].size(); }
};

TEST_F(KeyboardPlay, ArrowsWalkThePilesInOrderAndRoundAgain)
{
    EXPECT_FALSE(focusShown);
    key(SDLK_RIGHT);
    EXPECT_TRUE(focusShown);
    EXPECT_EQ(focusPile, sol::stock) << "the first arrow only shows the focus";

    std::vector<int> visited;
    for (int n = 0; n < sol::pileCount; ++n) {
        key(SDLK_RIGHT);
        visited.push_back(focusPile);
        // On arrival the focus is on the top card, or on the empty pile.
        EXPECT_EQ(focusedCard(), static_cast<int>(size(focusPile)) - 1) << focusPile;
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
    key(SDLK_LEFT);
    EXPECT_EQ(focusPile, sol::lastPile);
    key(SDLK_LEFT, 12);
    EXPECT_EQ(focusPile, sol::stock);
}

TEST_F(KeyboardPlay, UpAndDownStayOnTheColumnsFaceUpCards)
{
    focusOn(6);
    EXPECT_EQ(focusedCard(), 2);
    key(SDLK_UP);
    EXPECT_EQ(focusedCard(), 1);
    key(SDLK_UP);
    EXPECT_EQ(focusedCard(), 1) << "the 3C beneath is face down";
    key(SDLK_DOWN);
    EXPECT_EQ(focusedCard(), 2);
    key(SDLK_DOWN);
    EXPECT_EQ(focusedCard(), 2) << "the top card is as far as it goes";

    focusOn(1);
    key(SDLK_UP);
    key(SDLK_DOWN);
    EXPECT_EQ(focusPile, 1);
    EXPECT_EQ(focusedCard(), 0) << "outside the columns Up and Down do nothing";
}

TEST_F(KeyboardPlay, EnterSelectsAndMovesLikeClicks)
{
    focusOn(6);
    key(SDLK_UP);
    key(SDLK_RETURN);
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(indexSelected, 1);
    EXPECT_FALSE(dragging);

    key(SDLK_RIGHT);  // column 7, the 10H
    key(SDLK_KP_ENTER);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(size(7), 3u) << "the 9S run went onto the 10H";
    EXPECT_EQ(game.state.piles[6], (sol::Pile{faceUp(3, clubs)}));

    // The king onto an empty column: the pile's outline is the target.
    key(SDLK_RIGHT);
    key(SDLK_RETURN);
    ASSERT_EQ(selected, 8);
    key(SDLK_RIGHT);
    ASSERT_EQ(focusedCard(), -1);
    key(SDLK_RETURN);
    EXPECT_EQ(game.state.piles[9], (sol::Pile{faceUp(13, clubs)}));
    EXPECT_TRUE(game.state.piles[8].empty());
}

TEST_F(KeyboardPlay, EnterOnTheStockDrawsAndOnTheEmptyStockTurnsTheWasteOver)
{
    key(SDLK_RETURN);  // the focus starts on the stock, hidden: Enter shows it
    EXPECT_TRUE(focusShown);
    EXPECT_EQ(focusPile, sol::stock);
    EXPECT_EQ(size(0), 2u);
    key(SDLK_RETURN);
    EXPECT_EQ(size(0), 1u);
    EXPECT_EQ(size(1), 2u);
    key(SDLK_RETURN);
    ASSERT_EQ(size(0), 0u);
    key(SDLK_RETURN);
    EXPECT_EQ(size(0), 3u);
    EXPECT_EQ(size(1), 0u);
}

TEST_F(KeyboardPlay, EnterClosesHelpAndMenuAndNothingElse)
{
    const sol::State before = game.state;
    help = true;
    key(SDLK_RETURN);
    EXPECT_FALSE(help);
    menu = true;
    key(SDLK_RETURN);  // the stock lies under the open menu
    EXPECT_FALSE(menu);
    EXPECT_EQ(game.state, before);
    EXPECT_TRUE(running);
}

TEST_F(KeyboardPlay, EnterAfterAWinDealsANewGame)
{
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back(faceUp(r, f));
    const unsigned before = seed;
    key(SDLK_RETURN);
    EXPECT_EQ(seed, before + 1);
    EXPECT_FALSE(game.won());
}

TEST_F(KeyboardPlay, APutsTheFocusedCardOnAFoundationAsADoubleClick)
{
    key(SDLK_a);  // the focus hidden: A only shows it
    EXPECT_TRUE(focusShown);
    EXPECT_EQ(game.state.piles[2].size(), 0u);
    key(SDLK_a);  // on the stock: no card to put up
    EXPECT_EQ(size(0), 2u);

    focusOn(6);
    key(SDLK_UP);  // the 9S under the 8H: only a top card goes up
    key(SDLK_a);
    EXPECT_EQ(size(6), 3u);
    key(SDLK_DOWN);  // the 8H fits no foundation: it stays, nothing selected
    key(SDLK_a);
    EXPECT_EQ(size(6), 3u);
    EXPECT_EQ(selected, -1);

    focusOn(sol::waste);
    key(SDLK_RETURN);  // selected first: the move drops the selection
    ASSERT_EQ(selected, sol::waste);
    const int score = game.state.score;
    key(SDLK_a);
    EXPECT_EQ(game.state.piles[2], (sol::Pile{faceUp(1, diamonds)}));
    EXPECT_EQ(game.state.score, score + 10);
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(game.state.started);

    help = true;  // closes the help first, then acts
    key(SDLK_RIGHT);
    key(SDLK_a);
    EXPECT_FALSE(help);
}

TEST_F(KeyboardPlay, TheFocusFollowsThePiles)
{
    focusOn(1);
    key(SDLK_SPACE);  // the waste's top card changes under the focus
    EXPECT_EQ(focusedCard(), 1);
    game.state.piles[1].clear();
    EXPECT_EQ(focusedCard(), -1);

    focusOn(6);
    key(SDLK_UP);
    game.state.piles[6].resize(1);  // the focused 9S moved away
    game.state.piles[6][0].up = true;
    EXPECT_EQ(focusedCard(), 0);
}

// Pixels two units outside the focused card's left edge, at its middle.
Uint32 leftOfFocus()
{
    const SDL_Rect r = focusArea();
    return appfixture::readPixels(frameBuffer, {r.x - 2, r.y + r.h / 2, 1, 1})[0];
}

TEST_F(KeyboardPlay, TheFrameShowsOnlyWhileTheFocusDoes)
{
    render();
    EXPECT_NE(leftOfFocus(), magenta) << "no frame before the first arrow key";
    key(SDLK_RIGHT, 7);  // column 6's 8H
    EXPECT_EQ(leftOfFocus(), magenta);
    key(SDLK_UP);  // the strip of the 9S beneath it
    EXPECT_EQ(leftOfFocus(), magenta);

    appfixture::pushMouseMotion(500, 500, 0);
    frame();
    EXPECT_FALSE(focusShown);
    EXPECT_NE(leftOfFocus(), magenta);

    key(SDLK_LEFT);
    EXPECT_EQ(focusPile, 6) << "the first arrow after the mouse only shows the focus";
    EXPECT_EQ(leftOfFocus(), magenta);
    appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 600);
    frame();
    EXPECT_FALSE(focusShown) << "a press hides it too";
}

}  // namespace
