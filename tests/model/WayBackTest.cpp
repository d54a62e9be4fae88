// The way back: the newest winnable position of a history found with a
// handful of analyses, known verdicts never asked for again, unknown
// answers never taken for a win; and on played games, the same answer as
// analysing one position after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "Solitaire.h"
#include "TestAccess.h"
#include "WayBack.h"

namespace {

using sol::Verdict;
using sol::WayBack;

// What analysing each position would answer.
using Truth = std::vector<Verdict>;

Truth prefix(std::size_t count, std::size_t lastWinnable)
{
    Truth truth(count, Verdict::lost);
    for (std::size_t k = 0; k <= lastWinnable; ++k)
        truth[k] = Verdict::winnable;
    return truth;
}

struct Walk {
    std::optional<std::size_t> answer;
    std::vector<std::size_t> asked;  // in the order asked
};

// Drives the way back to its end; fails on a position asked twice or one
// whose verdict was known.
Walk drive(WayBack& way, const Truth& truth, const std::set<std::size_t>& known = {})
{
    Walk run;
    std::set<std::size_t> asked;
    while (const std::optional<std::size_t> k = way.next()) {
        EXPECT_EQ(known.count(*k), 0u) << "position " << *k << " was known";
        if (*k >= truth.size() || !asked.insert(*k).second) {
            ADD_FAILURE() << "position " << *k << " asked twice or out of range";
            break;
        }
        run.asked.push_back(*k);
        way.learn(*k, truth[*k]);
    }
    run.answer = way.lastWinnable();
    return run;
}

TEST(WayBack, FindsTheEndOfEveryWinnablePrefixWithAHandfulOfAnalyses)
{
    for (std::size_t count = 1; count <= 96; ++count) {
        for (std::size_t last = 0; last < count; ++last) {
            WayBack way(count);
            const Walk run = drive(way, prefix(count, last));
            ASSERT_EQ(run.answer, last) << count << " positions";
            if (last + 1 < count) {
                ASSERT_FALSE(run.asked.empty());
                EXPECT_EQ(run.asked.front(), count - 1) << "the newest first";
            }
            // Galloping there and bisecting back: about twice log2 of the
            // distance, where one by one takes the distance itself.
            const double back = static_cast<double>(count - last);
            EXPECT_LE(run.asked.size(), 2 * std::ceil(std::log2(back)) + 2)
                << count << " positions, the last winnable " << last;
        }
    }
}

TEST(WayBack, GallopsBackFromTheNewestBeforeItBisects)
{
    WayBack way(100);
    const Walk run = drive(way, prefix(100, 40));
    // 0, 1, 2, 4, ... 64 back; then between 35 and 67.
    const std::vector<std::size_t> gallop{99, 98, 97, 95, 91, 83, 67, 35};
    ASSERT_GE(run.asked.size(), gallop.size());
    EXPECT_EQ(std::vector<std::size_t>(run.asked.begin(), run.asked.begin() + 8), gallop);
    EXPECT_EQ(run.answer, 40u);
}

TEST(WayBack, TheDealtPositionIsWinnableWithoutAnAnalysis)
{
    WayBack one(1);
    EXPECT_FALSE(one.next().has_value()) << "nothing but the deal: winnable as it is";
    EXPECT_EQ(one.lastWinnable(), 0u);

    WayBack way(20);
    const Walk run = drive(way, prefix(20, 0));
    EXPECT_EQ(run.answer, 0u);
    for (std::size_t k : run.asked)
        EXPECT_NE(k, 0u);

    // A position no dealer made: its own verdict counts.
    WayBack built(5);
    built.learn(0, Verdict::lost);
    EXPECT_EQ(drive(built, Truth(5, Verdict::lost)).answer, std::nullopt);
    EXPECT_FALSE(WayBack(0).next().has_value());
    EXPECT_EQ(WayBack(0).lastWinnable(), std::nullopt);
}

TEST(WayBack, VerdictsKnownBeforeAreNeverAskedForAgain)
{
    std::mt19937 random(3);
    for (int round = 0; round < 400; ++round) {
        const std::size_t count = 2 + random() % 150;
        const std::size_t last = random() % count;
        const Truth truth = prefix(count, last);
        WayBack way(count);
        std::set<std::size_t> known;
        for (std::size_t k = 0; k < count; ++k)
            if (random() % 4 == 0) {
                way.learn(k, truth[k]);
                known.insert(k);
            }
        const Walk run = drive(way, truth, known);
        ASSERT_EQ(run.answer, last);
        WayBack fresh(count);
        EXPECT_LE(run.asked.size(), drive(fresh, truth).asked.size());
    }
    WayBack all(30);
    for (std::size_t k = 0; k < 30; ++k)
        all.learn(k, k <= 12 ? Verdict::winnable : Verdict::lost);
    EXPECT_FALSE(all.next().has_value());
    EXPECT_EQ(all.lastWinnable(), 12u);
}

TEST(WayBack, AnUnknownVerdictIsNoWin)
{
    struct Case {
        std::size_t count, last;
        std::vector<std::size_t> unknown;
        std::size_t answer;
    };
    const Case cases[] = {
        {10, 6, {5}, 4},     // met while galloping: the search goes on behind it
        {10, 6, {6}, 5},     // the last winnable one itself undecided
        {10, 3, {8}, 3},     // among the lost ones: costs nothing
        {10, 9, {9}, 8},     // the newest undecided: one back
        {10, 6, {1, 3}, 6},  // never on the way
        {12, 11, {10}, 11},  // behind the newest, which is winnable
    };
    for (const Case& c : cases) {
        Truth truth = prefix(c.count, c.last);
        for (std::size_t k : c.unknown)
            truth[k] = Verdict::unknown;
        WayBack way(c.count);
        EXPECT_EQ(drive(way, truth).answer, c.answer)
            << c.count << " positions, the last winnable " << c.last;
    }

    // At random: the answer is always a proven win, never past the real end.
    std::mt19937 random(8);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t count = 1 + random() % 80;
        const std::size_t last = random() % count;
        Truth truth = prefix(count, last);
        for (std::size_t k = 1; k < count; ++k)
            if (random() % 5 == 0)
                truth[k] = Verdict::unknown;
        WayBack way(count);
        const Walk run = drive(way, truth);
        ASSERT_TRUE(run.answer.has_value());
        EXPECT_LE(*run.answer, last);
        EXPECT_TRUE(*run.answer == 0 || truth[*run.answer] == Verdict::winnable);
    }
}

