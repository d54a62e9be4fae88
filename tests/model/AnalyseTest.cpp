// The complete analysis: verdicts where the dealer's walk proves a win, on
// positions built to be lost, and against a plain search of every legal
// action; what budgets, the cancel flag and several threads may and may not
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <future>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "PlainSearch.h"
#include "SeedRanges.h"
#include "TestAccess.h"

namespace sol {

// Verdicts and steps by name in test messages.
void PrintTo(Verdict v, std::ostream* os)
{
    *os << (v == Verdict::winnable ? "winnable" : v == Verdict::lost ? "lost" : "unknown");
}

void PrintTo(const Game::Step& s, std::ostream* os)
{
    *os << "{" << s.source << ", " << s.index << ", " << s.destination << "}";
}

}  // namespace sol

namespace {

using namespace cards;
using sol::Analysis;
using sol::Budget;
using sol::Card;
using sol::Game;
using sol::GameTestAccess;
using sol::Pile;
using sol::Verdict;

// The line replayed on a copy: every step a draw (all fields 0) or a move the
// rules accept, and the end won.
void expectLineWins(const Game& game, const Analysis& analysis, const std::string& where)
{
    Game replay;
    replay.state = game.state;
    replay.drawCount = game.drawCount;
    for (std::size_t k = 0; k < analysis.line.size(); ++k) {
        const Game::Step& s = analysis.line[k];
        if (s.source == sol::stock) {
            ASSERT_EQ(s.index, 0) << where << ", step " << k;
            ASSERT_EQ(s.destination, 0) << where << ", step " << k;
            replay.draw();
        } else {
            ASSERT_TRUE(replay.move(s.source, s.index, s.destination)) << where << ", step " << k;
        }
    }
    EXPECT_TRUE(replay.won()) << where;
}

void play(Game& game, const Game::Step& s)
{
    if (s.source == sol::stock)
        game.draw();
    else
        game.move(s.source, s.index, s.destination);
    game.history.clear();
}

int cardsOff(const Game& game)
{
    int up = 0;
    for (int f = sol::firstFoundation; f < sol::firstColumn; ++f)
        up += static_cast<int>(game.state.piles[static_cast<std::size_t>(f)].size());
    return 52 - up;
}

// A card from its short name: the suit's letter (S H D C) and the rank.
Card card(const std::string& text, bool faceUp)
{
    const int suit = static_cast<int>(std::string("SHDC").find(text[0]));
    return {suit, std::stoi(text.substr(1)), faceUp};
}

// A deck in the dealer's order (the stock's bottom first, the tableau's
// cards last), laid out as the dealer lays it out.
Game laidOut(const std::string& names, int drawCount)
{
    Pile deck;
    std::istringstream in(names);
    for (std::string c; in >> c;)
        deck.push_back(card(c, false));
    Game game;
    game.drawCount = drawCount;
    GameTestAccess::layout(game, deck);
    return game;
}

// A deal that neither finds a win nor runs out within the default budget:
// it keeps the search busy for many seconds. (Drawn one card at a time it is
// won, so the search alongside of one card per draw ends at once.)
Game hardDeal()
{
    return laidOut("C5 S11 H1 S7 D1 C9 H12 H9 S13 H4 H8 S12 D4 H6 D12 D10 S9 C3 C7 C13 S1 D7 D13 "
                   "C2 C4 C8 H7 H11 H2 H5 S3 S10 C11 D8 S6 S8 D5 D9 H13 H10 S4 D3 D11 S2 D6 C1 "
                   "C10 D2 C6 H3 S5 C12",
                   3);
}

// The cards of each suit up to its height go up, one foundation per suit.
void putUp(Game& game, std::array<int, 4> heights)
{
    for (int s = 0; s < 4; ++s) {
        Pile& f = game.state.piles[static_cast<std::size_t>(sol::firstFoundation + s)];
        for (int r = 1; r <= heights[static_cast<std::size_t>(s)]; ++r)
            f.push_back(up(s, r));
    }
}

// Every card not yet on the table, face down in the stock.
void restToStock(Game& game)
{
    std::array<bool, 52> placed{};
    for (const Pile& pile : game.state.piles)
        for (const Card& c : pile)
            placed[static_cast<std::size_t>(13 * c.suit + c.rank - 1)] = true;
    for (int id = 0; id < 52; ++id)
        if (!placed[static_cast<std::size_t>(id)])
            game.state.piles[sol::stock].push_back(down(id / 13, id % 13 + 1));
}

// --- Where the dealer's walk wins --------------------------------------------

class DealtGames : public testing::TestWithParam<std::tuple<unsigned, unsigned>> {};

// The start of every dealt game and the positions a third and two thirds
// along its certificate.
TEST_P(DealtGames, AreWinnableWithALineThatWins)
{
    const auto [first, last] = GetParam();
    for (int drawCount : {1, 3})
        for (unsigned seed = first; seed <= last; ++seed) {
            Game dealt;
            dealt.drawCount = drawCount;
            dealt.deal(seed, 64);
            const std::vector<Game::Step> certificate = dealt.solution;
            Game game = dealt;
            std::size_t played = 0;
            for (int third = 0; third < 3; ++third) {
                for (; played < certificate.size() * third / 3; ++played)
                    play(game, certificate[played]);
                const std::string where = "seed " + std::to_string(seed) + " draw " +
                                          std::to_string(drawCount) + " after " +
                                          std::to_string(played) + " steps";
                const Analysis analysis = sol::analyse(game);
                ASSERT_EQ(analysis.verdict, Verdict::winnable) << where;
                expectLineWins(game, analysis, where);
                if (HasFatalFailure())
                    return;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DealtGames, seedRanges());

// --- Positions built for the purpose ------------------------------------------

TEST(Analyse, AWonPositionIsWinnableWithAnEmptyLine)
{
    Game game;
    putUp(game, {13, 13, 13, 13});
    for (int drawCount : {1, 3}) {
        game.drawCount = drawCount;
        const Analysis analysis = sol::analyse(game, Budget{0});
        EXPECT_EQ(analysis.verdict, Verdict::winnable);
        EXPECT_TRUE(analysis.line.empty());
    }
}

struct Built {
    const char* name;
    Game game;
    Verdict expected;
};

std::vector<Built> builtPositions()
{
    std::vector<Built> cases;

    // The four of spades on its three and on both red fives: it can never
    // move, so the three never goes up, whatever the other cards do.
    {
        Game g;
        putUp(g, {2, 4, 4, 13});
        g.state.piles[sol::firstColumn] = {down(spades, 3), down(hearts, 5), down(diamonds, 5),
                                           up(spades, 4)};
        restToStock(g);
        for (int drawCount : {1, 3}) {
            g.drawCount = drawCount;
            cases.push_back({"four on its three and both fives", g, Verdict::lost});
        }
    }

    // Spades three to five on the waste with the five on top, six on top of
    // the seven in a column, the other spades alone in columns, everything
    // else up. Drawing one card at a time brings the three to the top; with
    // three cards the same three always show, the five on top, and nothing
    // else can move: no column is ever empty and no card on a column takes
    // a card from the foundations.
    {
        Game g;
        putUp(g, {2, 13, 13, 13});
        g.state.piles[sol::waste] = {up(spades, 3), up(spades, 4), up(spades, 5)};
        g.state.piles[sol::firstColumn] = {down(spades, 7), up(spades, 6)};
        for (int c = 1; c < sol::columnCount; ++c)
            g.state.piles[static_cast<std::size_t>(sol::firstColumn + c)] = {up(spades, 7 + c)};
        g.drawCount = 3;
        cases.push_back({"a stock that shows the same cards for ever", g, Verdict::lost});
        g.drawCount = 1;
        cases.push_back({"the same stock drawn one by one", g, Verdict::winnable});
    }

    // Hearts up to the queen, the ten of clubs face up on the nine, which
    // lies face down on the jacks of diamonds and clubs. Only a red jack
    // takes the ten, and only the jack of hearts can get there: after the
    // queen of hearts has come down onto the king of clubs, onto the queen
    // of clubs. That queen lies on a column, or waits in the stock; drawing
    // one card at a time it must first be put on the king of diamonds, for
    // the jack to come onto.
    {
        Game g;
        putUp(g, {13, 12, 10, 8});
        g.state.piles[sol::firstColumn] = {down(clubs, 11), down(diamonds, 11), down(clubs, 9),
                                           up(clubs, 10)};
        g.state.piles[sol::firstColumn + 1] = {up(clubs, 13)};
        g.state.piles[sol::firstColumn + 2] = {up(clubs, 12)};
        restToStock(g);
        for (int drawCount : {1, 3}) {
            g.drawCount = drawCount;
            cases.push_back({"a jack that follows its queen down", g, Verdict::winnable});
        }
        g.state.piles[sol::firstColumn + 2] = {up(diamonds, 13)};
        g.state.piles[sol::stock].clear();
        restToStock(g);
        g.drawCount = 1;
        cases.push_back({"the jack's queen put down from the stock", g, Verdict::winnable});
    }

    // The spades from nine up buried in one column under the red court
    // cards, the king of spades on top; in the stock the queen of clubs,
    // the king of hearts and the ten of hearts, drawn one at a time. The
    // ten of spades, next, takes only the jack of diamonds, which comes
    // down from its foundation onto the queen of clubs, and the jack's queen
    // must come down first, onto the king of spades. The queen of clubs
    // needs the king of hearts put down first: two cards from the stock
    // wait for their places before the queen of diamonds comes down.
    {
        Game g;
        putUp(g, {8, 9, 12, 11});
        g.state.piles[sol::stock] = {down(clubs, 12), down(hearts, 13), down(hearts, 10)};
        g.state.piles[sol::firstColumn] = {down(spades, 9),  down(clubs, 13),    down(spades, 12),
                                           down(hearts, 12), down(diamonds, 13), down(hearts, 11),
                                           down(spades, 11), down(spades, 10),   up(spades, 13)};
        g.drawCount = 1;
        cases.push_back(
            {"a queen down after two stock cards wait for their places", g, Verdict::winnable});
    }

    // The same with the clubs one lower and their jack at the bottom: the
    // queen of clubs cannot go up, so it must come from the stock onto the
    // king of hearts put down from the stock just before, though no card
    // that could go onto it is free yet: the jack of diamonds gets there
    // only after its queen has come down.
    {
        Game g;
        putUp(g, {8, 9, 12, 10});
        g.state.piles[sol::stock] = {down(clubs, 12), down(hearts, 13), down(hearts, 10)};
        g.state.piles[sol::firstColumn] = {down(clubs, 11),  down(spades, 9),  down(clubs, 13),
                                           down(spades, 12), down(hearts, 12), down(diamonds, 13),
                                           down(hearts, 11), down(spades, 11), down(spades, 10),
                                           up(spades, 13)};
        g.drawCount = 1;
        cases.push_back(
            {"a stock card put down for a card still on its foundation", g, Verdict::winnable});
    }

    // The hearts from nine up and three black court cards buried in one
    // column under the jack of hearts; the king of hearts on the waste,
    // the king of spades and the queen of clubs in the stock. The queen
    // may go up, but the jack needs it as its place, on the king of hearts,
    // until the queen of spades is uncovered for the jack: a card that may
    // go up and come down again.
    {
        Game g;
        putUp(g, {9, 8, 11, 11});
        g.state.piles[sol::stock] = {down(spades, 13), down(clubs, 12)};
        g.state.piles[sol::waste] = {up(hearts, 13)};
        g.state.piles[sol::firstColumn] = {down(hearts, 12), down(diamonds, 13), down(diamonds, 12),
                                           down(hearts, 10), down(spades, 11),   down(hearts, 9),
                                           down(spades, 12), down(clubs, 13),    down(spades, 10),
                                           up(hearts, 11)};
        g.drawCount = 3;
        cases.push_back(
            {"a queen up from the stock and down again for the jack", g, Verdict::winnable});
    }

    // Cards missing from the table: never 52 on the foundations.
    {
        Game g;
        putUp(g, {13, 13, 13, 12});
        cases.push_back({"a card missing", g, Verdict::lost});
    }

    // A column topped by a face-down card: nothing can be taken from it or
    // put on it, so it never changes.
    {
        Game g;
        putUp(g, {13, 13, 13, 11});
        g.state.piles[sol::firstColumn] = {up(clubs, 13), down(clubs, 12)};
        cases.push_back({"a column topped face down", g, Verdict::lost});
    }
    return cases;
}

TEST(Analyse, PositionsBuiltToBeLostAreLost)
{
    for (const Built& c : builtPositions()) {
        const std::string where =
            std::string(c.name) + ", draw " + std::to_string(c.game.drawCount);
        const Analysis analysis = sol::analyse(c.game);
        EXPECT_EQ(analysis.verdict, c.expected) << where;
        if (analysis.verdict == Verdict::winnable)
            expectLineWins(c.game, analysis, where);
        // The plain search agrees where it can finish.
        const PlainResult plain = plainSearch(c.game, 20000);
        if (plain != PlainResult::tooLarge) {
            EXPECT_EQ(plain == PlainResult::winnable, c.expected == Verdict::winnable) << where;
        }
    }
}

// A three-card deal that is lost for want of cards, not of their order:
// drawn one card at a time it is lost too, which the search alongside
// proves in some 50,000 positions, where the three-card search alone ran
// out of three million. The start goes into the store with the proof.
TEST(Analyse, ADealLostDrawnOneByOneIsLostDrawnByThree)
{
    const Game game = laidOut("D1 C3 H9 C8 D13 D5 C5 D10 C7 S10 S12 C2 C9 H2 S5 H4 H7 S3 C1 H10 S2 "
                              "D12 H6 S11 D2 C12 D11 S4 D9 H12 C6 S7 H8 C13 C10 H3 D8 S13 H5 S9 D7 "
                              "S1 H1 D3 S8 S6 D6 H13 C4 H11 D4 C11",
                              3);
    sol::LostPositions lost;
    const Analysis first = sol::analyse(game, Budget{200000, nullptr, &lost, false});
    EXPECT_EQ(first.verdict, Verdict::lost);
    EXPECT_LE(first.positions, 200000u);
    const Analysis again = sol::analyse(game, Budget{200000, nullptr, &lost, false});
    EXPECT_EQ(again.verdict, Verdict::lost);
    EXPECT_LE(again.positions, 2u) << "the start was not kept as proven lost";
}

// A three-card deal that is won drawn one card at a time, but lost drawn
// three at a time: nearly every position its search reaches is lost drawn
// one by one, which the one-card search proves for each in a few dozen
// positions. The three-card search alone took 1.9 million positions.
TEST(Analyse, PositionsLostDrawnOneByOneEndTheThreeCardSearchEarly)
{
    const Game game =
        laidOut("C13 S13 D13 D4 H8 C8 S12 C4 D9 H9 S2 H5 C9 D7 S3 H7 D11 D2 H6 S5 S11 H3 "
                "H2 H11 C11 D12 D10 H10 H1 S7 S8 C5 D5 D3 D1 S1 C10 H4 C12 C1 C7 S10 S4 S9 "
                "H12 S6 C2 D8 C6 C3 H13 D6",
                3);
    const Analysis analysis = sol::analyse(game, Budget{300000, nullptr, nullptr, false});
    EXPECT_EQ(analysis.verdict, Verdict::lost);
    Game oneByOne = game;
    oneByOne.drawCount = 1;
    EXPECT_EQ(sol::analyse(oneByOne, Budget{300000, nullptr, nullptr, false}).verdict,
              Verdict::winnable);
}

TEST(Analyse, StatesNoPlayCanReachAreUnknown)
{
    const Game start = laidOut("S1 S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13 H1 H2 H3 H4 H5 H6 H7 H8 "
                               "H9 H10 H11 H12 H13 D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 D11 D12 D13 C1 "
                               "C2 C3 C4 C5 C6 C7 C8 C9 C10 C11 C12 C13",
                               1);
    Game twice = start;
    twice.state.piles[sol::stock].back() = twice.state.piles[sol::stock].front();
    Game noDraws = start;
    noDraws.drawCount = 0;
    Game faceDownWaste = start;
    faceDownWaste.state.piles[sol::waste].push_back(faceDownWaste.state.piles[sol::stock].back());
    faceDownWaste.state.piles[sol::stock].pop_back();
    Game outOfOrder = start;
    outOfOrder.state.piles[sol::firstFoundation].push_back(
        outOfOrder.state.piles[sol::stock].back());
    outOfOrder.state.piles[sol::firstFoundation].back().up = true;
    outOfOrder.state.piles[sol::stock].pop_back();
    ASSERT_NE(outOfOrder.state.piles[sol::firstFoundation].back().rank, 1);

    for (const Game* g : {&twice, &noDraws, &faceDownWaste, &outOfOrder}) {
        const Analysis analysis = sol::analyse(*g);
        EXPECT_EQ(analysis.verdict, Verdict::unknown);
        EXPECT_TRUE(analysis.line.empty());
    }
}

// --- Lines a person would play -------------------------------------------------

// How often a line played from the game turns the waste over.
int turnovers(const Game& game, const std::vector<Game::Step>& line)
{
    Game replay = game;
    int count = 0;
    for (const Game::Step& s : line) {
        count += s.source == sol::stock && replay.state.piles[sol::stock].empty() ? 1 : 0;
        play(replay, s);
    }
    return count;
}

// The cards in the order the draws turn them, face down in the stock.
void toStockInDrawOrder(Game& game, const std::vector<Card>& drawOrder)
{
    for (auto c = drawOrder.rbegin(); c != drawOrder.rend(); ++c)
        game.state.piles[sol::stock].push_back(down(c->suit, c->rank));
}

// Each case once with one card per draw and once with three.
template <class Case>
std::vector<Case> withBothDrawCounts(const std::vector<Case>& cases)
{
    std::vector<Case> both;
    for (const Case& c : cases)
        for (int drawCount : {1, 3}) {
            both.push_back(c);
            both.back().game.drawCount = drawCount;
        }
    return both;
}

struct HintCase {
    const char* name;
    Game game;
    Game::Step first;  // the line's first step
};

std::vector<HintCase> hintCases()
{
    std::vector<HintCase> cases;
    // Diamonds up to 6, clubs up to 5, the rest up; 7 of clubs on a face-down
    // 10 of clubs, 8 of diamonds alone, everything else in the stock.
    const auto clubsOnDiamonds = [] {
        Game g;
        putUp(g, {13, 13, 6, 5});
        g.state.piles[sol::firstColumn] = {down(clubs, 10), up(clubs, 7)};
        g.state.piles[sol::firstColumn + 1] = {up(diamonds, 8)};
        return g;
    };
    {
        // Drawing would find the 6 of clubs, which takes the 7 up; the 7 onto
        // the 8 turns a card now.
        Game g = clubsOnDiamonds();
        restToStock(g);
        cases.push_back(
            {"a card turned before a draw", g, {sol::firstColumn, 1, sol::firstColumn + 1}});
    }
    {
        // With the 6 of clubs on a column of its own it goes up first: no
        // card can ever need it.
        Game g = clubsOnDiamonds();
        g.state.piles[sol::firstColumn + 2] = {up(clubs, 6)};
        restToStock(g);
        cases.push_back({"a card safely up before all", g, {sol::firstColumn + 2, 0, 5}});
    }
    {
        // The king of diamonds on the waste, the columns empty: into the first
        // of them, which frees the queen of clubs beneath it, rather than a
        // draw.
        Game g;
        putUp(g, {13, 13, 6, 5});
        g.state.piles[sol::waste] = {up(clubs, 12), up(diamonds, 13)};
        restToStock(g);
        cases.push_back(
            {"a king from the waste into an empty column", g, {sol::waste, 1, sol::firstColumn}});
    }
    return withBothDrawCounts(cases);
}

TEST(PreferredLine, StartsWithWhatAGoodPlayerPlays)
{
    for (const HintCase& c : hintCases()) {
        const std::string where =
            std::string(c.name) + ", draw " + std::to_string(c.game.drawCount);
        const Analysis analysis = sol::analyse(c.game);
        ASSERT_EQ(analysis.verdict, Verdict::winnable) << where;
        ASSERT_FALSE(analysis.line.empty()) << where;
        EXPECT_EQ(analysis.line.front(), c.first) << where;
        expectLineWins(c.game, analysis, where);
    }
}

// Spades up to 2, hearts up to 5, the rest up; the 6 of hearts alone in a
// column; the stock turns the 4, 5 and 3 of spades first, then the rest in
// the order they go up. Drawn one by one, the 3 goes up, and the 4 lies
// under the 5: the 5 onto the 6 of hearts reaches it without turning the
// waste over, where drawing round again takes one turnover.
TEST(PreferredLine, TurnsTheWasteOverAsRarelyAsItCan)
{
    Game g;
    g.drawCount = 1;
    putUp(g, {2, 5, 13, 13});
    g.state.piles[sol::firstColumn] = {up(hearts, 6)};
    std::vector<Card> order{up(spades, 4), up(spades, 5), up(spades, 3)};
    for (int r = 6; r <= 13; ++r)
        order.push_back(up(spades, r));
    for (int r = 7; r <= 13; ++r)
        order.push_back(up(hearts, r));
    toStockInDrawOrder(g, order);
    const Analysis analysis = sol::analyse(g);
    ASSERT_EQ(analysis.verdict, Verdict::winnable);
    expectLineWins(g, analysis, "the spades");
    EXPECT_EQ(turnovers(g, analysis.line), 0);
}

// --- Hints followed one fresh analysis at a time ------------------------------

// Whether a step moves a card from one foundation to another: it changes no
// card's standing, so no line should hold one.
bool betweenFoundations(const Game::Step& s)
{
    return sol::isFoundation(s.source) && sol::isFoundation(s.destination);
}

// The line holds no move between foundations and never comes back to a
// position it passed, its start included.
void expectLineGoesStraight(const Game& game, const Analysis& analysis, const std::string& where)
{
    Game replay = game;
    std::vector<std::string> passed{GameTestAccess::position(replay.state)};
    for (std::size_t k = 0; k < analysis.line.size(); ++k) {
        const Game::Step& s = analysis.line[k];
        EXPECT_FALSE(betweenFoundations(s)) << where << ", step " << k;
        play(replay, s);
        const std::string key = GameTestAccess::position(replay.state);
        EXPECT_EQ(std::find(passed.begin(), passed.end(), key), passed.end())
            << where << ", step " << k << " comes back";
        passed.push_back(key);
    }
}

struct FoundationCase {
    const char* name;
    Game game;
    Game::Step first;
};

// Aces and a two on foundations of the player's choosing, the other
// foundations empty, every other card in the stock in the order it goes up
// (spades, then hearts, diamonds and clubs, each from its next rank): the
// only useful play is to draw, and no card needs another foundation.
std::vector<FoundationCase> foundationCases()
{
    const auto withUp = [](std::vector<std::pair<int, std::vector<Card>>> foundations) {
        Game g;
        for (auto& [pile, cardsThere] : foundations)
            g.state.piles[static_cast<std::size_t>(pile)] = cardsThere;
        std::array<bool, 52> placed{};
        for (const auto& [pile, cardsThere] : foundations)
            for (const Card& c : cardsThere)
                placed[static_cast<std::size_t>(13 * c.suit + c.rank - 1)] = true;
        std::vector<Card> order;
        for (int r = 1; r <= 13; ++r)
            for (int s = 0; s < 4; ++s)
                if (!placed[static_cast<std::size_t>(13 * s + r - 1)])
                    order.push_back(up(s, r));
        toStockInDrawOrder(g, order);
        return g;
    };
    const int f = sol::firstFoundation;
    const Game::Step draw{};
    std::vector<FoundationCase> cases{
        {"an ace on the first foundation", withUp({{f, {up(spades, 1)}}}), draw},
        {"an ace on the second foundation", withUp({{f + 1, {up(hearts, 1)}}}), draw},
        {"an ace on the third foundation", withUp({{f + 2, {up(diamonds, 1)}}}), draw},
        {"an ace moved to the last foundation", withUp({{f + 3, {up(clubs, 1)}}}), draw},
        {"two aces apart", withUp({{f + 1, {up(spades, 1)}}, {f + 3, {up(diamonds, 1)}}}), draw},
        {"a two on its ace next to an empty foundation",
         withUp({{f + 2, {up(hearts, 1), up(hearts, 2)}}}), draw},
    };
    return withBothDrawCounts(cases);
}

TEST(FollowedHints, NoCardGoesFromFoundationToFoundation)
{
    for (const FoundationCase& c : foundationCases()) {
        const std::string where =
            std::string(c.name) + ", draw " + std::to_string(c.game.drawCount);
        const Analysis analysis = sol::analyse(c.game);
        ASSERT_EQ(analysis.verdict, Verdict::winnable) << where;
        ASSERT_FALSE(analysis.line.empty()) << where;
        EXPECT_EQ(analysis.line.front(), c.first) << where;
        expectLineWins(c.game, analysis, where);
        expectLineGoesStraight(c.game, analysis, where);
    }
}

// Hints taken one at a time, each from a question of its own about the
// position the last one left (as a player who plays the hinted move by hand
// and then asks again), with the game's store as the game keeps it: they
// win, and never bring the game back to a position it was in.
void followHints(Game game, sol::LostPositions& lost, const std::string& where)
{
    std::vector<std::string> passed{GameTestAccess::position(game.state)};
    for (int step = 0; !game.won(); ++step) {
        ASSERT_LT(step, 400) << where << ": no win after 400 hints";
        const Analysis analysis = sol::analyse(game, {.lost = &lost});
        ASSERT_EQ(analysis.verdict, Verdict::winnable) << where << ", hint " << step;
        ASSERT_FALSE(analysis.line.empty()) << where << ", hint " << step;
        expectLineGoesStraight(game, analysis, where + ", hint " + std::to_string(step));
        const Game::Step hint = analysis.line.front();
        play(game, hint);
        const std::string key = GameTestAccess::position(game.state);
        const auto back = std::find(passed.begin(), passed.end(), key);
        ASSERT_EQ(back, passed.end())
            << where << ", hint " << step << " " << testing::PrintToString(hint)
            << " comes back to the position after hint " << back - passed.begin() - 1;
        passed.push_back(key);
    }
}

// The deal where hints were seen to loop: one card per draw, the first step
// of each fresh analysis played until an ace lies on a foundation; the next
// analysis moved it to another empty foundation, and the one after that back.
TEST(FollowedHints, TheDealThatLoopedWins)
{
    Game game;
    game.drawCount = 1;
    game.deal(38, 64);
    game.history.clear();
    sol::LostPositions lost;
    followHints(game, lost, "seed 38");
}

// Positions reached by random legal actions that keep the game winnable
// (an action that would make it lost is left out), from
// many deals with both draw counts; a third of them with a card moved by the
// player from its foundation to an empty one where one can go.
TEST(FollowedHints, WinFromPositionsPlayersReach)
{
    std::mt19937 rng(30);
    for (int drawCount : {1, 3})
        for (unsigned seed = 1; seed <= 30; ++seed) {
            Game game;
            game.drawCount = drawCount;
            game.deal(seed, 64);
            game.history.clear();
            sol::LostPositions lost;
            const int actions = 5 + static_cast<int>(rng() % 40);
            for (int k = 0; k < actions; ++k) {
                const std::vector<Game::Step> legal = sol::legalSteps(game);
                if (legal.empty())
                    break;
                Game next = game;
                play(next, legal[rng() % legal.size()]);
                if (sol::analyse(next, {.lost = &lost, .preferredLine = false}).verdict ==
                    Verdict::winnable)
                    game = next;
            }
            if (rng() % 3 == 0)
                for (const Game::Step& s : sol::legalSteps(game))
                    if (betweenFoundations(s)) {
                        play(game, s);
                        break;
                    }
            followHints(game, lost,
                        "seed " + std::to_string(seed) + " draw " + std::to_string(drawCount) +
                            " after " + std::to_string(actions) + " random actions");
            if (HasFatalFailure())
                return;
        }
}

// --- Against a plain search of every legal action --------------------------------

// Any legal action, chosen at random: a draw or a move, off the foundations
// too.
void randomAction(Game& game, std::mt19937& rng)
{
    const std::vector<Game::Step> actions = sol::legalSteps(game);
    if (!actions.empty())
        play(game, actions[rng() % actions.size()]);
}

// A dealt game played along its certificate until 12 to 25 cards are left
// off the foundations, then up to 24 random legal actions.
Game certificateTail(std::mt19937& rng, int drawCount)
{
    Game game;
    game.drawCount = drawCount;
    game.deal(static_cast<unsigned>(rng() % 100000 + 1), 64);
    const std::vector<Game::Step> certificate = game.solution;
    const int left = 12 + static_cast<int>(rng() % 14);
    for (std::size_t k = 0; k < certificate.size() && cardsOff(game) > left; ++k)
        play(game, certificate[k]);
    game.history.clear();
    for (int k = static_cast<int>(rng() % 25); k > 0; --k)
        randomAction(game, rng);
    return game;
}

// Most cards up: each king and 0 to 4 cards below it stay off, spread face
// down over one to seven columns under face-up tops, up to four in the
// talon (some on the waste). Many such positions are lost.
Game mostlyUp(std::mt19937& rng, int drawCount)
{
    Game game;
    game.drawCount = drawCount;
    std::array<int, 4> heights{12, 12, 12, 12};
    for (int off = 4, target = 5 + static_cast<int>(rng() % 10); off < target;) {
        const auto s = static_cast<std::size_t>(rng() % 4);
        if (heights[s] > 8) {
            --heights[s];
            ++off;
        }
    }
    putUp(game, heights);
    Pile rest;
    for (int s = 0; s < 4; ++s)
        for (int r = heights[static_cast<std::size_t>(s)] + 1; r <= 13; ++r)
            rest.push_back(down(s, r));
    for (std::size_t i = rest.size(); i > 1; --i)
        std::swap(rest[i - 1], rest[rng() % i]);
    const int columns = 1 + static_cast<int>(rng() % 7);
    const int talon = static_cast<int>(rng() % 5);
    const int onWaste = static_cast<int>(rng() % static_cast<unsigned>(talon + 1));
    std::size_t at = 0;
    for (int k = 0; k < talon && at < rest.size(); ++k) {
        Card c = rest[at++];
        c.up = k < onWaste;
        game.state.piles[c.up ? sol::waste : sol::stock].push_back(c);
    }
    while (at < rest.size())
        game.state.piles[static_cast<std::size_t>(sol::firstColumn + rng() % columns)].push_back(
            rest[at++]);
    for (int c = sol::firstColumn; c <= sol::lastPile; ++c)
        if (!game.state.piles[static_cast<std::size_t>(c)].empty())
            game.state.piles[static_cast<std::size_t>(c)].back().up = true;
    return game;
}

// Many cards in face-up runs, so that runs are taken apart, joined and
// swapped between cards of the same rank and colour: each suit up to 7-11,
// the rest shuffled; a card goes face up onto a column whose top takes it
// when one does, else face down under an empty or face-down column (up to
// three), else into the talon (up to seven, some on the waste), else face up
// on a column of its own.
Game tableauRuns(std::mt19937& rng, int drawCount)
{
    Game game;
    game.drawCount = drawCount;
    std::array<int, 4> heights{};
    for (int& h : heights)
        h = 7 + static_cast<int>(rng() % 5);
    putUp(game, heights);
    Pile rest;
    for (int s = 0; s < 4; ++s)
        for (int r = heights[static_cast<std::size_t>(s)] + 1; r <= 13; ++r)
            rest.push_back(up(s, r));
    std::shuffle(rest.begin(), rest.end(), rng);
    auto& piles = game.state.piles;
    Pile talon;
    for (const Card& c : rest) {
        std::vector<int> takers;
        std::vector<int> under;
        for (int p = sol::firstColumn; p <= sol::lastPile; ++p) {
            const Pile& col = piles[static_cast<std::size_t>(p)];
            if (!col.empty() && col.back().up && col.back().rank == c.rank + 1 &&
                col.back().red() != c.red())
                takers.push_back(p);
            if ((col.empty() || !col.back().up) && col.size() < 3)
                under.push_back(p);
        }
        if (!takers.empty() && rng() % 4 != 0) {
            piles[static_cast<std::size_t>(takers[rng() % takers.size()])].push_back(c);
        } else if (!under.empty() && rng() % 2 == 0) {
            piles[static_cast<std::size_t>(under[rng() % under.size()])].push_back(
                down(c.suit, c.rank));
        } else if (talon.size() < 7) {
            talon.push_back(c);
        } else {
            std::vector<int> empty;
            for (int p = sol::firstColumn; p <= sol::lastPile; ++p)
                if (piles[static_cast<std::size_t>(p)].empty())
                    empty.push_back(p);
            if (empty.empty())
                talon.push_back(c);
            else
                piles[static_cast<std::size_t>(empty[rng() % empty.size()])].push_back(c);
        }
    }
    const std::size_t onWaste = rng() % (talon.size() + 1);
    for (std::size_t k = 0; k < talon.size(); ++k)
        piles[k < onWaste ? sol::waste : sol::stock].push_back(
            k < onWaste ? talon[k] : down(talon[k].suit, talon[k].rank));
    // A column left face down on top turns its top card, as play would.
    for (int p = sol::firstColumn; p <= sol::lastPile; ++p)
        if (!piles[static_cast<std::size_t>(p)].empty())
            piles[static_cast<std::size_t>(p)].back().up = true;
    return game;
}

enum class Source { certificateTails, mostlyUp, tableauRuns };

class PlainAgreement : public testing::TestWithParam<std::tuple<Source, int, unsigned>> {};

// Both searches give the same verdict wherever the plain one finishes.
TEST_P(PlainAgreement, SameVerdict)
{
    const auto [source, drawCount, seed] = GetParam();
    std::mt19937 rng(seed);
    constexpr int candidates = 150;
    int compared = 0;
    int lost = 0;
    for (int k = 0; k < candidates; ++k) {
        const Game game = source == Source::certificateTails ? certificateTail(rng, drawCount)
                          : source == Source::mostlyUp       ? mostlyUp(rng, drawCount)
                                                             : tableauRuns(rng, drawCount);
        const PlainResult plain = plainSearch(game, 20000);
        if (plain == PlainResult::tooLarge)
            continue;
        ++compared;
        lost += plain == PlainResult::lost ? 1 : 0;
        const std::string where = "candidate " + std::to_string(k);
        // The verdict is what is compared: the search's own line will do.
        const Analysis analysis = sol::analyse(game, {.preferredLine = false});
        ASSERT_EQ(analysis.verdict,
                  plain == PlainResult::winnable ? Verdict::winnable : Verdict::lost)
            << where;
        if (analysis.verdict == Verdict::winnable)
            expectLineWins(game, analysis, where);
    }
    // Most candidates are small enough (of the runs, many are), and the
    // mostly-up ones include lost ones.
    EXPECT_GE(compared, source == Source::tableauRuns ? candidates / 2 : candidates * 3 / 4);
    if (source == Source::mostlyUp) {
        EXPECT_GE(lost, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlainAgreement,
    testing::Values(
        std::tuple{Source::certificateTails, 1, 1u}, std::tuple{Source::certificateTails, 3, 2u},
        std::tuple{Source::certificateTails, 1, 21u}, std::tuple{Source::certificateTails, 3, 22u},
        std::tuple{Source::mostlyUp, 1, 3u}, std::tuple{Source::mostlyUp, 1, 4u},
        std::tuple{Source::tableauRuns, 1, 31u}, std::tuple{Source::tableauRuns, 3, 32u},
        std::tuple{Source::mostlyUp, 1, 5u}, std::tuple{Source::mostlyUp, 3, 6u},
        std::tuple{Source::mostlyUp, 3, 7u}, std::tuple{Source::mostlyUp, 3, 8u},
        // Where a wider run found positions called lost that were won (a card
        // coming down from a foundation after a chain of cards put down for
        // their use), and more of the kinds that find such faults.
        std::tuple{Source::mostlyUp, 1, 904u}, std::tuple{Source::mostlyUp, 3, 703u},
        std::tuple{Source::tableauRuns, 3, 710u}, std::tuple{Source::certificateTails, 1, 715u}));

// --- Proofs kept across analyses ------------------------------------------------

// Dealt games played on with random legal actions, "still winnable?" asked
// after each as a careless player would ask it: once with a store of lost
// positions kept for the game, once without. The store may only save work.
TEST(LostPositions, KeptProofsChangeNoVerdict)
{
    std::mt19937 rng(23);
    sol::LostPositions lost;
    int lostSeen = 0;
    int savedWork = 0;
    for (int g = 0; g < 8; ++g) {
        Game game;
        game.drawCount = 1 + 2 * (g % 2);
        game.deal(static_cast<unsigned>(100 + g), 64);
        // Every other game keeps the store of the game before: it must
        // notice the other cards and start afresh.
        if (g % 4 == 0)
            lost.clear();
        std::vector<Game> positions;
        for (int k = 0; k < 60; ++k) {
            randomAction(game, rng);
            positions.push_back(game);
        }
        // Forwards through the game, then back again, as going back to the
        // last winnable position asks.
        for (int k = 0; k < 120; ++k) {
            const Game& p = positions[static_cast<std::size_t>(k < 60 ? k : 119 - k)];
            const std::string where =
                "game " + std::to_string(g) + ", question " + std::to_string(k);
            const Analysis alone = sol::analyse(p, Budget{200000, nullptr, nullptr, false});
            const Analysis kept = sol::analyse(p, Budget{200000, nullptr, &lost, false});
            if (alone.verdict != Verdict::unknown && kept.verdict != Verdict::unknown) {
                ASSERT_EQ(kept.verdict, alone.verdict) << where;
            }
            if (kept.verdict == Verdict::winnable)
                expectLineWins(p, kept, where);
            lostSeen += alone.verdict == Verdict::lost ? 1 : 0;
            savedWork += kept.positions < alone.positions ? 1 : 0;
        }
        EXPECT_LE(lost.size(), std::size_t{1} << 17);
    }
    // The games do get lost, and the kept proofs do shorten searches.
    EXPECT_GE(lostSeen, 40);
    EXPECT_GE(savedWork, 20);
}

TEST(LostPositions, ALostPositionAskedAgainIsAnsweredAtOnce)
{
    // A random deal, not filtered by the dealer, that is lost after a search
    // of some size.
    std::mt19937 rng(5);
    Game game;
    Analysis first;
    for (int k = 0; first.verdict != Verdict::lost || first.positions < 1000; ++k) {
        ASSERT_LT(k, 300) << "no lost deal with a large enough proof";
        Pile deck = orderedDeck();
        std::shuffle(deck.begin(), deck.end(), rng);
        game.drawCount = 1 + 2 * (k % 2);
        GameTestAccess::layout(game, deck);
        first = sol::analyse(game, Budget{300000});
    }
    sol::LostPositions lost;
    const Budget keeping{Budget{}.positions, nullptr, &lost};
    EXPECT_EQ(sol::analyse(game, keeping).positions, first.positions);
    EXPECT_GT(lost.size(), 0u);
    const Analysis again = sol::analyse(game, keeping);
    EXPECT_EQ(again.verdict, Verdict::lost);
    EXPECT_EQ(again.positions, 1u);
    lost.clear();
    EXPECT_EQ(lost.size(), 0u);
    EXPECT_EQ(sol::analyse(game, keeping).positions, first.positions);
}

// The store knows which cards its keys were made with: a position that has
// the same cards in the same places but another order of the talon is
// another position.
TEST(LostPositions, AnotherTalonOrderIsAnotherPosition)
{
    const std::vector<Built> built = builtPositions();
    const Game shownForEver =
        std::find_if(built.begin(), built.end(), [](const Built& b) {
            return std::string(b.name) == "a stock that shows the same cards for ever";
        })->game;
    Game reversed = shownForEver;
    Pile& waste = reversed.state.piles[sol::waste];
    std::reverse(waste.begin(), waste.end());

    ASSERT_EQ(sol::analyse(reversed).verdict, Verdict::winnable);
    sol::LostPositions lost;
    const Budget keeping{Budget{}.positions, nullptr, &lost};
    ASSERT_EQ(sol::analyse(shownForEver, keeping).verdict, Verdict::lost);
    ASSERT_EQ(sol::analyse(shownForEver, keeping).positions, 1u);
    EXPECT_EQ(sol::analyse(reversed, keeping).verdict, Verdict::winnable);
    // And the store, now of the other talon, forgot the first position.
    EXPECT_EQ(sol::analyse(shownForEver, keeping).verdict, Verdict::lost);
}

// --- Budgets, cancelling, determinism and threads -------------------------------

// A few positions of each verdict: dealt starts, positions built to be lost,
// lost and hard random deals.
std::vector<Game> sample()
{
    std::vector<Game> games;
    for (int drawCount : {1, 3})
        for (unsigned seed : {3u, 42u, 977u}) {
            Game g;
            g.drawCount = drawCount;
            g.deal(seed, 64);
            games.push_back(g);
        }
    for (const Built& c : builtPositions())
        games.push_back(c.game);
    std::mt19937 rng(11);
    for (int k = 0; k < 12; ++k)
        games.push_back(mostlyUp(rng, 1 + 2 * (k % 2)));
    return games;
}

TEST(Analyse, ASmallBudgetGivesUnknownOrTheSameVerdict)
{
    const std::vector<Game> games = sample();
    for (std::size_t g = 0; g < games.size(); ++g) {
        const Verdict full = sol::analyse(games[g]).verdict;
        ASSERT_NE(full, Verdict::unknown) << "game " << g;
        for (std::uint64_t budget : {1ull, 10ull, 100ull, 1000ull}) {
            const std::string where =
                "game " + std::to_string(g) + ", budget " + std::to_string(budget);
            const Analysis small = sol::analyse(games[g], Budget{budget});
            if (small.verdict != Verdict::unknown) {
                EXPECT_EQ(small.verdict, full) << where;
            }
            EXPECT_LE(small.positions, budget) << where;
            if (small.verdict == Verdict::winnable)
                expectLineWins(games[g], small, where);
        }
    }
    const Analysis hard = sol::analyse(hardDeal(), Budget{20000});
    EXPECT_EQ(hard.verdict, Verdict::unknown);
    EXPECT_EQ(hard.positions, 20000u);
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// A search of a million positions takes some 30 MiB; afterwards the program
// is as large as before, not larger by what the allocator would keep.
TEST(Analyse, MemoryComesBackAfterASearch)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
#endif
#ifdef _WIN32
    GTEST_SKIP() << "the resident size is read from Linux's /proc";
#endif
    const Game game = hardDeal();
    sol::analyse(game, Budget{1000});  // the code's own first-use costs
    const long before = residentKiB();
    long during = 0;
    std::atomic<bool> done{false};
    std::thread watch([&] {
        while (!done) {
            during = std::max(during, residentKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // On a thread of its own, as in the game, where the allocator would keep
    // freed memory in an arena of that thread; and like the game's worker the
    // thread goes on to hold something of its own, which would pin the arena.
    std::vector<std::unique_ptr<Game>> held;
    std::thread([&] {
        EXPECT_EQ(sol::analyse(game, Budget{1000000}).verdict, Verdict::unknown);
        for (int k = 0; k < 100; ++k)
            held.push_back(std::make_unique<Game>(game));
    }).join();
    done = true;
    watch.join();
    const long after = residentKiB();
    EXPECT_GT(during - before, 20 * 1024) << "the search took too little memory to tell";
    EXPECT_LT(after - before, 10 * 1024) << "KiB before " << before << ", after " << after;
}

TEST(Analyse, CancelledFromAnotherThreadReturnsUnknown)
{
    const Game game = hardDeal();
    std::atomic<bool> cancel{false};
    auto running = std::async(std::launch::async, [&] {
        return sol::analyse(game, Budget{~std::uint64_t{0}, &cancel});
    });
    // It is still searching after a while, and stops soon after the flag.
    EXPECT_EQ(running.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    cancel = true;
    ASSERT_EQ(running.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const Analysis analysis = running.get();
    EXPECT_EQ(analysis.verdict, Verdict::unknown);
    EXPECT_TRUE(analysis.line.empty());
    EXPECT_GT(analysis.positions, 0u);

    // A flag set before the call stops it at once.
    const Analysis early = sol::analyse(game, Budget{~std::uint64_t{0}, &cancel});
    EXPECT_EQ(early.verdict, Verdict::unknown);
    EXPECT_LT(early.positions, 100000u);
}

TEST(Analyse, TheSameQuestionGetsTheSameAnswer)
{
    for (const Game& game : sample()) {
        const Analysis a = sol::analyse(game);
        const Analysis b = sol::analyse(game);
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.positions, b.positions);
    }
}

TEST(Analyse, ThreadsAtOnceAnswerAsOneDoes)
{
    const std::vector<Game> games = sample();
    std::vector<Analysis> alone;
    for (const Game& game : games)
        alone.push_back(sol::analyse(game));
    constexpr int threads = 4;
    std::vector<std::vector<Analysis>> together(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Each thread its own order, so different searches overlap.
            for (std::size_t k = 0; k < games.size(); ++k)
                together[static_cast<std::size_t>(t)].push_back(
                    sol::analyse(games[(k + static_cast<std::size_t>(t) * 5) % games.size()]));
        });
    for (std::thread& w : workers)
        w.join();
    for (int t = 0; t < threads; ++t)
        for (std::size_t k = 0; k < games.size(); ++k) {
            const Analysis& a = together[static_cast<std::size_t>(t)][k];
            const Analysis& b = alone[(k + static_cast<std::size_t>(t) * 5) % games.size()];
            EXPECT_EQ(a.verdict, b.verdict);
            EXPECT_EQ(a.line, b.line);
            EXPECT_EQ(a.positions, b.positions);
        }
}

}  // namespace
