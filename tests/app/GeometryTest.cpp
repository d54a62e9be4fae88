// The board geometry: pile anchors, the column fan, the waste fan and the
// areas a hint frames.
#include <gtest/gtest.h>

#include <tuple>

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

// x, y, w, h: comparable and printable.
std::tuple<int, int, int, int> fields(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

TEST(Geometry, AHintFramesTheWholeRunItMovesAndWhereItGoes)
{
    const struct {
        const char* what;
        int drawCount, stock, waste, column6, column7;
        sol::Game::Step step;
        SDL_Rect from, to;
    } cases[] = {
        // Cards 2 ... 4 of five, fanned by 25: from the top of card 2 to the
        // bottom of card 4, onto the one card of column 7.
        {"a run", 1, 0, 0, 5, 1, {6, 2, 7}, {24, 254, 80, 162}, {126, 204, 80, 112}},
        {"a top card", 1, 0, 0, 5, 1, {6, 4, 7}, {24, 304, 80, 112}, {126, 204, 80, 112}},
        {"onto an empty column", 1, 0, 0, 3, 0, {6, 0, 7}, {24, 204, 80, 162}, {126, 204, 81, 113}},
        {"the waste's top card", 3, 0, 4, 0, 1, {1, 3, 7}, {158, 58, 80, 112}, {126, 204, 80, 112}},
        {"onto a foundation", 1, 0, 2, 0, 0, {1, 1, 2}, {126, 58, 80, 112}, {330, 58, 81, 113}},
        // A draw: the stock's top card onto the waste's fan as it will be.
        {"a draw of three", 3, 5, 0, 0, 0, {}, {24, 58, 80, 112}, {126, 58, 112, 112}},
        {"a draw of the last card", 3, 1, 1, 0, 0, {}, {24, 58, 80, 112}, {126, 58, 96, 112}},
        {"a draw of one", 1, 5, 2, 0, 0, {}, {24, 58, 80, 112}, {126, 58, 80, 112}},
        // With the stock empty a draw turns the waste over onto it.
        {"a turnover", 3, 0, 7, 0, 0, {}, {126, 58, 112, 112}, {24, 58, 81, 113}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game = sol::Game{};
        game.drawCount = c.drawCount;
        fillPile(sol::stock, c.stock);
        fillPile(sol::waste, c.waste);
        fillPile(6, c.column6);
        fillPile(7, c.column7);
        const HintAreas areas = hintAreas(c.step);
        EXPECT_EQ(fields(areas.from), fields(c.from));
        EXPECT_EQ(fields(areas.to), fields(c.to));
    }
}

// The arrow starts on what shows of the first card that moves: of a run,
// the strip of its first card above the next one, not the card below it.
TEST(Geometry, TheHintsArrowStartsOnTheFirstCardThatMoves)
{
    const struct {
        const char* what;
        int stock, column6;
        sol::Game::Step step;
        SDL_Rect start;
    } cases[] = {
        {"cards 2 ... 4 of five", 0, 5, {6, 2, 7}, {24, 254, 80, 25}},
        {"a whole column of three", 0, 3, {6, 0, 7}, {24, 204, 80, 25}},
        {"a top card", 0, 5, {6, 4, 7}, {24, 304, 80, 112}},
        {"a draw", 5, 0, {}, {24, 58, 80, 112}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game = sol::Game{};
        fillPile(sol::stock, c.stock);
        fillPile(6, c.column6);
        EXPECT_EQ(fields(hintAreas(c.step).start), fields(c.start));
    }
}

}  // namespace
