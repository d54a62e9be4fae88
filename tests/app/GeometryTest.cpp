// The board geometry: pile anchors, the column fan and the waste fan.
#include <gtest/gtest.h>

#include "Actions.h"
#include "Geometry.h"
#include "ProgramState.h"

namespace {

void fillPile(int p, int n) { game.state.piles[p].assign(n, sol::Card{0, 1, true}); }

TEST(Geometry, PileAnchors)
{
    const int xs[13] = {24, 126, 330, 432, 534, 636, 24, 126, 228, 330, 432, 534, 636};
    for (int p = 0; p < 13; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(px(p), xs[p]);
        EXPECT_EQ(py(p, 0), p <= 5 ? 58 : 204);
    }
    // The top row does not fan, whatever the index and the pile size.
    fillPile(2, 13);
    for (int p = 0; p <= 5; ++p)
        EXPECT_EQ(py(p, 12), 58);
}

TEST(Geometry, ColumnFanClosesUpAsTheColumnGrows)
{
    const struct {
        int cards, step;
    } cases[] = {{0, 25},  {1, 25},  {2, 25},  {13, 25}, {14, 23},
                 {15, 21}, {16, 20}, {17, 18}, {18, 17}, {19, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        fillPile(9, c.cards);
        EXPECT_EQ(gap(9), c.step);
        EXPECT_EQ(py(9, 3), 204 + 3 * c.step);
    }
    // The step follows the pile at every call, and each column its own.
    fillPile(6, 19);
    fillPile(7, 3);
    EXPECT_EQ(py(6, 18), 492);  // its rows 492 ... 603 stay above the status bar
    EXPECT_LT(py(6, 18) + CH, statusBar.y);
    EXPECT_EQ(gap(7), 25);
    game.state.piles[6].resize(14);
    EXPECT_EQ(gap(6), 23);
}

TEST(Geometry, WasteFanShowsTheNewestDrawCountCards)
{
    const struct {
        int drawCount, cards;
        std::vector<int> slots;
    } cases[] = {
        {3, 1, {0}}, {3, 2, {0, 1}},       {3, 3, {0, 1, 2}}, {3, 5, {0, 0, 0, 1, 2}},
        {1, 1, {0}}, {1, 4, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (int j = 0; j < c.cards; ++j) {
            SCOPED_TRACE(testing::Message()
                         << "draw " << c.drawCount << ", " << c.cards << " cards, card " << j);
            EXPECT_EQ(wasteSlot(j, c.cards, c.drawCount), c.slots[j]);
        }
    }
}

}  // namespace
