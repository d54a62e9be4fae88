// The win animation: launch order, steps, bounces, exits, determinism and
// the painted trail.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "Draw.h"
#include "Geometry.h"
#include "Graphics.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "WinAnimation.h"

namespace {

// Drives a card animation that moves in fixed steps of 1/60 second, on tick values which the tests
// supply instead of a real clock. startWinAnimation fills flyingCards from a won board,
// advanceWinAnimation turns elapsed ticks into steps that move the cards and append to winStamps,
// and renderWinTrail paints into winTrail the stamps it has not painted yet. These are all
// globals, so the board and the seed must be set before a start, and both fixtures clear the
// animation afterwards. The first fixture checks the motion alone, the second reads pixels back
// through a renderer.
constexpr float dt = 1.0f / 60.0f;

// Foundation f holds suit (f + 1) % 4, so a card's suit never equals its
// foundation's index by accident.
void buildWonBoard()
{
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back({(f + 1) % 4, r, true});
}

// Advances in 1 ms ticks, so every call takes at most one step (bounded, in
// case the time never adds up to a step).
void advanceToStep(unsigned step)
{
    // A step lasts about 16.7 ms, so a caller can stop at an exact step and look at the state
    // there. The winAnimating test ends the loop early when the last card leaves before the wanted
    // step.
    for (int k = 0; k < 100'000 && winStep < step && winAnimating; ++k)
        advanceWinAnimation(winLastTick + 1);
}

// Runs the animation to its end with the given frame intervals, cycled.
void runToEnd(const std::vector<Uint32>& intervals)
{
    for (std::size_t k = 0; winAnimating && k < 1'000'000; ++k)
        advanceWinAnimation(winLastTick + intervals[k % intervals.size()]);
}

bool sameStamps(const std::vector<WinStamp>& a, const std::vector<WinStamp>& b)
{
    // With the sizes equal, b[k] below stays in range. Order counts too: the same stamps laid in
    // another order are a different trail.
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].card != b[k].card || a[k].x != b[k].x || a[k].y != b[k].y)
            return false;
    return true;
}

// One hand-made card in flight, for the floor and the side edges.
void flyOne(float x, float y, float vx, float vy)
{
    // Resets the step count, the time remainder and the stamps of the previous case, since the
    // callers loop over several cases and expect to count from step 0.
    clearWinAnimation();
    FlyingCard c;
    c.card = {0, 13, true};
    c.x = x;
    c.y = y;
    c.vx = vx;
    c.vy = vy;
    flyingCards = {c};
    winAnimating = true;
    // The callers' ticks are relative to this: 5017 is 17 ms later, just enough for one step.
    winLastTick = 5000;
}

class WinAnimation : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildWonBoard();
        seed = 12345;
    }
    void TearDown() override { clearWinAnimation(); }
};

TEST_F(WinAnimation, CardsLeaveKingsFirstWithSpeedsFromTheirOwnGenerator)
{
    startWinAnimation(1000);
    ASSERT_EQ(flyingCards.size(), 52u);
    // A second generator with the same seed must give the same numbers, provided that it is read
    // in the same order: three per card, in launch order.
    std::mt19937 g(12345u ^ 0x57494Eu);
    for (std::size_t i = 0; i < flyingCards.size(); ++i) {
        const FlyingCard& c = flyingCards[i];
        const int f = static_cast<int>(i % 4);
        SCOPED_TRACE(i);
        // The launch goes round the four foundations, taking one rank per round: i = 0 to 3 are
        // the kings at index 12, i = 4 is the queen at index 11 of pile 2.
        EXPECT_EQ(c.card, game.state.piles[2 + f][12 - i / 4]);
        EXPECT_EQ(c.x, static_cast<float>(px(2 + f)));
        EXPECT_EQ(c.y, 58.0f);
        // Separate declarators fix the order of the three calls, which operands of one expression
        // would not. The signed type lets the rise be negated below; an unsigned value would wrap.
        const long g1 = g(), g2 = g(), g3 = g();  // speed, direction, rise
        // Sideways speeds run from 140 to 289 either way, and the upward start from 90 to 259,
        // negative because y grows downwards.
        EXPECT_EQ(c.vx, static_cast<float>((g1 % 150 + 140) * (g2 % 2 ? 1 : -1)));
        EXPECT_EQ(c.vy, static_cast<float>(-(g3 % 170 + 90)));
        EXPECT_FALSE(c.launched);
    }
}

