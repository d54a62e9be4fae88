// Dealing: every deal is a sound table with a certificate that wins it, and
// a deal depends on seed, cap and draw count alone, exactly as the literal
// dealer deals it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

#include "LiteralSolver.h"
#include "SeedRanges.h"
#include "TestAccess.h"

namespace {

using sol::Card;
using sol::Game;
using sol::Pile;

// Checks a table as it stands right after a deal: 52 different cards, 24 of them face down in the
// stock, and columns of one to seven cards with just the last one face up. A failed ASSERT leaves
// only this function, so a caller that wants to stop has to ask HasFatalFailure itself.
void expectFreshSoundTable(const Game& game)
{
    const auto& piles = game.state.piles;
    std::array<int, 52> count{};
    for (const Pile& pile : piles)
        for (const Card& c : pile) {
            ASSERT_TRUE(c.suit >= 0 && c.suit < 4 && c.rank >= 1 && c.rank <= 13);
            // Slots run from 0 (suit 0, rank 1) to 51 (suit 3, rank 13). The range assertion has
            // to come first, since a card outside it would index past the array. Asking for
            // exactly one card per slot rules out duplicates and missing cards alike.
            ++count[static_cast<std::size_t>(13 * c.suit + c.rank - 1)];
        }
    for (int n : count)
        ASSERT_EQ(n, 1);
    ASSERT_EQ(piles[0].size(), 24u);
    for (const Card& c : piles[0])
        EXPECT_FALSE(c.up);
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(piles[static_cast<std::size_t>(p)].empty());
    for (int c = 0; c < 7; ++c) {
        const Pile& column = piles[static_cast<std::size_t>(6 + c)];
        ASSERT_EQ(column.size(), static_cast<std::size_t>(c + 1));
        for (std::size_t r = 0; r < column.size(); ++r)
            EXPECT_EQ(column[r].up, r + 1 == column.size());
    }
    EXPECT_EQ(game.state.score, 0);
    EXPECT_FALSE(game.state.started);
    EXPECT_TRUE(game.history.empty());
}

// Replays the certificate on a copy through draw() and move(), so the caller's game stays as dealt
// for its later checks. A refused move ends the replay at once, because the steps after it assume
// the position it would have led to.
void expectCertificateWins(const Game& game)
{
    Game replay = game;
    for (std::size_t k = 0; k < game.solution.size(); ++k) {
        const Game::Step& s = game.solution[k];
        // Source 0 marks a draw. Its other two fields are held at 0, which lets whole solutions be
        // compared step by step.
        if (s.source == 0) {
            EXPECT_EQ(s.index, 0);
            EXPECT_EQ(s.destination, 0);
            replay.draw();
        } else {
            ASSERT_TRUE(replay.move(s.source, s.index, s.destination)) << "step " << k;
        }
    }
    EXPECT_TRUE(replay.won());
}

// Seeds first..last with both draw counts.
class EveryDeal : public testing::TestWithParam<std::tuple<unsigned, unsigned>> {};

TEST_P(EveryDeal, IsSoundAndWonByItsCertificate)
{
    const auto [first, last] = GetParam();
    for (int drawCount : {1, 3})
        for (unsigned seed = first; seed <= last; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawCount));
            Game game;
            game.drawCount = drawCount;
            game.deal(seed, 64);
            expectFreshSoundTable(game);
            expectCertificateWins(game);
            // The same bound as in literalFindSolution, whose walk stops after 600 steps.
            ASSERT_LE(game.solution.size(), 600u);
            // A failed ASSERT in the helpers returns from the helper alone; without this check the
            // loop would run on through the remaining seeds.
            if (HasFatalFailure())
                return;
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryDeal, seedRanges());

class LikeTheLiteralDealer : public testing::TestWithParam<std::tuple<unsigned, unsigned>> {};

