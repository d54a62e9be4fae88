// The main loop's wait between frames: how long it sleeps for the clock,
// the win animation, the finisher and the sound device, how it paces input,
// that a wake-up from another thread ends it, and that a drag held still
// draws nothing.
#include <gtest/gtest.h>

#include <thread>

#include "AppFixture.h"
#include "FrameLoop.h"
#include "LoopWait.h"
#include "Present.h"
#include "ProgramState.h"
#include "Selection.h"
#include "Wake.h"
#include "WinAnimation.h"

namespace {

struct WaitCase {
    const char* what;
    LoopWaitInput in;
    Uint32 pauseMs;
    int timeoutMs;
};

TEST(LoopWait, SleepsUntilTheFrameHasWorkOfItsOwn)
{
    const WaitCase cases[] = {
        {"nothing to do: until an event", {.now = 5000}, 0, waitForEvent},
        {"clock stopped at 0", {.now = 5000, .clockStart = 0}, 0, waitForEvent},
        {"clock just started", {.now = 5000, .clockStart = 5000}, 0, 1000},
        {"clock in its third second", {.now = 7300, .clockStart = 5000}, 0, 700},
        {"clock a millisecond before its next second", {.now = 7999, .clockStart = 5000}, 0, 1},
        {"clock across the tick counter's wrap",
         {.now = 0x00000100u, .clockStart = 0xFFFFFF00u},
         0,
         488},
        {"won: the clock stands still",
         {.now = 9000, .clockStart = 5000, .clockWin = 8000},
         0,
         waitForEvent},
        // Steps are 1/60 s; the animation owes what is left of one.
        {"animation just stepped",
         {.now = 2000, .animating = true, .animationLastTick = 2000, .animationOwed = 0.0f},
         0,
         17},
        {"animation owed most of a step",
         {.now = 2003, .animating = true, .animationLastTick = 2000, .animationOwed = 0.015f},
         0,
         0},
        {"animation owed half a step, 4 ms since",
         {.now = 2004, .animating = true, .animationLastTick = 2000, .animationOwed = 0.008f},
         0,
         5},
        {"animation before the clock's second",
         {.now = 7990,
          .clockStart = 5000,
          .animating = true,
          .animationLastTick = 7990,
          .animationOwed = 0.0f},
         0,
         10},
        {"finisher's next move", {.now = 3000, .helpDueAt = 3250}, 0, 250},
        {"finisher overdue", {.now = 3000, .helpDueAt = 2990}, 0, 0},
        {"sound device due to sleep", {.now = 3000, .audioSleepAt = 8000}, 0, 5000},
        {"the soonest deadline wins",
         {.now = 5400, .clockStart = 5000, .helpDueAt = 5500, .audioSleepAt = 5450},
         0,
         50},
        // Input is taken in batches, as the loop always has.
        {"after input", {.now = 100, .tookInput = true}, 8, waitForEvent},
        {"after input, the pause counts against the deadline",
         {.now = 7300, .clockStart = 5000, .tookInput = true},
         8,
         692},
        {"after input, a deadline inside the pause",
         {.now = 7995, .clockStart = 5000, .tookInput = true},
         8,
         0},
        // A drag draws at most once a refresh, whatever the pointer sends.
        {"drag, a frame just presented",
         {.now = 100, .tookInput = true, .dragging = true, .lastPresent = 100, .refreshMs = 17},
         17,
         waitForEvent},
        {"drag, part of a refresh since the last frame",
         {.now = 110, .tookInput = true, .dragging = true, .lastPresent = 100, .refreshMs = 17},
         7,
         waitForEvent},
        {"drag, a refresh since the last frame",
         {.now = 130, .tookInput = true, .dragging = true, .lastPresent = 100, .refreshMs = 17},
         0,
         waitForEvent},
        {"drag, presenting waits for the display",
         {.now = 100,
          .tookInput = true,
          .dragging = true,
          .presentWaits = true,
          .lastPresent = 100},
         0,
         waitForEvent},
        {"drag held still", {.now = 900, .dragging = true, .lastPresent = 100}, 0, waitForEvent},
        // Gliding cards draw a frame a refresh after the last one.
        {"glide, a frame just drawn",
         {.now = 500, .refreshMs = 17, .gliding = true, .lastGlideFrame = 500},
         0,
         17},
        {"glide, a frame drawn a while ago",
         {.now = 510, .refreshMs = 17, .gliding = true, .lastGlideFrame = 500},
         0,
         7},
        {"glide, a frame overdue", {.now = 540, .gliding = true, .lastGlideFrame = 500}, 0, 0},
        {"landed: until an event", {.now = 540, .lastGlideFrame = 500}, 0, waitForEvent},
        {"drag, the clock's second inside the refresh",
         {.now = 7990, .clockStart = 5000, .dragging = true, .lastPresent = 7990, .refreshMs = 17},
         17,
         0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LoopWait wait = loopWait(c.in);
        EXPECT_EQ(wait.pauseMs, c.pauseMs);
        EXPECT_EQ(wait.timeoutMs, c.timeoutMs);
    }
}

TEST(LoopWait, ARefreshIsTheDisplaysOrSixtyHertz)
{
    const struct {
        int hertz;
        Uint32 ms;
    } cases[] = {{60, 17}, {0, 17}, {50, 20}, {75, 14}, {144, 7}, {240, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        EXPECT_EQ(refreshInterval(c.hertz), c.ms);
    }
}

// The animation's own arithmetic decides when it steps: the wait must end
// no earlier than a step is owed, and with the step taken.
TEST(LoopWait, TheAnimationStepsWhenTheWaitEnds)
{
    for (float owed : {0.0f, 0.001f, 0.0083f, 0.0166f}) {
        SCOPED_TRACE(owed);
        const Uint32 last = 1000;
        const LoopWait wait = loopWait(
            {.now = last, .animating = true, .animationLastTick = last, .animationOwed = owed});
        const float atWake = owed + static_cast<float>(wait.timeoutMs) / 1000.0f;
        const float aMillisecondSooner = owed + static_cast<float>(wait.timeoutMs - 1) / 1000.0f;
        EXPECT_GE(atWake, winStepSeconds);
        EXPECT_LT(aMillisecondSooner, winStepSeconds);
    }
}

// SDL's dummy driver waits by polling; under X11 the wait blocks on the
// display connection and only SDL's own wake-up ends it early.
class WakeTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!appfixture::start({.videoDriver = GetParam()})) {
            appfixture::stop();
            GTEST_SKIP() << "no " << GetParam() << " display: " << SDL_GetError();
        }
    }
    void TearDown() override { appfixture::stop(); }
};

