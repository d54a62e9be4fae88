// A new deal by accident taken back: undo right after a deal, before
// anything is played in it, brings back the game it replaced, through keys,
// the game menu and the menu bar, as the window delivers them.
#include <gtest/gtest.h>

#include <functional>

#include "Actions.h"
#include "Advice.h"
#include "AppFixture.h"
#include "Focus.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Glide.h"
#include "Graphics.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

using appfixture::rgba;

void key(SDL_Keycode k, Uint16 mod = KMOD_NONE)
{
    appfixture::pushKey(k, mod);
    frame();
}

void click(int x, int y)
{
    appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
    appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
    frame();
}

// Entry `row` of the game menu, opened by "Spiel".
void menuEntry(int row)
{
    click(30, 15);
    ASSERT_TRUE(menu);
    click(100, gameMenuRowsTop + gameMenuPitch * row + gameMenuPitch / 2);
}

constexpr int neuesSpiel = 0, erneutGeben = 1, karten = 2, rueckgaengig = 3;

void ctrlZ() { key(SDLK_z, KMOD_LCTRL); }

// Everything a game brought back must have as it was.
struct Played {
    sol::Game game;
    unsigned seed;
    Uint32 elapsed;  // ms on its clock
};

Played now() { return {game, seed, startTicks == 0 ? 0 : SDL_GetTicks() - startTicks}; }

void expectBack(const Played& p)
{
    EXPECT_EQ(game.state, p.game.state);
    EXPECT_EQ(game.history, p.game.history);
    EXPECT_EQ(game.undone, p.game.undone);
    EXPECT_EQ(game.drawCount, p.game.drawCount);
    EXPECT_EQ(game.solution, p.game.solution);
    EXPECT_EQ(seed, p.seed);
}

class DealBack : public AppTest {
protected:
    // A game with a history and something to redo, its clock at 7.5 s.
    void SetUp() override
    {
        AppTest::SetUp();
        reset(false);
        key(SDLK_SPACE);
        key(SDLK_SPACE);
        key(SDLK_SPACE);
        ctrlZ();
        ASSERT_EQ(game.history.size(), 2u);
        ASSERT_EQ(game.undone.size(), 1u);
        startTicks = SDL_GetTicks() - 7500;
    }
};

