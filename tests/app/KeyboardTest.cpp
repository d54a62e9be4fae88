// Keyboard commands through pushed key events and frame(), as the window
// delivers them.
#include <gtest/gtest.h>

#include "Actions.h"
#include "AppFixture.h"
#include "CardAudio.h"
#include "FrameLoop.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

using appfixture::pushKey;

// Runs keyboard commands end to end: a press queues an SDL key event and runs one frame, after
// which the tests read the global game, seed, selection and flags directly. Set-up deals a real
// game on top of the base fixture, so expectations are relative to a state, seed or count copied
// before the key, not to fixed cards.
class Keyboard : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        reset(false);
    }
    void press(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false)
    {
        pushKey(key, mod, repeat);
        frame();
    }
    static size_t stock() { return game.state.piles[0].size(); }
};

TEST_F(Keyboard, F2DealsTheNextSeedAndF3TheSameDealAgain)
{
    const unsigned first = seed;
    const sol::State dealt = game.state;
    press(SDLK_F2);
    EXPECT_EQ(seed, first + 1);
    const sol::State next = game.state;
    EXPECT_NE(next, dealt);

    // The draw takes the state away from the deal; without it the comparison after F3 would hold
    // even if F3 did nothing.
    press(SDLK_SPACE);
    ASSERT_NE(game.state, next);
    press(SDLK_F3);
    EXPECT_EQ(seed, first + 1);
    EXPECT_EQ(game.state, next);
    EXPECT_TRUE(game.history.empty());
}

TEST_F(Keyboard, DTogglesTheDrawCountAndDealsTheNextSeed)
{
    ASSERT_EQ(game.drawCount, 1);
    const unsigned first = seed;
    press(SDLK_d);
    EXPECT_EQ(game.drawCount, 3);
    EXPECT_EQ(seed, first + 1);
    press(SDLK_SPACE);
    EXPECT_EQ(game.state.piles[1].size(), 3u);
    // The second toggle deals again as well, so the seed is now two past the first and the three
    // drawn cards are gone from the waste.
    press(SDLK_d);
    EXPECT_EQ(game.drawCount, 1);
    EXPECT_EQ(seed, first + 2);
    EXPECT_TRUE(game.state.piles[1].empty());
}

TEST_F(Keyboard, SpaceDrawsAlsoOnEveryRepeat)
{
    const size_t before = stock();
    // Both draws must come from the stock, and the unsigned before - 2 must not wrap.
    ASSERT_GT(before, 2u);
    selected = 6;
    press(SDLK_SPACE);
    EXPECT_EQ(stock(), before - 1);
    EXPECT_EQ(selected, -1);
    press(SDLK_SPACE, KMOD_NONE, true);
    EXPECT_EQ(stock(), before - 2);
}

TEST_F(Keyboard, OnlyCtrlZUndoesAndOtherModifiersDoNotMatter)
{
    const sol::State dealt = game.state;
    press(SDLK_z, KMOD_LCTRL);  // right after the deal: nothing to undo
    EXPECT_EQ(game.state, dealt);
    EXPECT_EQ(startTicks, 0u);

    press(SDLK_SPACE);
    press(SDLK_SPACE);
    const sol::State twoDraws = game.state;
    press(SDLK_z);  // Z alone does nothing
    EXPECT_EQ(game.state, twoDraws);
    // The right Ctrl counts like the left, and Shift held with it changes nothing. One of the two
    // draws is taken back, leaving the stock one card short of the deal.
    press(SDLK_z, KMOD_RCTRL | KMOD_LSHIFT);
    EXPECT_EQ(game.state.piles[0].size(), dealt.piles[0].size() - 1);
    press(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(game.state, dealt);
    EXPECT_EQ(startTicks, 0u);
}

TEST_F(Keyboard, HelpSoundAndFullscreenToggle)
{
    press(SDLK_F1);
    EXPECT_TRUE(help);
    press(SDLK_F2);  // a new deal leaves the help shown
    EXPECT_TRUE(help);
    press(SDLK_F1);
    EXPECT_FALSE(help);

    press(SDLK_s);
    EXPECT_FALSE(cardAudio.enabled);
    press(SDLK_s, KMOD_LCTRL);
    EXPECT_TRUE(cardAudio.enabled);

    press(SDLK_F11);
    // The desktop fullscreen flag spans more than one bit, so the masked value is compared with
    // zero: any bit set here, none left after the second F11.
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    press(SDLK_F11);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(Keyboard, EscapeClosesEverythingButLeavesTheWin)
{
    selected = 6;
    indexSelected = 4;
    dragging = true;
    help = true;
    menu = true;
    flyingCards.push_back(FlyingCard{});
    winAnimating = true;
    const sol::State before = game.state;
    press(SDLK_ESCAPE);
    EXPECT_EQ(selected, -1);
    EXPECT_FALSE(dragging);
    EXPECT_FALSE(help);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(winAnimating);
    EXPECT_TRUE(flyingCards.empty());
    EXPECT_EQ(game.state, before);
}

TEST_F(Keyboard, KeyReleasesAndOtherKeysDoNothing)
{
    const sol::State dealt = game.state;
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window);
    // Pressing Space would draw a card, so an unchanged state shows that its release is ignored.
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    frame();
    press(SDLK_q);  // A puts the focused card up: it first shows the focus
    // With the focus still hidden, Enter only shows it; a further Enter on the stock would draw.
    press(SDLK_RETURN);
    EXPECT_EQ(game.state, dealt);
    EXPECT_FALSE(help);
    EXPECT_TRUE(running);
}

}  // namespace
