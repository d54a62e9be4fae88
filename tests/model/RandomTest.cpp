// The dealer's random numbers: generator, bounded numbers and shuffle.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "model/Random.h"

namespace {

TEST(Generator, IsTheStandardMersenneTwister)
{
    std::mt19937 rng(5489);
    for (int n = 1; n < 10000; ++n)
        rng();
    EXPECT_EQ(rng(), 4123659995u);
}

// Hands out the given outputs, counting how many were taken.
struct Scripted {
    std::vector<std::uint32_t> outputs;
    std::size_t taken = 0;
    std::uint32_t operator()() { return outputs.at(taken++); }
};

TEST(BoundedRandom, TakesTheHighHalfAndRejectsTheBiasedSliver)
{
    struct Case {
        std::uint32_t a, b;
        std::vector<std::uint32_t> outputs;
        std::uint32_t result;
        std::size_t taken;
    };
    const Case cases[] = {
        {0, 1, {3499211612u}, 1, 1},     // 2x = 1 * 2^32 + 2703455928
        {0, 2, {1}, 0, 1},               // low 3 is not below the range
        {0, 2, {0, 0x80000000u}, 1, 2},  // low 0 < 2^32 mod 3 = 1: drawn again
        {0, 11, {0, 3}, 0, 2},           // low 0 < 2^32 mod 12 = 4 drawn again, 36 kept
        {0, 11, {357913942u}, 1, 1},     // low 8: below the range, not below 4
        {5, 7, {0xffffffffu}, 7, 1},     // 3 (2^32 - 1) = 2 * 2^32 + (2^32 - 3)
        {0, 0xfffffffeu, {0xffffffffu}, 0xfffffffeu, 1},
    };
    for (const Case& c : cases) {
        Scripted rng{c.outputs};
        EXPECT_EQ(sol::boundedRandom(rng, c.a, c.b), c.result) << c.a << ".." << c.b;
        EXPECT_EQ(rng.taken, c.taken) << c.a << ".." << c.b;
    }
}

// Records the positions of every swap the shuffle makes.
struct Slot {
    int card;
};
const Slot* deckStart = nullptr;
std::vector<std::pair<int, int>>* swaps = nullptr;
void swap(Slot& a, Slot& b)
{
    swaps->push_back({static_cast<int>(&a - deckStart), static_cast<int>(&b - deckStart)});
    std::swap(a.card, b.card);
}

TEST(PairedShuffle, SwapsTwoPositionsPerRandomNumber)
{
    std::vector<Slot> deck;
    for (int p = 0; p < 52; ++p)
        deck.push_back({p});
    std::vector<std::pair<int, int>> log;
    swaps = &log;
    deckStart = deck.data();
    std::mt19937 rng(5489);  // outputs 3499211612, 581869302, 3890346734, 3586334585
    sol::pairedShuffle(rng, deck);
    swaps = nullptr;

    ASSERT_EQ(log.size(), 51u);
    // U(0,1) from 3499211612 is 1; U(0,11) from 581869302 is 1 (1 div 4, 1 mod
    // 4); U(0,29) from 3890346734 is 27 (27 div 6, 27 mod 6); U(0,55) from
    // 3586334585 is 46 (46 div 8, 46 mod 8).
    const std::vector<std::pair<int, int>> first = {{1, 1}, {2, 0}, {3, 1}, {4, 4},
                                                    {5, 3}, {6, 5}, {7, 6}};
    const std::vector<std::pair<int, int>> opening(log.begin(), log.begin() + 7);
    EXPECT_EQ(opening, first);
    for (std::size_t k = 0; k < log.size(); ++k) {
        const int i = static_cast<int>(k) + 1;  // position being settled
        EXPECT_EQ(log[k].first, i);
        EXPECT_LE(log[k].second, i);
    }
}

}  // namespace