TEST_P(LikeTheLiteralDealer, SamePilesAndCertificate)
{
    const auto [first, last] = GetParam();
    for (int drawCount : {1, 3})
        for (unsigned seed = first; seed <= last; ++seed) {
            // In literalDeal a cap of 64 allows the full number of shuffles, while 0 skips them
            // and goes straight to the constructed deck, so both ways of dealing are compared for
            // each seed.
            for (unsigned cap : {64u, 0u}) {
                Game fast, literal;
                fast.drawCount = literal.drawCount = drawCount;
                fast.deal(seed, cap);
                literalDeal(literal, seed, cap);
                EXPECT_EQ(fast.state, literal.state)
                    << seed << " draw " << drawCount << " cap " << cap;
                EXPECT_EQ(fast.solution, literal.solution)
                    << seed << " draw " << drawCount << " cap " << cap;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LikeTheLiteralDealer,
                         testing::Values(std::tuple{1u, 25u}, std::tuple{26u, 50u},
                                         std::tuple{51u, 75u}, std::tuple{76u, 100u},
                                         std::tuple{101u, 125u}, std::tuple{126u, 150u},
                                         std::tuple{151u, 175u}, std::tuple{176u, 200u}));

TEST(Deal, IsAPureFunctionOfSeedCapAndDrawCount)
{
    for (int drawCount : {1, 3}) {
        Game a, b;
        a.drawCount = b.drawCount = drawCount;
        a.deal(77, 64);
        // Gives b another deal and a draw first, so that the second deal(77, 64) shows whether
        // piles, history or generator state carry over.
        b.deal(123, 64);
        b.draw();
        b.deal(77, 64);
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.solution, b.solution);
        EXPECT_TRUE(b.history.empty());

        // A cap above 64 has to count as 64; literalDeal likewise takes the smaller of the two.
        b.deal(77, 1000);
        EXPECT_EQ(a.state, b.state);
        EXPECT_EQ(a.solution, b.solution);
    }
}

// Stock cards in the order the constructed deal plays them: rank upwards,
// clubs before diamonds before hearts before spades.
Pile playOrder(Pile stock)
{
    // Suit and rank together are unique within a deck, so no two cards tie and the order is fixed
    // even though std::sort is not stable. Clubs have the highest suit number, hence the
    // descending comparison.
    std::sort(stock.begin(), stock.end(), [](const Card& x, const Card& y) {
        return x.rank != y.rank ? x.rank < y.rank : x.suit > y.suit;
    });
    return stock;
}

TEST(ConstructedDeal, IsWonByDrawsAndFoundationMovesAlone)
{
    for (int drawCount : {1, 3})
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(drawCount));
            Game game;
            game.drawCount = drawCount;
            game.deal(seed, 0);
            expectFreshSoundTable(game);
            expectCertificateWins(game);
            // There are 52 foundation moves plus the draws that go through the 24 stock cards
            // once: 24 + 52 = 76 one at a time, 24 / 3 + 52 = 60 by threes.
            EXPECT_EQ(game.solution.size(), drawCount == 1 ? 76u : 60u);
            for (const Game::Step& s : game.solution)
                EXPECT_TRUE(s.source == 0 || (s.destination >= 2 && s.destination <= 5));
            // Pile 6 holds the first card chosen for the tableau, and each suit is handed out from
            // rank 13 downwards.
            EXPECT_EQ(game.state.piles[6].front().rank, 13);

            // The first draw shows the first cards of the play order, the
            // first on top.
            const Pile order = playOrder(game.state.piles[0]);
            EXPECT_EQ(order.front().rank, 1);
            Game drawn = game;
            drawn.draw();
            const Pile& waste = drawn.state.piles[1];
            ASSERT_EQ(waste.size(), static_cast<std::size_t>(drawCount));
            for (int k = 0; k < drawCount; ++k) {
                // Counts down from the top of the waste: after a draw of three, order[0] is its
                // last element and order[2] its first.
                const Card& shown = waste[waste.size() - 1 - static_cast<std::size_t>(k)];
                EXPECT_EQ(shown.suit, order[static_cast<std::size_t>(k)].suit);
                EXPECT_EQ(shown.rank, order[static_cast<std::size_t>(k)].rank);
            }
        }
}

TEST(ConstructedDeal, ASuitUsedUpInTheTableauLeavesTheStock)
{
    // Searches for a seed whose tableau swallows a whole suit and checks the first one found. The
    // FAIL after the loop keeps the test from passing when none turns up.
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        Game game;
        game.deal(seed, 0);
        std::array<bool, 4> inStock{};
        for (const Card& c : game.state.piles[0])
            inStock[static_cast<std::size_t>(c.suit)] = true;
        const auto gone = std::find(inStock.begin(), inStock.end(), false);
        if (gone == inStock.end())
            continue;
        const int suit = static_cast<int>(gone - inStock.begin());
        int inTableau = 0;
        for (int p = 6; p <= 12; ++p)
            for (const Card& c : game.state.piles[static_cast<std::size_t>(p)])
                inTableau += c.suit == suit;
        EXPECT_EQ(inTableau, 13);
        expectCertificateWins(game);
        EXPECT_EQ(game.solution.size(), 76u);
        return;
    }
    FAIL() << "no constructed deal used up a suit";
}

// With zero cards per draw the stock cannot be played, so even the constructed deck has no
// certificate and deal has to throw instead of returning an unproven table.
TEST(ConstructedDeal, UnprovableWithoutCardsPerDraw)
{
    Game game;
    game.drawCount = 0;
    try {
        game.deal(1, 0);
        FAIL() << "dealt without a certificate";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Constructed deal has no winning certificate");
    }
}

}  // namespace
