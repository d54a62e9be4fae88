// The pointer logic against built positions: hit tests, presses, drags and
// fingers, directly and through the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "Commands.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

// These values go into the suit field of a card and also pick the foundation in buildWonBoard,
// where suit f lies on pile 2 + f.
constexpr int spades = 0, hearts = 1, diamonds = 2, clubs = 3;

// The rank comes first here although the card itself starts with its suit, so faceUp(9, spades)
// builds {0, 9, true}.
sol::Card faceUp(int rank, int suit) { return {suit, rank, true}; }
sol::Card faceDown(int rank, int suit) { return {suit, rank, false}; }

// A small position that shows every kind of press:
//   stock  [5S 6S] face down        waste [AD]
//   col 6  [3C down, 9S, 8H]        a movable run from index 1
//   col 7  [10H]                    takes the 9S run
//   col 8  [10C]                    refuses it (same colour)
//   col 9 … 12 and the foundations empty
void buildPosition()
{
    // Starting from a fresh Game also drops the undo and redo lists and puts the draw count back
    // to 1, so table rows that rebuild the position don't inherit changes from the row before.
    game = sol::Game{};
    auto& piles = game.state.piles;
    piles[0] = {faceDown(5, spades), faceDown(6, spades)};
    piles[1] = {faceUp(1, diamonds)};
    piles[6] = {faceDown(3, clubs), faceUp(9, spades), faceUp(8, hearts)};
    piles[7] = {faceUp(10, hearts)};
    piles[8] = {faceUp(10, clubs)};
}

// The built position at score 7, with one snapshot of it at score 42 to
// undo to, so an undo shows in the score.
void buildUndoablePosition()
{
    buildPosition();
    game.state.score = 7;
    // This is a copy, so giving it score 42 leaves the table at 7, and a test can tell from the
    // score alone whether an undo ran.
    sol::State snapshot = game.state;
    snapshot.score = 42;
    game.history = {snapshot};
}

// Piles 2 to 5 hold ace to king of one suit apiece and everything else is empty, which is what
// game.won() accepts.
void buildWonBoard()
{
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back(faceUp(r, f));
}

// A point inside the uncovered part of card i of pile p (column cards show
// a strip of gap(p) units at their top).
SDL_Point on(int p, int i)
{
    // The waste fans sideways, so the x comes from the card's slot. Slots are 16 units apart, and
    // 8 units in is the middle of a covered card's strip: card 4 of five with draw count 3 sits in
    // slot 2, giving 126 + 32 + 8 = 166.
    if (p == 1)
        return {px(1) +
                    wasteFanStep *
                        wasteSlot(i, static_cast<int>(game.state.piles[1].size()), game.drawCount) +
                    8,
                topRowY + 40};
    // Halfway across the 80-unit card and 5 units below its top edge stays inside the strip left
    // visible by the next card. Card 1 of column 6 starts at 229, so its point is (64, 234).
    // Outside the columns i plays no part.
    return {px(p) + 40, (p >= 6 ? py(p, i) : py(p, 0)) + 5};
}

void press(SDL_Point at, int clicks = 1) { down(at.x, at.y, clicks); }

// Calls down, motion and up directly, with no frame in between. What they work on is global, so
// SetUp puts it back to known values before each test.
class Pointer : public ::testing::Test {
protected:
    void SetUp() override
    {
        useGameMenu(gameMenuCommands());  // as start-up does
        buildPosition();
        selected = indexSelected = -1;
        dragging = help = menu = false;
        running = true;
        // A known start value lets a test read from the seed whether a deal was new (1001) or not
        // (1000).
        seed = 1000;
    }
};

// The point is in board units. Expected p and i are both -1 for a miss, while a pile with i = -1
// is the outline of an empty pile.
struct HitCase {
    const char* what;
    int x, y;
    int p, i;
};