TEST_F(WinAnimation, OneCardLaunchesEveryTenStepsAndStampsOnEvenSteps)
{
    startWinAnimation(1000);
    // Steps count from 1, so 0 can mean that a card has not been launched.
    std::vector<unsigned> firstStep(52, 0);
    while (winStep < 60) {
        const std::size_t stampsBefore = winStamps.size();
        advanceToStep(winStep + 1);
        for (std::size_t i = 0; i < 52; ++i)
            if (flyingCards[i].launched && firstStep[i] == 0)
                firstStep[i] = winStep;
        std::size_t inFlight = 0;
        for (const FlyingCard& c : flyingCards)
            inFlight += c.launched && !c.finished;
        // A card launched on an even step would be stamped at once, but launches fall on 1, 11, 21
        // and so on, so a card's first stamp comes one step later.
        EXPECT_EQ(winStamps.size() - stampsBefore, winStep % 2 == 0 ? inFlight : 0u)
            << "step " << winStep;
    }
    EXPECT_EQ(firstStep[0], 1u);
    EXPECT_EQ(firstStep[1], 11u);
    EXPECT_EQ(firstStep[2], 21u);
    EXPECT_EQ(firstStep[3], 31u);
    EXPECT_EQ(firstStep[4], 41u);
    EXPECT_EQ(firstStep[5], 51u);
    // Card 6 is due at step 61, just after the loop ends.
    EXPECT_EQ(firstStep[6], 0u);

    // Card 0 after its first two steps, and its first stamp at step 2.
    buildWonBoard();
    startWinAnimation(1000);
    const FlyingCard start = flyingCards[0];
    advanceToStep(2);
    // Speed grows by 760 / 60 = 12.666667 per step, and is updated before y, so even the first
    // step moves by the new speed. The exact comparisons below depend on this order of operations.
    float x = start.x + dt * start.vx, vy = start.vy + 12.666667f;
    float y = start.y + dt * vy;
    x += dt * start.vx;
    vy += 12.666667f;
    y += dt * vy;
    EXPECT_EQ(flyingCards[0].x, x);
    EXPECT_EQ(flyingCards[0].y, y);
    ASSERT_EQ(winStamps.size(), 1u);
    EXPECT_EQ(winStamps[0].card, flyingCards[0].card);
    EXPECT_EQ(winStamps[0].x, static_cast<int>(std::lround(x)));
    EXPECT_EQ(winStamps[0].y, static_cast<int>(std::lround(y)));
}

TEST_F(WinAnimation, AStallAdvancesAQuarterSecondOnly)
{
    startWinAnimation(1000);
    // Two seconds have passed, but one call counts at most 0.25 s, which is 0.25 * 60 = 15 steps.
    advanceWinAnimation(3000);
    EXPECT_EQ(winStep, 15u);
    advanceWinAnimation(3000);
    EXPECT_EQ(winStep, 15u) << "no time passed";
    advanceWinAnimation(3016);
    EXPECT_EQ(winStep, 15u) << "16 ms is less than a step";
    // The 16 ms of the call before were kept as a remainder; one more makes 17 ms, over the 16.67
    // ms of a step.
    advanceWinAnimation(3017);
    EXPECT_EQ(winStep, 16u);

    // The tick counter wraps; the difference stays small.
    startWinAnimation(0xFFFFFFF0u);
    // Unsigned subtraction gives 0x10 - 0xFFFFFFF0 = 32 ms, which is one step and not yet two.
    advanceWinAnimation(0x00000010u);
    EXPECT_EQ(winStep, 1u);
}

struct FloorCase {
    float y, vy;
    float y1, vy1;  // after one step
};

TEST_F(WinAnimation, TheFloorBouncesAtLeast220UnitsPerSecondUp)
{
    // In the second case 509.9 + 112.67 / 60 is about 511.8, so y is set back to 510; 78 % of
    // 112.67 is only 88, so the minimum of 220 applies. In the third, 78 % of 1012.67 is about
    // 790, which is above the minimum.
    const FloorCase cases[] = {
        {500.0f, 0.0f, 500.0f + dt * 12.666667f, 12.666667f},  // above the floor: falls on
        {509.9f, 100.0f, 510.0f, -220.0f},                     // slow: thrown up at 220
        {500.0f, 1000.0f, 510.0f, -1012.666667f * 0.78f},      // fast: keeps 78 %
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.vy);
        flyOne(300.0f, c.y, 0.0f, c.vy);
        advanceWinAnimation(5017);
        ASSERT_EQ(winStep, 1u);
        EXPECT_FLOAT_EQ(flyingCards[0].y, c.y1);
        EXPECT_FLOAT_EQ(flyingCards[0].vy, c.vy1);
    }
}

