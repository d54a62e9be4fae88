// The game menu answers the pointer: the entry under the mouse is
// highlighted, entries that cannot act now are greyed and a press on one
// does nothing; through the frame loop, as the window delivers the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Actions.h"
#include "Advice.h"
#include "AppFixture.h"
#include "Commands.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Pointer.h"
#include "Present.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"

namespace {

using appfixture::rgba;

const Uint32 highlight = rgba(0, 0, 128);
const Uint32 greyedInk = rgba(128, 128, 128);
const Uint32 blackInk = rgba(0, 0, 0);

enum Row { newGameRow, sameGameRow, drawCountRow, undoRow, redoRow, hintRow, finishRow, quitRow };

int count(SDL_Rect r, Uint32 colour)
{
    const std::vector<Uint32> all = appfixture::readPixels(frameBuffer, r);
    return static_cast<int>(std::count(all.begin(), all.end(), colour));
}

// The row's text, where its ink lies.
SDL_Rect textOf(int row) { return {gameMenuTextX, gameMenuTextY + gameMenuPitch * row, 200, 18}; }

class GameMenu : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        seed = 1000;
        reset(true);
        frame();
        clickAt(30, 15);  // "Spiel"
        ASSERT_TRUE(menu);
    }
    void moveTo(int x, int y)
    {
        appfixture::pushMouseMotion(x, y, 0);
        frame();
    }
    void clickAt(int x, int y)
    {
        appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
        appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
        frame();
    }
    static int middleOf(int row) { return gameMenuRowsTop + gameMenuPitch * row + 15; }
    // The rows that show the highlight.
    static std::vector<int> highlighted()
    {
        std::vector<int> rows;
        for (int j = 0; j < gameMenuEntries; ++j)
            if (count(gameMenuRowArea(j), highlight) > 1000)
                rows.push_back(j);
        return rows;
    }
};

TEST(GameMenuRows, PointsFallInTheRowsTheyLieIn)
{
    const struct {
        int x, y, row;
    } cases[] = {
        {0, 30, 0},    {257, 61, 0},   {10, 62, 1},    {10, 157, 3},  {10, 253, 6},  {10, 254, 7},
        {257, 293, 7}, {258, 100, -1}, {100, 294, -1}, {100, 29, -1}, {-1, 100, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameMenuRow(c.x, c.y), c.row) << c.x << ", " << c.y;
}

TEST_F(GameMenu, TheEntryUnderTheMouseIsHighlightedAndFollowsIt)
{
    EXPECT_TRUE(highlighted().empty()) << "the mouse is on \"Spiel\"";
    moveTo(100, middleOf(newGameRow));
    EXPECT_EQ(highlighted(), std::vector<int>{newGameRow});
    EXPECT_GT(count(textOf(newGameRow), rgba(255, 255, 255)), 20) << "its text in white";
    moveTo(100, middleOf(quitRow) + 20);  // the last row reaches further down
    EXPECT_EQ(highlighted(), std::vector<int>{quitRow});
    moveTo(300, middleOf(sameGameRow));
    EXPECT_TRUE(highlighted().empty()) << "beside the menu";
    moveTo(100, middleOf(sameGameRow));
    EXPECT_EQ(highlighted(), std::vector<int>{sameGameRow});
    appfixture::pushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    frame();
    EXPECT_TRUE(highlighted().empty()) << "the mouse left the window";
}

TEST_F(GameMenu, OnlyAMoveToAnotherRowDrawsAgainAndAStillMouseCostsNothing)
{
    moveTo(100, middleOf(newGameRow));
    const int presented = framesPresented;
    const int tables = tablesDrawn;
    moveTo(110, middleOf(newGameRow) + 3);  // the same row
    frame();                                // nothing arrives
    EXPECT_EQ(framesPresented, presented);
    EXPECT_EQ(tablesDrawn, tables);
    moveTo(100, middleOf(drawCountRow));
    EXPECT_EQ(framesPresented, presented + 1);
}

TEST_F(GameMenu, EntriesThatCannotActAreGreyedAndAPressOnThemDoesNothing)
{
    // A fresh deal: nothing to undo or redo.
    EXPECT_GT(count(textOf(undoRow), greyedInk), 20);
    EXPECT_EQ(count(textOf(undoRow), blackInk), 0);
    EXPECT_GT(count(textOf(redoRow), greyedInk), 20);
    EXPECT_GT(count(textOf(hintRow), blackInk), 20);
    moveTo(100, middleOf(undoRow));
    EXPECT_TRUE(highlighted().empty()) << "a greyed entry is not highlighted";
    const sol::State dealt = game.state;
    for (int row : {undoRow, redoRow}) {
        clickAt(100, middleOf(row));
        EXPECT_TRUE(menu) << "row " << row << ": the menu stays open";
        EXPECT_EQ(game.state, dealt);
    }

    // A move: undo can act, and once it has, redo can.
    clickAt(300, 400);  // closes the menu
    drawFromStock();
    clickAt(30, 15);
    moveTo(100, middleOf(undoRow));
    EXPECT_EQ(highlighted(), std::vector<int>{undoRow});
    EXPECT_GT(count(textOf(redoRow), greyedInk), 20);
    clickAt(100, middleOf(undoRow));
    EXPECT_FALSE(menu);
    EXPECT_EQ(game.state, dealt);
    clickAt(30, 15);
    EXPECT_GT(count(textOf(undoRow), greyedInk), 20) << "back at the deal";
    EXPECT_GT(count(textOf(redoRow), blackInk), 20);
    clickAt(100, middleOf(redoRow));
    EXPECT_FALSE(menu);
    EXPECT_NE(game.state, dealt);
}

TEST_F(GameMenu, AfterAWinTheHintAndTheFinisherAreGreyedAndDoNothing)
{
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[sol::firstFoundation + f].push_back({f, r, true});
    game.history = {game.state};  // something to undo
    render();
    ASSERT_TRUE(menu);
    for (int row : {hintRow, finishRow}) {
        EXPECT_GT(count(textOf(row), greyedInk), 20) << "row " << row;
        clickAt(100, middleOf(row));
        EXPECT_TRUE(menu) << "row " << row;
        EXPECT_EQ(adviceText(), "") << "row " << row << ": nothing asked";
        EXPECT_FALSE(finisherPlaying());
    }
    EXPECT_GT(count(textOf(undoRow), blackInk), 20);
    // The keys keep their own answers.
    appfixture::pushKey(SDLK_h);
    frame();
    EXPECT_FALSE(menu) << "H closes the menu first";
    EXPECT_EQ(adviceText(), wonText);
}

TEST_F(GameMenu, OnAWonBoardTheMenuLiesOverTheBanner)
{
    // A press goes to the menu before the won board, so the menu must show
    // whole: under the banner, a click on "Klicken fuer ein neues Spiel"
    // hit a hidden "Beenden".
    const SDL_Rect quit = gameMenuRowArea(quitRow);
    const std::vector<Uint32> inPlay = appfixture::readPixels(frameBuffer, quit);
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[sol::firstFoundation + f].push_back({f, r, true});
    render();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(SDL_HasIntersection(&infoPanel, &quit)) << "the banner reaches over the entry";
    EXPECT_EQ(appfixture::readPixels(frameBuffer, quit), inPlay);
}

}  // namespace