TEST_F(Pointer, HitFindsTheCardDrawnOnTopWithBothBoundsIncluded)
{
    // Cards measure 80 by 112 units and column 6 fans by 25, so its cards start at y 204, 229 and
    // 254. The top card therefore covers x 24 to 103 and y 254 to 365, and one unit further is a
    // miss.
    const HitCase cases[] = {
        {"column top card, top-left corner", 24, 254, 6, 2},
        {"column top card, bottom-right corner", 103, 365, 6, 2},
        {"right of the column", 104, 300, -1, -1},
        {"below the column's last card", 60, 366, -1, -1},
        {"uncovered strip of a lower card", 60, 229, 6, 1},
        {"last row of that strip", 60, 253, 6, 1},
        {"face-down card's strip", 60, 204, 6, 0},
        {"stock gives its top card", 24, 58, 0, 1},
        {"stock's bottom-right corner", 103, 169, 0, 1},
        {"one-card waste, right edge", 205, 100, 1, 0},
        {"right of the one-card waste", 206, 100, -1, -1},
        {"empty foundation", 330, 58, 2, -1},
        {"empty foundation, bottom row", 409, 169, 2, -1},
        {"empty column, top-left", 330, 204, 9, -1},
        {"empty column, last row", 330, 315, 9, -1},
        {"below an empty column's outline", 330, 316, -1, -1},
        {"between foundations", 420, 100, -1, -1},
        {"menu bar", 10, 10, -1, -1},
        {"status bar", 400, 630, -1, -1},
        {"outside the window", -5, 700, -1, -1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Hit h = hit(c.x, c.y);
        EXPECT_EQ(h.pile, c.p);
        EXPECT_EQ(h.index, c.i);
    }
}

TEST_F(Pointer, AnEmptyWasteIsHitAcrossItsWholeOutline)
{
    game.state.piles[1].clear();
    // 126 and 205 are the first and last unit of an 80-unit card placed at px(1).
    for (int x : {126, 205}) {
        const Hit h = hit(x, 100);
        EXPECT_EQ(h.pile, 1) << x;
        EXPECT_EQ(h.index, -1) << x;
    }
}

TEST_F(Pointer, ThreeCardWasteIsHitInItsFanSlots)
{
    game.drawCount = 3;
    game.state.piles[1] = {faceUp(2, clubs), faceUp(4, clubs), faceUp(7, hearts),
                           faceUp(12, spades), faceUp(1, hearts)};
    // The last three of the five cards are fanned: card 2 starts at x 126, card 3 at 142 and card
    // 4 at 158. The two covered ones show 16 units, the top card its full 80, up to 237.
    const HitCase cases[] = {
        {"top card's slot, left", 158, 100, 1, 4},  {"top card, right", 237, 100, 1, 4},
        {"card 3's visible strip", 142, 100, 1, 3}, {"card 3's strip, end", 157, 100, 1, 3},
        {"card 2's visible strip", 126, 100, 1, 2}, {"card 2's strip, end", 141, 100, 1, 2},
        {"right of the fan", 238, 100, -1, -1},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Hit h = hit(c.x, c.y);
        EXPECT_EQ(h.pile, c.p);
        EXPECT_EQ(h.index, c.i);
    }

    down(126, 100, 1);
    EXPECT_EQ(selected, -1) << "card 2 is covered: not movable";
    // The top card covers x 158 to 237, so this press is 42 units in from its own left edge, not
    // 74 from the pile's.
    down(200, 100, 1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(indexSelected, 4);
    EXPECT_EQ(grabX, 200 - 158) << "grabbed at the top card's slot";
    EXPECT_EQ(grabY, 100 - topRowY);
    // Cards taken from the waste get the standard step of 25, since the pile has no vertical fan
    // to copy.
    EXPECT_EQ(dragGap, 25);
}

TEST_F(Pointer, ClickThenTargetMovesTheWholeRun)
{
    press(on(6, 1));
    ASSERT_EQ(selected, 6);
    EXPECT_EQ(indexSelected, 1);
    EXPECT_FALSE(dragging);

    press(on(6, 1));  // the selected card again: refused as a move, selected anew
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(indexSelected, 1);
    up(on(6, 1).x, on(6, 1).y);  // a release without a drag keeps the selection
    EXPECT_EQ(selected, 6);

    // With a selection in place a press is first tried as a move. The black nine fits the red ten,
    // so the 9S and 8H go over together in their order.
    press(on(7, 0));
    const sol::Pile moved{faceUp(10, hearts), faceUp(9, spades), faceUp(8, hearts)};
    EXPECT_EQ(game.state.piles[7], moved);
    EXPECT_EQ(game.state.piles[6], (sol::Pile{faceUp(3, clubs)})) << "uncovered card turns up";
    EXPECT_EQ(selected, -1);
}

// A selected value of -1 means the press left nothing selected, and the index column is then not
// compared.
struct PressCase {
    const char* what;
    int x, y;
    int selected, index;  // afterwards
};

TEST_F(Pointer, PressesOffAMovableCardClearTheSelectionAndMoveNothing)
{
    const PressCase cases[] = {
        {"face-down card", 60, 210, -1, -1},
        {"board background", 420, 100, -1, -1},
        {"empty column", 370, 250, -1, -1},
        {"empty foundation", 370, 100, -1, -1},
        {"status bar", 400, 630, -1, -1},
        {"refusing target with a movable card: selection moves", 260, 210, 8, 0},
        {"top card of the same run", 60, 260, 6, 2},
    };
    // One copy serves all rows, because no row may move a card and the position is not rebuilt in
    // between.
    const auto before = game.state.piles;
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        // This has to work from whatever the row before left selected. After the refusing target
        // that is the 10C, which column 6 with its 8H on top refuses, so the press selects the 9S
        // again.
        press(on(6, 1));
        ASSERT_EQ(selected, 6);
        down(c.x, c.y, 1);
        EXPECT_EQ(selected, c.selected);
        if (c.selected >= 0) {
            EXPECT_EQ(indexSelected, c.index);
        }
        EXPECT_EQ(game.state.piles, before);
    }
}

TEST_F(Pointer, StockPressDrawsOrTurnsTheWasteAndNeverSelects)
{
    press(on(6, 1));
    press(on(0, 1));
    EXPECT_EQ(game.state.piles[0].size(), 1u);
    EXPECT_EQ(game.state.piles[1].back(), faceUp(6, spades));
    EXPECT_EQ(selected, -1);

    // Throwing away the remaining 5S leaves the AD and the 6S on the waste, which are the two
    // cards expected back in the stock.
    game.state.piles[0].clear();
    down(50, 100, 1);  // the empty stock's outline turns the waste over
    EXPECT_TRUE(game.state.piles[1].empty());
    EXPECT_EQ(game.state.piles[0].size(), 2u);
    EXPECT_EQ(selected, -1);
}

TEST_F(Pointer, DoubleClickSendsACardToAFoundationOrLeavesItSelected)
{
    // A double click arrives as two presses with click counts 1 and 2, so the second one meets a
    // card that is already selected.
    press(on(1, 0), 1);
    EXPECT_EQ(selected, 1);
    press(on(1, 0), 2);
    EXPECT_TRUE(game.state.piles[1].empty());
    EXPECT_EQ(game.state.piles[2], (sol::Pile{faceUp(1, diamonds)}));
    EXPECT_EQ(selected, -1);

    press(on(6, 2), 1);
    press(on(6, 2), 2);  // nothing takes the 8H
    EXPECT_EQ(selected, 6);
    EXPECT_EQ(indexSelected, 2);
    EXPECT_EQ(game.state.piles[6].size(), 3u);
}

// What a press in the menu bar is expected to set off; none stands for a press just below the bar.
enum class Effect { none, menuToggled, undone, helpShown };

struct BarCase {
    int x, y;
    Effect effect;
};

TEST_F(Pointer, MenuBarBandsIncludeRow29AndLeaveTheSelection)
{
    // The bar is 30 units high, rows 0 to 29. Its bands run from x 0 to 71 for the menu, 72 to 157
    // for undo and from 158 on for help. The last row of the table falls on the board below.
    const BarCase cases[] = {
        {0, 0, Effect::menuToggled}, {71, 29, Effect::menuToggled}, {72, 29, Effect::undone},
        {157, 0, Effect::undone},    {158, 29, Effect::helpShown},  {759, 10, Effect::helpShown},
        {71, 30, Effect::none},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        buildUndoablePosition();
        // An open menu or help page would take the press itself, so both must be closed before the
        // selection is made.
        menu = help = false;
        press(on(6, 1));

        down(c.x, c.y, 1);
        EXPECT_EQ(menu, c.effect == Effect::menuToggled);
        EXPECT_EQ(help, c.effect == Effect::helpShown);
        EXPECT_EQ(game.state.score, c.effect == Effect::undone ? 42 : 7);
        // The undo and the press on the bare board both end with nothing selected; opening the
        // menu or the help leaves the 9S run selected.
        const bool keepsSelection =
            c.effect == Effect::menuToggled || c.effect == Effect::helpShown;
        EXPECT_EQ(selected, keepsSelection ? 6 : -1);
    }

    menu = true;
    down(10, 10, 1);
    EXPECT_FALSE(menu) << "\"Spiel\" closes an open menu";
}

TEST_F(Pointer, HelpSwallowsTheNextPress)
{
    help = true;
    // This point would otherwise open the menu, so a menu that stays closed shows that the press
    // went no further than closing the help.
    down(10, 10, 1);
    EXPECT_FALSE(help);
    EXPECT_FALSE(menu);

    help = true;
    press(on(0, 1));
    EXPECT_FALSE(help);
    EXPECT_EQ(game.state.piles[0].size(), 2u) << "no draw";
}

// What a press with the menu open is expected to do. closeOnly is for points beside or below the
// rows, which shut the menu and change nothing else.
enum class Entry { closeOnly, newGame, sameGame, drawCount, undo, redo, hint, finish, quit };

struct MenuCase {
    int x, y;
    Entry entry;
};

TEST_F(Pointer, GameMenuRowsAndEdges)
{
    // The menu spans x 0 to 257 and starts at y 30. Rows are 32 units high, so the second one
    // covers 62 to 93; the last one is taller and runs from 254 to 293.
    const MenuCase cases[] = {
        {0, 30, Entry::newGame},      {257, 61, Entry::newGame},    {10, 62, Entry::sameGame},
        {10, 93, Entry::sameGame},    {100, 94, Entry::drawCount},  {10, 125, Entry::drawCount},
        {10, 126, Entry::undo},       {10, 157, Entry::undo},       {10, 158, Entry::redo},
        {257, 189, Entry::redo},      {10, 190, Entry::hint},       {10, 221, Entry::hint},
        {10, 222, Entry::finish},     {10, 253, Entry::finish},     {10, 254, Entry::quit},
        {257, 293, Entry::quit},      {258, 100, Entry::closeOnly}, {100, 294, Entry::closeOnly},
        {400, 400, Entry::closeOnly},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        buildUndoablePosition();
        const auto before = game.state;
        sol::State redone = before;
        redone.score = 99;
        // Must follow buildUndoablePosition, which replaces the whole game. Score 42 now waits on
        // the undo side and 99 on the redo side, so the two entries can't be mistaken for one
        // another.
        game.undone = {redone};
        seed = 1000;
        running = true;
        menu = true;

        down(c.x, c.y, 1);
        EXPECT_FALSE(menu);
        const bool dealt =
            c.entry == Entry::newGame || c.entry == Entry::sameGame || c.entry == Entry::drawCount;
        // A new game and a changed draw count both move on to the next seed; dealing the same game
        // again keeps it.
        EXPECT_EQ(seed, c.entry == Entry::newGame || c.entry == Entry::drawCount ? 1001u : 1000u);
        EXPECT_EQ(game.drawCount, c.entry == Entry::drawCount ? 3 : 1);
        EXPECT_EQ(running, c.entry != Entry::quit);
        if (dealt) {
            EXPECT_EQ(game.state.score, 0);
            EXPECT_TRUE(game.history.empty());
        } else if (c.entry == Entry::undo) {
            EXPECT_EQ(game.state.score, 42);
        } else if (c.entry == Entry::redo) {
            EXPECT_EQ(game.state, redone);
        } else {  // the play help only asks: the table stays as it is
            EXPECT_EQ(game.state, before);
        }
    }
}

TEST_F(Pointer, APressOnAWonBoardDealsANewGame)
{
    buildWonBoard();
    down(400, 400, 1);
    EXPECT_EQ(seed, 1001u);
    EXPECT_FALSE(game.won());

    // The press above dealt a new game, so the won board has to be built again.
    buildWonBoard();
    down(200, 10, 1);  // the menu bar still works on a won board
    EXPECT_TRUE(help);
    EXPECT_TRUE(game.won());
}

// dx and dy are the distance from the pressed point, and pressed is the button state reported with
// the motion.
struct MotionCase {
    int dx, dy;
    bool pressed;
    bool drags;
};

TEST_F(Pointer, OneUnitOfMovementWithTheButtonHeldStartsADrag)
{
    const MotionCase cases[] = {
        {0, 0, true, false},
        {1, 0, true, true},
        {0, -1, true, true},
        {30, 30, false, false},
    };
    const SDL_Point at = on(6, 1);
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << (c.pressed ? " held" : ""));
        // The row before may have left a drag going, which would hide whether this row's motion
        // starts one.
        cancelDrag();
        press(at);
        motion(at.x + c.dx, at.y + c.dy, c.pressed);
        EXPECT_EQ(dragging, c.drags);
    }

    cancelDrag();
    selected = -1;
    motion(5, 5, true);
    EXPECT_FALSE(dragging) << "nothing selected, nothing to drag";
}