struct EdgeCase {
    float x, vx;
    bool finished;
};

TEST_F(WinAnimation, ACardFinishesOnlyBeyondTheSideEdges)
{
    // The limits themselves still count as on the board. At -80 a card 80 wide is just out of
    // sight, and a speed of -6 takes it to -80.1 in one step, which finishes it.
    const EdgeCase cases[] = {
        {-80.0f, 0.0f, false},
        {760.0f, 0.0f, false},
        {-80.0f, -6.0f, true},
        {760.0f, 6.0f, true},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " moving " << c.vx);
        flyOne(c.x, 200.0f, c.vx, 0.0f);
        // Step 2 is the first that stamps, so a card still flying has one stamp by then. For a
        // finished card the loop stops sooner, as the animation is over.
        advanceToStep(2);
        EXPECT_EQ(flyingCards[0].finished, c.finished);
        EXPECT_EQ(winStamps.size(), c.finished ? 0u : 1u) << "a card off the board leaves no stamp";
        EXPECT_EQ(winAnimating, !c.finished) << "ends with the step its last card leaves";
    }
}

TEST_F(WinAnimation, TheSameSeedPaintsTheSameTrailWhateverTheFrameRate)
{
    startWinAnimation(1000);
    runToEnd({16, 17, 17});
    ASSERT_FALSE(winAnimating);
    // Card 51 is the last, and launches at 1 + 10 * 51 = 511.
    EXPECT_GE(winStep, 511u) << "the last card takes its first step at 511";
    for (const FlyingCard& c : flyingCards)
        EXPECT_TRUE(c.finished);
    const std::vector<WinStamp> smooth = winStamps;
    // Keeps the range checks below, and the later comparisons, from passing on an empty or tiny
    // trail.
    EXPECT_GT(smooth.size(), 1000u);
    for (const WinStamp& s : smooth) {
        EXPECT_GE(s.x, -80);
        EXPECT_LE(s.x, 760);
        EXPECT_LE(s.y, 510);
    }

    buildWonBoard();
    startWinAnimation(777);
    // The mix has frames too short for a step, a frame of no time and one of 400 ms, of which 250
    // count. Time lost this way delays the steps but skips none, and the trail depends on the step
    // number alone.
    runToEnd({1, 33, 7, 250, 400, 16, 0, 90});
    EXPECT_TRUE(sameStamps(winStamps, smooth));

    seed = 12346;
    startWinAnimation(1000);
    runToEnd({16});
    EXPECT_FALSE(sameStamps(winStamps, smooth)) << "another seed, other trajectories";
}

TEST_F(WinAnimation, ClearingEndsTheAnimationAndEmptiesEverything)
{
    startWinAnimation(1000);
    advanceWinAnimation(1100);
    // The 100 ms above reach past step 2, so there is a stamp to clear.
    ASSERT_FALSE(winStamps.empty());
    clearWinAnimation();
    EXPECT_TRUE(flyingCards.empty());
    EXPECT_TRUE(winStamps.empty());
    EXPECT_FALSE(winAnimating);
    EXPECT_EQ(winStep, 0u);
    EXPECT_EQ(winRemainder, 0.0f);
    advanceWinAnimation(2000);
    EXPECT_EQ(winStep, 0u) << "nothing runs once cleared";
}

// With a renderer: the trail texture.
class WinTrail : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        seed = 12345;
    }
    void TearDown() override
    {
        // Goes first, while the base fixture is still up, undoing SetUp in reverse order.
        clearWinAnimation();
        AppTest::TearDown();
    }
    static Uint8 alphaAt(int x, int y)
    {
        // The pixels are packed as RGBA with alpha in the lowest byte: 255 where a stamp was
        // painted, 0 where the trail is clear.
        return static_cast<Uint8>(appfixture::readPixels(winTrail, {x, y, 1, 1})[0] & 0xFF);
    }
    static void composite()
    {
        SDL_SetRenderTarget(renderer, frameBuffer);
        // Has to follow the change of target, because SDL resets the scale to 1 when a texture
        // becomes the target.
        SDL_RenderSetScale(renderer, drawingScaleX, drawingScaleY);
        renderWinTrail(frameBuffer);
    }
};

