// The frame: event dispatch, the redraw rule and the main loop's end.
#include <gtest/gtest.h>

#include "Actions.h"
#include "AppFixture.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Glide.h"
#include "Pointer.h"
#include "Present.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"
#include "WindowFit.h"

namespace {

using namespace appfixture;

bool frameDrew()
{
    const int before = framesPresented;
    frame();
    return framesPresented != before;
}

TEST_F(AppTest, AFrameDrawsOnlyWhenSomethingMayHaveChanged)
{
    EXPECT_TRUE(frameDrew()) << "the first frame";
    EXPECT_FALSE(frameDrew()) << "nothing happened";

    SDL_Event e{};
    e.type = SDL_USEREVENT;  // handled by nobody: the frame is as it was
    SDL_PushEvent(&e);
    EXPECT_FALSE(frameDrew());
    pushKey(SDLK_s);  // the sound off shows in the status bar
    EXPECT_TRUE(frameDrew());
    EXPECT_FALSE(frameDrew());

    game.state.piles[6] = {sol::Card{0, 13, true}};
    selected = 6;
    indexSelected = 0;
    dragging = true;
    EXPECT_TRUE(frameDrew());
    dragging = false;
    EXPECT_TRUE(frameDrew());

    // A new second on the clock.
    startTicks = SDL_GetTicks() - 1000;
    EXPECT_TRUE(frameDrew());
    startTicks = 0;
    EXPECT_TRUE(frameDrew());
    EXPECT_FALSE(frameDrew());
}

TEST_F(AppTest, TouchTruncatesToBoardUnitsAndTouchMiceAreIgnored)
{
    pushFinger(SDL_FINGERMOTION, 0.99999f, 0.99999f);
    frame();
    EXPECT_EQ(mx, 759);
    EXPECT_EQ(my, 649);
    pushFinger(SDL_FINGERMOTION, 1.0f, 0.5f);  // the very right edge
    frame();
    EXPECT_EQ(mx, 760);
    EXPECT_EQ(my, 325);

    pushMouseMotion(100, 200, 0, SDL_TOUCH_MOUSEID);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200, 1, SDL_TOUCH_MOUSEID);
    pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200, 1, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_EQ(mx, 760);
    EXPECT_EQ(downX, 0);

    pushMouseMotion(100, 200, 0);
    frame();
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(my, 200);
}

TEST_F(AppTest, RightClickSendsTheCardUnderThePointerToAFoundation)
{
    game.state = sol::State{};
    game.state.piles[0].push_back(sol::Card{1, 1, false});
    game.state.piles[1].push_back(sol::Card{0, 1, true});
    const sol::State before = game.state;

    // The stock never auto-moves, a press beside the piles finds nothing.
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, px(0) + 10, py(0, 0) + 10);
    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 740, 600);
    frame();
    EXPECT_EQ(game.state, before);
    EXPECT_EQ(startTicks, 0u);

    pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, px(1) + 10, py(1, 0) + 10);  // the waste
    frame();
    EXPECT_TRUE(game.state.piles[1].empty());
    EXPECT_EQ(game.state.piles[2].size(), 1u);
    EXPECT_NE(startTicks, 0u);
}

TEST_F(AppTest, WindowEventsRefitAndFocusLossCancelsTheDrag)
{
    SDL_SetWindowSize(window, 1000, 650);
    pushWindowEvent(SDL_WINDOWEVENT_RESIZED);
    frame();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, fittedWidth);
    EXPECT_EQ(h, fittedHeight);
    EXPECT_NEAR(static_cast<double>(w) / h, 760.0 / 650.0, 0.01);

    selected = 6;
    indexSelected = 3;
    dragging = true;
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_FALSE(dragging);
    EXPECT_EQ(selected, -1);
}

// Moves taken back one by one, each gliding behind the one before, as
// Backspace takes them back.
void queueGlidesBack(int moves)
{
    game.deal(99, maxRandomDeals);
    for (int k = 0; k < moves; ++k) {
        const sol::Game::Step step = game.solution[static_cast<size_t>(k)];
        if (step.source == sol::stock)
            game.draw();
        else
            game.move(step.source, step.index, step.destination);
    }
    for (int k = 0; k < moves; ++k) {
        const sol::State before = game.state;
        game.undo();
        glideFrom(before, SDL_GetTicks());
    }
}

// Any key, click or touch during the glides lands every card at once and
// then acts as it would have: here each one draws from the stock, once, but
// for the sound key, which moves no card.
TEST_F(AppTest, InputDuringGlidesLandsThemAllAndActsOnce)
{
    const struct {
        const char* what;
        void (*push)();
        bool draws;
    } inputs[] = {
        {"a key", [] { pushKey(SDLK_SPACE); }, true},
        {"a click", [] { pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 60, 110); }, true},
        {"a touch", [] { pushFinger(SDL_FINGERDOWN, 60.0f / W, 110.0f / H); }, true},
        {"the sound key", [] { pushKey(SDLK_s); }, false},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        queueGlidesBack(5);
        ASSERT_FALSE(glidesLanded());
        sol::Game expected = game;
        if (input.draws)
            expected.draw();
        input.push();
        frame();
        EXPECT_TRUE(glidesLanded());
        EXPECT_EQ(game.state, expected.state);
        EXPECT_EQ(game.history.size(), expected.history.size());
        pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 110);
        pushFinger(SDL_FINGERUP, 60.0f / W, 110.0f / H);
        frame();
        EXPECT_FALSE(frameDrew()) << "nothing moves any more";
    }
}

// The win animation waits for the winning card to land on its foundation.
TEST_F(AppTest, TheWinWaitsForItsLastCardToLand)
{
    game.state = sol::State{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= (f == 3 ? 12 : 13); ++r)
            game.state.piles[2 + f].push_back(sol::Card{f, r, true});
    game.state.piles[6] = {sol::Card{3, 13, true}};
    const sol::State before = game.state;
    ASSERT_TRUE(moveCard(6, 0, 5));
    glideFrom(before, SDL_GetTicks());
    ASSERT_TRUE(winAnimating);
    const Uint32 deadline = SDL_GetTicks() + 10000;
    while (!glidesLanded() && SDL_GetTicks() < deadline) {
        frame();
        if (!glidesLanded()) {
            EXPECT_EQ(winStep, 0u) << "a card left while the king was on its way";
        }
    }
    ASSERT_TRUE(glidesLanded());
    while (winStep == 0 && SDL_GetTicks() < deadline)
        frame();
    EXPECT_GT(winStep, 0u);
}

TEST_F(AppTest, QuitEndsTheMainLoop)
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    runMainLoop();
    EXPECT_FALSE(running);
}

}  // namespace