TEST_F(Pointer, DraggedCardsKeepTheGrabOffsetAndTheColumnsFan)
{
    // 15 cards fan by 21 in column 10.
    for (int k = 0; k < 15; ++k)
        game.state.piles[10].push_back(faceDown(2, clubs));
    // A face-down card can't be picked up, so the last one is replaced by a face-up card.
    game.state.piles[10].back() = faceUp(6, hearts);
    // At the usual step of 25 the last card would start at 554 and end at 665, below the 650-unit
    // board. At 21 it starts at 204 + 14 * 21 = 498.
    const int top = py(10, 14);
    down(px(10) + 33, top + 11, 1);
    ASSERT_EQ(selected, 10);
    motion(500, 400, true);
    EXPECT_EQ(draggedPosition(0).x, 500 - 33);
    EXPECT_EQ(draggedPosition(0).y, 400 - 11);
    // One card is held, yet the place of a third can be asked for, as it follows from the grab
    // offset and the step: 389 + 42 = 431.
    EXPECT_EQ(draggedPosition(2).y, 400 - 11 + 2 * 21);

    cancelDrag();
    press(on(1, 0));  // elsewhere the dragged step is 25
    motion(300, 300, true);
    EXPECT_EQ(draggedPosition(1).y - draggedPosition(0).y, 25);
}