TEST_F(WinTrail, PaintsEachStampOnceClippedToTheFieldAndRepaintsAfterADrop)
{
    composite();
    EXPECT_EQ(winTrail, nullptr) << "no stamps, no texture";

    // A stamp over the menu bar is cut at the field's top edge.
    winStamps = {{{1, 5, true}, 100, 0}};
    composite();
    ASSERT_NE(winTrail, nullptr) << SDL_GetError();
    EXPECT_EQ(paintedWinStamps, 1u);
    // The card would cover rows 0 to 111, but the field begins at row 30, so 29 and 112 are the
    // first clear rows on either side.
    EXPECT_EQ(alphaAt(140, 29), 0);
    EXPECT_EQ(alphaAt(140, 30), 255);
    EXPECT_EQ(alphaAt(140, 111), 255);
    EXPECT_EQ(alphaAt(140, 112), 0);

    // Wipe the first stamp from the texture: a redraw paints only the new one.
    SDL_SetRenderTarget(renderer, winTrail);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    winStamps.push_back({{2, 9, true}, 400, 300});
    composite();
    EXPECT_EQ(paintedWinStamps, 2u);
    EXPECT_EQ(alphaAt(140, 60), 0) << "the old stamp is not painted again";
    EXPECT_EQ(alphaAt(440, 350), 255);

    // A dropped texture (a resize) comes back with every stamp.
    dropWinTrail();
    EXPECT_EQ(winTrail, nullptr);
    EXPECT_EQ(paintedWinStamps, 0u);
    composite();
    EXPECT_EQ(paintedWinStamps, 2u);
    EXPECT_EQ(alphaAt(140, 60), 255);
    EXPECT_EQ(alphaAt(440, 350), 255);
    EXPECT_EQ(alphaAt(600, 600), 0);
}

TEST_F(WinTrail, IsLaidOverTheFrameBufferAndLeavesItTheTarget)
{
    SDL_SetRenderTarget(renderer, frameBuffer);
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);  // no card has this colour
    SDL_RenderClear(renderer);
    winStamps = {{{1, 5, true}, 100, 0}};
    composite();
    // Painting a new stamp makes winTrail the target for a while, so the frame buffer has to be
    // set again before the trail is laid over it.
    EXPECT_EQ(SDL_GetRenderTarget(renderer), frameBuffer);
    const Uint32 magenta = appfixture::rgba(255, 0, 255);
    EXPECT_EQ(appfixture::readPixels(frameBuffer, {140, 20, 1, 1})[0], magenta) << "clipped";
    EXPECT_NE(appfixture::readPixels(frameBuffer, {140, 60, 1, 1})[0], magenta) << "stamped";
    EXPECT_EQ(appfixture::readPixels(frameBuffer, {300, 60, 1, 1})[0], magenta)
        << "clear elsewhere";
}

// A board one move from the win: the king of clubs waits on column 6.
void buildAlmostWon()
{
    buildWonBoard();
    // The king must be copied before pop_back removes it from its pile.
    game.state.piles[6] = {game.state.piles[4].back()};
    game.state.piles[4].pop_back();
    game.state.started = true;
}

TEST_F(WinTrail, UndoAfterTheWinRemovesTheTrailAndWinningAgainRepeatsIt)
{
    buildAlmostWon();
    ASSERT_TRUE(moveCard(6, 0, 4));
    ASSERT_TRUE(game.won());
    ASSERT_TRUE(winAnimating);
    advanceToStep(100);
    composite();
    ASSERT_NE(winTrail, nullptr);
    // A copy, because undo empties winStamps.
    const std::vector<WinStamp> first = winStamps;

    undo();
    EXPECT_FALSE(game.won());
    EXPECT_TRUE(flyingCards.empty());
    EXPECT_TRUE(winStamps.empty());
    EXPECT_FALSE(winAnimating);
    EXPECT_EQ(winTrail, nullptr);
    EXPECT_EQ(paintedWinStamps, 0u);

    ASSERT_TRUE(moveCard(6, 0, 4));
    ASSERT_TRUE(winAnimating);
    // Both runs stop at the same step with the seed unchanged, so their trails can be compared
    // stamp by stamp, although the two moves happen at different times.
    advanceToStep(100);
    EXPECT_EQ(winStamps.size(), first.size());
    EXPECT_TRUE(sameStamps(winStamps, first));
}

}  // namespace