TEST_P(WakeTest, AWakeFromAnotherThreadEndsTheWait)
{
    frame();  // whatever start-up left pending
    while (SDL_PollEvent(nullptr))
        frame();
    std::thread worker([] {
        // Most likely the main thread waits by now; if not, the wait ends
        // at once all the same.
        SDL_Delay(50);
        wakeMainLoop();
    });
    // Other events may end a wait first; only the wake-up ends this one.
    constexpr Uint32 longerThanAnyTest = 120000;
    const Uint32 start = SDL_GetTicks();
    bool sawWake = false;
    SDL_Event e{};
    while (!sawWake && SDL_GetTicks() - start < longerThanAnyTest) {
        const Uint32 left = longerThanAnyTest - (SDL_GetTicks() - start);
        if (SDL_WaitEventTimeout(&e, static_cast<int>(left)) == 1)
            sawWake = e.type == wakeEventType();
    }
    worker.join();
    EXPECT_TRUE(sawWake);
    EXPECT_GE(wakeEventType(), static_cast<Uint32>(SDL_USEREVENT));
}

INSTANTIATE_TEST_SUITE_P(VideoDrivers, WakeTest, ::testing::Values("dummy", "x11"));

bool frameDrew()
{
    const int before = framesPresented;
    frame();
    return framesPresented != before;
}

TEST_F(AppTest, AHeldDragDrawsOnlyWhenThePointerMoves)
{
    EXPECT_TRUE(frameDrew()) << "the first frame";
    game.state.piles[6] = {sol::Card{0, 13, true}};
    selected = 6;
    indexSelected = 0;
    dragging = true;
    EXPECT_TRUE(frameDrew()) << "the drag starts";
    EXPECT_FALSE(frameDrew()) << "held still";
    EXPECT_FALSE(frameDrew()) << "still held still";
    appfixture::pushMouseMotion(200, 300, SDL_BUTTON_LMASK);
    EXPECT_TRUE(frameDrew()) << "moved";
    EXPECT_FALSE(frameDrew());
    cancelDrag();
    EXPECT_TRUE(frameDrew()) << "the drag ends";
    EXPECT_FALSE(frameDrew());
}

}  // namespace