// x and y are where the pointer is released, not where the dragged card's corner lies.
struct DropCase {
    const char* what;
    int x, y;
    bool moves;
};

TEST_F(Pointer, ADropIsHitTestedAtThePointerAndAlwaysClearsTheSelection)
{
    // The run is held 40 units from its left edge and 5 from its top. Released at (150, 80), the
    // 9S spans y 75 to 186 and ends above the columns, which start at 204. The accepting point
    // (160, 300) lies on the 10H, which covers x 126 to 205 and y 204 to 315.
    const DropCase cases[] = {
        {"back on the source pile", 60, 210, false},
        {"outside the window, captured release", -30, 700, false},
        {"beyond the right edge", 900, -10, false},
        {"refusing target", 260, 250, false},
        {"stock", 50, 100, false},
        {"waste", 150, 80, false},  // the 9S held clear of the column below
        {"empty column refuses a nine", 370, 250, false},
        {"accepting column", 160, 300, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        buildPosition();
        const auto before = game.state.piles;
        press(on(6, 1));
        // One unit of movement is enough to turn the press into a drag.
        motion(on(6, 1).x + 1, on(6, 1).y, true);
        ASSERT_TRUE(dragging);
        up(c.x, c.y);
        EXPECT_EQ(game.state.piles != before, c.moves);
        EXPECT_EQ(game.state.piles[7].size(), c.moves ? 3u : 1u);
        EXPECT_EQ(selected, -1);
        EXPECT_FALSE(dragging);
    }
}

TEST_F(Pointer, AStockDrawDuringADragLeavesADragThatDropsNothing)
{
    press(on(6, 1));
    motion(200, 300, true);
    drawFromStock();  // the Space key
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(dragging);
    // Copied after the draw, which has itself changed the stock and the waste.
    const auto before = game.state.piles;
    // Column 7 would take the 9S run at this point, so unchanged piles show that the drop had
    // nothing to move.
    up(160, 300);
    EXPECT_EQ(game.state.piles, before);
    EXPECT_FALSE(dragging);
}

// Through the frame loop, as the window delivers events.
class PointerFrame : public AppTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the built position is the one the first frame works
        // on.
        AppTest::SetUp();
        buildPosition();
    }
    // Press and motion are queued together and handled in order by one frame. A failed ASSERT
    // leaves just this helper, not the test that called it.
    void grabAndDrag()
    {
        const SDL_Point at = on(6, 1);
        appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at.x, at.y);
        appfixture::pushMouseMotion(at.x + 40, at.y + 60, SDL_BUTTON_LMASK);
        frame();
        ASSERT_EQ(selected, 6);
        ASSERT_TRUE(dragging);
    }
};