TEST_F(DealBack, EveryWayOfDealingCanBeTakenBackByEveryWayOfUndoing)
{
    const struct {
        const char* what;
        std::function<void()> deal, takeBack;
    } cases[] = {
        {"F2, Ctrl+Z", [] { key(SDLK_F2); }, ctrlZ},
        {"F3, Ctrl+Z", [] { key(SDLK_F3); }, ctrlZ},
        {"D, Ctrl+Z", [] { key(SDLK_d); }, ctrlZ},
        {"Neues Spiel, Rueckgaengig", [] { menuEntry(neuesSpiel); },
         [] { menuEntry(rueckgaengig); }},
        {"Erneut geben, Zurueck", [] { menuEntry(erneutGeben); }, [] { click(100, 15); }},
        {"1 / 3 Karten, Ctrl+Z", [] { menuEntry(karten); }, ctrlZ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Played before = now();
        c.deal();
        ASSERT_NE(game.state, before.game.state);
        ASSERT_TRUE(game.history.empty());
        c.takeBack();
        expectBack(before);
        EXPECT_NEAR(static_cast<double>(SDL_GetTicks() - startTicks), before.elapsed, 200.0);
        EXPECT_EQ(adviceText(), previousGameText);
        EXPECT_FALSE(menu);

        ctrlZ();  // an undo of its own now
        EXPECT_EQ(game.history.size(), before.game.history.size() - 1);
        key(SDLK_y, KMOD_LCTRL);
        expectBack(before);
    }
}

TEST_F(DealBack, TheClockGoesOnFromWhereItStood)
{
    key(SDLK_F2);
    SDL_Delay(1200);  // the player looks at the new deal
    EXPECT_EQ(clockSeconds(startTicks, winTicks, SDL_GetTicks()), 0u);
    ctrlZ();
    EXPECT_EQ(clockSeconds(startTicks, winTicks, SDL_GetTicks()), 7u);

    // A clock that had not started stays at 0.
    key(SDLK_F2);
    key(SDLK_SPACE);
    ctrlZ();
    ASSERT_EQ(startTicks, 0u);
    key(SDLK_F2);
    SDL_Delay(20);
    ctrlZ();
    EXPECT_EQ(startTicks, 0u);
}

TEST_F(DealBack, DealsAgainBringBackTheGameThePlayerWasPlaying)
{
    const Played before = now();
    key(SDLK_F2);
    key(SDLK_F2);
    key(SDLK_d);
    key(SDLK_F3);
    ctrlZ();
    expectBack(before);
    EXPECT_EQ(game.drawCount, 1);
    ctrlZ();  // no deal to take back any more: the game's own undo
    EXPECT_EQ(game.history.size(), 1u);
}

TEST_F(DealBack, TheFirstChangeOfTheNewDealForgetsIt)
{
    // Looking, selecting and the panels play nothing.
    key(SDLK_F2);
    key(SDLK_F1);
    key(SDLK_F1);
    key(SDLK_l);
    key(SDLK_l);
    key(SDLK_RIGHT);
    click(visibleCard(12, 6).x + 40, visibleCard(12, 6).y + 40);
    ASSERT_EQ(selected, 12);
    const Played played = now();
    ctrlZ();
    EXPECT_EQ(seed, played.seed - 1);

    // A draw plays; Ctrl+Z then takes the draw back, and nothing more.
    key(SDLK_F2);
    const sol::State dealt = game.state;
    const unsigned dealtSeed = seed;
    key(SDLK_SPACE);
    ctrlZ();
    EXPECT_EQ(game.state, dealt);
    ctrlZ();
    EXPECT_EQ(game.state, dealt);
    EXPECT_EQ(seed, dealtSeed);
    EXPECT_EQ(startTicks, 0u);
    EXPECT_NE(adviceText(), previousGameText);
}

TEST_F(DealBack, AWonGameComesBackWonWithItsBanner)
{
    game = sol::Game{};
    for (int f = 0; f < 4; ++f)
        for (int r = 1; r <= 13; ++r)
            game.state.piles[2 + f].push_back({f, r, true});
    game.state.started = true;
    startTicks = SDL_GetTicks() - 5200;
    changed();
    ASSERT_TRUE(winAnimating);
    const Uint32 wonAfter = winTicks - startTicks;

    click(400, 400);  // a click on the won board deals
    ASSERT_FALSE(game.won());
    ctrlZ();
    EXPECT_TRUE(game.won());
    EXPECT_EQ(clockSeconds(startTicks, winTicks, SDL_GetTicks()), 5u);
    EXPECT_EQ(winTicks - startTicks, wonAfter) << "to the millisecond";
    EXPECT_NE(winTicks, 0u);
    EXPECT_FALSE(winAnimating) << "the animation ended with the deal, as Escape ends it";
    EXPECT_TRUE(flyingCards.empty());
    render();
    EXPECT_EQ(appfixture::readPixels(frameBuffer, {titleStrip.x + 5, titleStrip.y + 5, 1, 1})[0],
              rgba(0, 0, 128))
        << "the won banner";
    key(SDLK_F2);
    ctrlZ();
    EXPECT_TRUE(game.won()) << "and once more";
}

TEST_F(DealBack, TheFocusComesBackWhereThePlayerLeftIt)
{
    key(SDLK_RIGHT);  // shows it on the stock
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    ASSERT_EQ(focusPile, 11);
    key(SDLK_UP);
    const int card = focusedCard();

    key(SDLK_F2);
    key(SDLK_RIGHT);
    EXPECT_EQ(focusPile, sol::waste) << "a new deal starts on the stock";
    key(SDLK_F2);
    key(SDLK_RIGHT);
    ctrlZ();
    EXPECT_EQ(focusPile, 11);
    EXPECT_EQ(focusedCard(), card);

    key(SDLK_F2);  // the focus not used in the new deal
    ctrlZ();
    EXPECT_EQ(focusPile, 11);
}

// The hint and what was asked belong to the position they were shown for;
// cards gliding when the deal came have landed.
TEST_F(DealBack, TheHintGoesAndGlidingCardsLand)
{
    reset(false);
    const auto hintShows = [] { return shownHint().has_value(); };
    const auto waitFor = [](const std::function<bool()>& condition) {
        for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 60000; SDL_Delay(2)) {
            frame();
            if (condition())
                return true;
        }
        return false;
    };
    key(SDLK_h);
    ASSERT_TRUE(waitFor(hintShows));
    key(SDLK_h);  // played: its cards glide
    ASSERT_FALSE(glidesLanded());
    const Played played = now();

    key(SDLK_F2);
    key(SDLK_h);  // asked in the new deal: nothing played
    ctrlZ();
    expectBack(played);
    EXPECT_TRUE(glidesLanded());
    EXPECT_EQ(glidePicture(), nullptr);
    frame();
    EXPECT_FALSE(hintShows());
    EXPECT_EQ(adviceText(), previousGameText);

    key(SDLK_h);  // asked again, for the game that came back
    EXPECT_TRUE(waitFor(hintShows));
}

}  // namespace