// A way back where no question can be decided on its share: every search
// spends all it may and answers unknown. Each share is an eighth of what is
// left, all of them together stay within the way back's budget, and the
// answer is the dealt position, the one proven win.
TEST(WayBack, AllItsSearchesTogetherStayWithinItsBudget)
{
    for (std::size_t count : {2u, 10u, 97u, 400u}) {
        constexpr std::uint64_t budget = 1'000'000;
        WayBack way(count, budget);
        std::uint64_t spent = 0;
        int questions = 0;
        while (const std::optional<std::size_t> k = way.next()) {
            const std::uint64_t share = way.budgetOfNext();
            EXPECT_LE(share, std::max<std::uint64_t>((budget - spent) / 8, 1));
            spent += share;
            way.learn(*k, Verdict::unknown, share);
            ASSERT_LT(++questions, 100);
        }
        EXPECT_LE(spent, budget + static_cast<std::uint64_t>(questions)) << count << " positions";
        EXPECT_EQ(way.lastWinnable(), 0u);
    }
    // Verdicts known before cost nothing: the first share is the same.
    WayBack way(10, 800);
    way.learn(9, Verdict::lost);
    EXPECT_EQ(way.budgetOfNext(), 100u);
}

// Played games: 100 random legal actions from a three-card deal, well past
// the point where it is lost; then the way back against analysing one position
// after the other from the newest.
Verdict verdictOf(const sol::State& state, int drawCount)
{
    sol::Game g;
    g.state = state;
    g.drawCount = drawCount;
    return sol::analyse(g).verdict;
}

TEST(WayBack, OnPlayedGamesAgreesWithAnalysingOnePositionAfterTheOther)
{
    // Seeds whose games are lost by then, with quick analyses.
    for (unsigned seed : {3u, 4u, 6u, 16u, 29u, 58u, 60u}) {
        sol::Game game;
        game.drawCount = 3;
        game.deal(seed, 64);
        std::mt19937 random(seed);
        for (int n = 0; n < 100; ++n) {
            const std::vector<sol::Game::Step> actions = sol::legalSteps(game);
            if (actions.empty())
                break;
            const sol::Game::Step a = actions[random() % actions.size()];
            if (a.source == sol::stock)
                game.draw();
            else
                ASSERT_TRUE(game.move(a.source, a.index, a.destination));
        }
        std::vector<sol::State> positions = game.history;
        positions.push_back(game.state);

        std::size_t expected = positions.size() - 1;
        for (;; --expected) {
            const Verdict v = verdictOf(positions[expected], game.drawCount);
            ASSERT_NE(v, Verdict::unknown) << "seed " << seed << ", position " << expected;
            if (v == Verdict::winnable || expected == 0)
                break;
        }
        WayBack way(positions.size());
        std::size_t analyses = 0;
        while (const std::optional<std::size_t> k = way.next()) {
            way.learn(*k, verdictOf(positions[*k], game.drawCount));
            ++analyses;
        }
        EXPECT_EQ(way.lastWinnable(), expected) << "seed " << seed;
        const std::size_t oneByOne = positions.size() - expected;
        EXPECT_GT(oneByOne, 10u) << "seed " << seed << ": the game should be lost well back";
        EXPECT_LT(analyses, oneByOne) << "seed " << seed;
    }
}

}  // namespace