TEST_F(PointerFrame, FocusLossCancelsTheDragAndTheSelection)
{
    grabAndDrag();
    const auto before = game.state.piles;
    appfixture::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_FALSE(dragging);
    EXPECT_EQ(selected, -1);
    // The release is over column 7, which accepts the run, so a drag that had survived the focus
    // loss would show as a move.
    appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 160, 300);
    frame();
    EXPECT_EQ(game.state.piles, before) << "the later release drops nothing";
}

// Both values are checked because they can part ways: a stock draw during a drag clears the
// selection and leaves dragging set.
TEST_F(PointerFrame, FullscreenKeyCancelsTheDragAndTheSelection)
{
    grabAndDrag();
    appfixture::pushKey(SDLK_F11);
    frame();
    EXPECT_FALSE(dragging);
    EXPECT_EQ(selected, -1);
}

TEST_F(PointerFrame, FingersDriveTheOnePointerWithoutDoubleClicks)
{
    // Normalised (0.5, 0.5) is the board point (380, 325): the top card of
    // column 9; (0.5, 0.2) is (380, 130), the first foundation.
    game.state.piles[9] = {faceDown(13, clubs), faceUp(1, hearts)};
    // The second touch follows at once at the same place. Taken as a double click, it would send
    // the ace of hearts to the first foundation.
    appfixture::pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    appfixture::pushFinger(SDL_FINGERUP, 0.5f, 0.5f);
    appfixture::pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(mx, 380);
    EXPECT_EQ(my, 325);
    EXPECT_EQ(selected, 9) << "two quick touches select, never auto-move";
    EXPECT_EQ(indexSelected, 1);
    EXPECT_TRUE(game.state.piles[2].empty());

    // The last touch above was not lifted, so this motion drags the selected ace and the lift
    // drops it.
    appfixture::pushFinger(SDL_FINGERMOTION, 0.5f, 0.2f);
    appfixture::pushFinger(SDL_FINGERUP, 0.5f, 0.2f);
    frame();
    EXPECT_EQ(game.state.piles[2], (sol::Pile{faceUp(1, hearts)})) << "dragged to a foundation";
    EXPECT_EQ(selected, -1);
}

