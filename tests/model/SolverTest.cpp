// The solver's walk and its position keys, checked against hand-built
// positions and against the plain literal walk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LiteralSolver.h"
#include "TestAccess.h"

namespace {

using namespace cards;
using sol::Game;
using sol::GameTestAccess;
using sol::Pile;
using sol::State;
using Path = std::vector<Game::Step>;

// A card's byte is twice its deck number, less one when it lies face down, the deck number being
// 13 * suit + rank. That gives 1 to 104, so zero is free to close a pile, and the bytes of
// neighbouring piles cannot run together.
TEST(Position, OneBytePerCardAndOneClosingEachPile)
{
    // Thirteen empty piles still write their closing zeros, so a pile's place in the key is kept.
    EXPECT_EQ(GameTestAccess::position(State{}), std::string(13, '\0'));

    State s;
    s.piles[0] = {down(spades, 1)};
    s.piles[1] = {up(spades, 1)};
    s.piles[12] = {up(clubs, 13), down(hearts, 7)};
    // The king of clubs face up is 2 * (39 + 13) = 104, or 0x68; the seven of hearts face down is
    // 2 * (13 + 7) - 1 = 39, or 0x27. Ten zeros stand for the empty piles 2 to 11. The explicit
    // length 4 is needed because the literal holds zeros that would otherwise end the string
    // early.
    const std::string expected =
        std::string("\x01\0\x02\0", 4) + std::string(10, '\0') + "\x68\x27" + '\0';
    EXPECT_EQ(GameTestAccess::position(s), expected);

    Game game;
    game.deal(9, 64);
    const std::string key = GameTestAccess::position(game.state);
    // 52 cards and 13 closing zeros.
    EXPECT_EQ(key.size(), 65u);
    EXPECT_EQ(key, literalPosition(game.state));

    // Score and the started flag must stay out of the key: positions differing only in them have
    // to count as the same one.
    State scored = game.state;
    scored.score = 999;
    scored.started = true;
    EXPECT_EQ(GameTestAccess::position(scored), key);
}

// Both walks from the game's position: same answer, same certificate.
void expectSameWalk(const Game& game, bool foundationsOnly, const std::string& where)
{
    // The path starts with a made-up step, so the comparison with `literal`, which starts empty,
    // also shows that old contents of the path are dropped.
    Path fast = {{9, 9, 9}};
    Path literal;
    const bool solved = GameTestAccess::findSolution(game, fast, foundationsOnly);
    EXPECT_EQ(solved, literalFindSolution(game, literal, foundationsOnly)) << where;
    EXPECT_EQ(fast, literal) << where;
    if (!solved) {
        EXPECT_TRUE(fast.empty()) << where;
    }
}

// Piles 2 to 5 are the foundations, each filled from ace to king. The answer must be true with the
// preset step removed, so an empty path alone does not mean failure.
TEST(FindSolution, AlreadyWonNeedsNoStep)
{
    Game game;
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[static_cast<std::size_t>(2 + s)].push_back(up(s, r));
    Path path = {{0, 0, 0}};
    EXPECT_TRUE(GameTestAccess::findSolution(game, path, false));
    EXPECT_TRUE(path.empty());
}

TEST(FindSolution, FailsWithAnEmptyPathWhenNothingLeadsOn)
{
    struct Case {
        const char* name;
        Pile stock;
        int drawCount;
    };
    // No ace and no king anywhere: the stock is drawn through until the
    // recycle would bring back a position already seen.
    const Pile four = {down(spades, 5), down(hearts, 9), down(diamonds, 3), down(clubs, 7)};
    // The four of hearts could go only on a black five, and the spades five never reaches a
    // column; the four itself takes only a black three, and the one three here is red. So drawing
    // is all there is, and in the first case not even that.
    const Case cases[] = {
        {"NothingToDrawOrMove", {}, 1},
        {"FourCardStockOneAtATime", four, 1},
        {"FourCardStockThreeAtATime", four, 3},
    };
    for (const Case& c : cases) {
        Game game;
        game.drawCount = c.drawCount;
        game.state.piles[0] = c.stock;
        game.state.piles[8] = {up(hearts, 4)};
        Path path = {{0, 0, 0}};
        EXPECT_FALSE(GameTestAccess::findSolution(game, path, false)) << c.name;
        EXPECT_TRUE(path.empty()) << c.name;
        // The literal walk must fail here too, which checks the expectation itself against the
        // plain rules.
        expectSameWalk(game, false, c.name);
    }
}

TEST(FindSolution, RefusesStatesThatAreNoPartOfADeck)
{
    Game game;
    game.deal(4, 64);
    struct Case {
        const char* name;
        // Lambdas that capture nothing convert to this plain function pointer.
        void (*spoil)(State&);
    };
    // Each entry breaks one dealt position in its own way. "CardTwice" overwrites a card, so the
    // count stays 52 and counting cards alone would not notice it; "MoreThanADeck" adds a 53rd
    // card.
    const Case cases[] = {
        {"SuitOutOfRange", [](State& s) { s.piles[0].back().suit = 4; }},
        {"NegativeSuit", [](State& s) { s.piles[6].back().suit = -1; }},
        {"RankZero", [](State& s) { s.piles[0].front().rank = 0; }},
        {"RankAboveKing", [](State& s) { s.piles[12].back().rank = 14; }},
        {"MoreThanADeck", [](State& s) { s.piles[1].push_back(up(spades, 1)); }},
        {"CardTwice", [](State& s) { s.piles[0].back() = s.piles[12].back(); }},
    };
    for (const Case& c : cases) {
        // Spoiling a copy keeps `game` intact, so the damage of one case does not carry over to
        // the next.
        Game spoilt = game;
        c.spoil(spoilt.state);
        Path path = {{0, 0, 0}};
        EXPECT_FALSE(GameTestAccess::findSolution(spoilt, path, false)) << c.name;
        EXPECT_TRUE(path.empty()) << c.name;
    }
}

TEST(FindSolution, MatchesTheLiteralWalkOnOddPositions)
{
    // Face-up cards in the stock, face-down ones on the waste and on a
    // foundation, a face-down column top, a partial deck: no deal leaves
    // these, but the walk must still play them exactly by the rules.
    Game game;
    game.state.piles[0] = {up(hearts, 2), down(spades, 2), up(clubs, 1), down(diamonds, 13)};
    game.state.piles[1] = {down(hearts, 3), up(spades, 3), down(clubs, 12)};
    game.state.piles[2] = {up(hearts, 1)};
    game.state.piles[3] = {down(spades, 1)};
    game.state.piles[6] = {down(hearts, 5)};
    game.state.piles[7] = {down(clubs, 2), up(hearts, 4), up(spades, 3)};
    game.state.piles[9] = {up(clubs, 13), up(diamonds, 12)};
    for (int drawCount : {1, 2, 3, 7})
        for (bool foundationsOnly : {false, true}) {
            game.drawCount = drawCount;
            expectSameWalk(game, foundationsOnly, "draw " + std::to_string(drawCount));
        }
}

// Positions along random play from real deals: the walks agree from each.
TEST(FindSolution, MatchesTheLiteralWalkDuringPlay)
{
    // The standard fixes the output of mt19937 for a given seed, and the plain modulo below adds
    // nothing that depends on the library, so the same choices come up in each run. One generator
    // serves all games: changing the loops changes the play of the later ones.
    std::mt19937 pick(2024);
    for (int drawCount : {1, 3}) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            Game game;
            game.drawCount = drawCount;
            game.deal(seed, 64);
            // The walks are compared after 15, 30 and 45 actions of each game.
            for (int round = 0; round < 3; ++round) {
                for (int n = 0; n < 15; ++n) {
                    // Source 0 stands for a draw. Having it in the list from the start keeps the
                    // list from being empty, so the modulo below never divides by zero.
                    std::vector<Game::Step> legal = {{0, 0, 0}};
                    for (int p = 1; p <= 12; ++p)
                        for (int i = 0;
                             i <
                             static_cast<int>(game.state.piles[static_cast<std::size_t>(p)].size());
                             ++i)
                            for (int d = 2; d <= 12; ++d)
                                if (game.canMove(p, i, d))
                                    legal.push_back({p, i, d});
                    const Game::Step s = legal[pick() % legal.size()];
                    if (s.source == 0)
                        game.draw();
                    else
                        game.move(s.source, s.index, s.destination);
                }
                const std::string where = "seed " + std::to_string(seed) + " draw " +
                                          std::to_string(drawCount) + " round " +
                                          std::to_string(round);
                expectSameWalk(game, false, where);
                expectSameWalk(game, true, where + " foundations only");
            }
        }
    }
}

}  // namespace
