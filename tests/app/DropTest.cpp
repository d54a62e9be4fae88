// Where dragged cards land: the pile under the pointer, else the legal pile
// the dragged card covers most, else back; as arithmetic and as the cards
// end after a real press, drag and release.
#include <gtest/gtest.h>

#include <vector>

#include "Actions.h"
#include "Drop.h"
#include "Geometry.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"

namespace {

constexpr int spades = 0, hearts = 1, clubs = 3;
constexpr int back = -1;

sol::Card faceUp(int rank, int suit) { return {suit, rank, true}; }

// The 8H of column 6 is dragged. Columns 7 and 8 (9S, 9C) take it, column
// 9 (10C) and the empty column 10 do not; every card lies at y 204.
void buildPosition()
{
    game = sol::Game{};
    auto& piles = game.state.piles;
    piles[6] = {faceUp(8, hearts)};
    piles[7] = {faceUp(9, spades)};
    piles[8] = {faceUp(9, clubs)};
    piles[9] = {faceUp(10, clubs)};
}

struct DropCase {
    const char* what;
    SDL_Point pointer;  // at the release
    SDL_Point grab;     // the pointer's offset in the dragged card
    int lands;          // the pile that takes the 8H, or back
};

// Column 7 covers x 126-205, column 8 x 228-307, column 9 x 330-409; their
// cards y 204-315.
constexpr DropCase cases[] = {
    {"over the target", {166, 250}, {40, 20}, 7},
    {"over the target, the card hanging beside it", {130, 250}, {75, 20}, 7},
    {"below the target, the card overlapping it", {160, 330}, {40, 20}, 7},
    {"beside the target, in the gap", {216, 250}, {5, 20}, 8},
    {"between two legal piles, more on the left", {216, 250}, {40, 20}, 7},
    {"between two legal piles, more on the right", {216, 250}, {30, 20}, 8},
    {"over a pile that refuses, nothing legal overlapped", {370, 250}, {40, 20}, back},
    {"over a pile that refuses, a legal one overlapped", {335, 250}, {75, 20}, 8},
    {"over an empty column that refuses", {470, 250}, {40, 20}, back},
    {"over the source, a legal pile overlapped", {100, 250}, {0, 20}, back},
    {"over nothing", {650, 500}, {40, 20}, back},
    {"over the menu bar", {300, 10}, {40, 20}, back},
    {"outside the window", {-40, 700}, {40, 20}, back},
};

int pileOf(sol::Card c)
{
    for (int p = 0; p < sol::pileCount; ++p)
        for (const sol::Card& held : game.state.piles[p])
            if (held == c)
                return p;
    return -1;
}

TEST(Drop, TheTargetOfEveryReleasePoint)
{
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        buildPosition();
        const SDL_Rect lead{c.pointer.x - c.grab.x, c.pointer.y - c.grab.y, CW, CH};
        EXPECT_EQ(dropTarget(game, 6, 0, lead, c.pointer), c.lands);
    }
}

TEST(Drop, TheCardsEndWhereTheTargetSays)
{
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        buildPosition();
        clearSelection();
        down(px(6) + c.grab.x, tableauY + c.grab.y, 1);
        motion(c.pointer.x, c.pointer.y, true);
        ASSERT_TRUE(dragging);
        EXPECT_EQ(dropTargetAt(c.pointer), c.lands) << "the mark shows where it lands";
        up(c.pointer.x, c.pointer.y);
        EXPECT_EQ(pileOf(faceUp(8, hearts)), c.lands == back ? 6 : c.lands);
        EXPECT_EQ(selected, -1);
        EXPECT_FALSE(dragging);
    }
}

TEST(Drop, AFoundationTakesAnAceLetGoBesideIt)
{
    buildPosition();
    game.state.piles[6] = {faceUp(1, hearts)};
    // Below the first foundation (330-409 x 58-169), the ace's top edge
    // inside it: no pile under the pointer.
    EXPECT_EQ(dropTarget(game, 6, 0, {340, 160, CW, CH}, {380, 180}), 2);
    // Between the first two, more on the second.
    EXPECT_EQ(dropTarget(game, 6, 0, {400, 80, CW, CH}, {420, 100}), 3);
}

// The pile under a point is the one the hit test finds, on every unit of
// the board and around it, for a long column, a three-card waste fan and
// empty piles.
TEST(Drop, ThePileUnderAPointIsTheHitTestsPile)
{
    buildPosition();
    game.drawCount = 3;
    game.state.piles[0] = {faceUp(2, clubs)};
    game.state.piles[1] = {faceUp(3, clubs), faceUp(4, clubs), faceUp(5, clubs), faceUp(6, clubs)};
    for (int r = 13; r >= 1; --r)
        game.state.piles[11].push_back(faceUp(r, r % 2 ? spades : hearts));
    for (int r = 0; r < 5; ++r)
        game.state.piles[11].insert(game.state.piles[11].begin(), sol::Card{clubs, 7, false});
    for (int y = -2; y <= H + 2; ++y)
        for (int x = -2; x <= W + 2; ++x)
            ASSERT_EQ(pileUnder(game, {x, y}), hit(x, y).pile) << x << ", " << y;
}

}  // namespace