// A point inside the visible part of card i of pile p, or of the pile's
// empty place for i = 0.
SDL_Point visible(int p, int i)
{
    const int n = static_cast<int>(game.state.piles[p].size());
    // The size is an int so that n - 1 is -1 for an empty column, which then counts as uncovered.
    // In column 6, card 1 gives 229 + 12 = 241 and the top card 254 + 50 = 304.
    const bool covered = p >= 6 && i < n - 1;
    return {px(p) + 40, (p >= 6 ? py(p, i) : py(p, 0)) + (covered ? gap(p) / 2 : 50)};
}

void tap(SDL_Point at)
{
    // Fingers are reported as fractions of the window. Aiming at the middle of the unit keeps a
    // rounding error from slipping to its neighbour: 64.5 / 760 scaled back and cut is still 64.
    const float x = (static_cast<float>(at.x) + 0.5f) / W,
                y = (static_cast<float>(at.y) + 0.5f) / H;
    appfixture::pushFinger(SDL_FINGERDOWN, x, y);
    appfixture::pushFinger(SDL_FINGERUP, x, y);
    frame();
}

TEST_F(PointerFrame, AWholeGameIsWonWithFingerTapsAlone)
{
    game.drawCount = 1;
    game.deal(4242, 64);
    // A copy, so the loop doesn't depend on what the taps do to the game.
    const std::vector<sol::Game::Step> line = game.solution;
    ASSERT_FALSE(line.empty());
    for (const sol::Game::Step& s : line) {
        if (s.source == 0) {
            // The same spot serves for drawing and for turning the waste over, as an empty stock
            // is hit on its outline. Neither selects a card, so there is nothing more to check.
            tap(visible(0, 0));
            continue;
        }
        tap(visible(s.source, s.index));
        ASSERT_EQ(selected, s.source);
        const int n = static_cast<int>(game.state.piles[s.destination].size());
        // An empty destination has n = 0, and the lower bound of 0 then aims at its outline.
        tap(visible(s.destination, std::max(0, n - 1)));
        // A column that refused the cards would have its own top card selected now, so this stops
        // the game at the step that went wrong.
        ASSERT_EQ(selected, -1);
    }
    EXPECT_TRUE(game.won());
    EXPECT_TRUE(winAnimating);
}

}  // namespace
