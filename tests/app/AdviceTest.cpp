// The play help in the window: hint, finish, "still winnable?", back to the
// last winnable position and redo, through pushed keys and the frame loop,
// with the real analysis on its worker thread. Pixels are read back where
// the help draws.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Actions.h"
#include "Advice.h"
#include "AppFixture.h"
#include "Draw.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Graphics.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

using appfixture::rgba;
using sol::Verdict;

const Uint32 blue = rgba(hintBlue.r, hintBlue.g, hintBlue.b);
constexpr unsigned fixedSeed = 1714557677;

class Advice : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        game.drawCount = 1;
        seed = fixedSeed;
        reset(true);
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE)
    {
        appfixture::pushKey(k, mod);
        frame();
    }
    // Runs frames until the condition holds; false after 20 s without.
    static bool frameUntil(const std::function<bool()>& condition)
    {
        for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 20000;) {
            frame();
            if (condition())
                return true;
            SDL_Delay(2);
        }
        return false;
    }
    static sol::Analysis analysed()
    {
        sol::Game copy;
        copy.state = game.state;
        copy.drawCount = game.drawCount;
        return sol::analyse(copy);
    }
};

Uint32 pixel(int x, int y) { return appfixture::readPixels(frameBuffer, {x, y, 1, 1})[0]; }

// Two units into the hint's frame, left of the area it marks.
Uint32 hintFrameLeftOf(const SDL_Rect& r) { return pixel(r.x - 5, r.y + r.h / 2); }

TEST_F(Advice, HFramesTheFirstStepAndHAgainPlaysIt)
{
    const sol::Analysis expected = analysed();
    ASSERT_EQ(expected.verdict, Verdict::winnable);
    const sol::Game::Step step = expected.line.front();

    key(SDLK_h);
    ASSERT_TRUE(frameUntil([] { return shownHint().has_value(); }));
    EXPECT_EQ(*shownHint(), step);
    render();
    const int destinationTop = static_cast<int>(game.state.piles[step.destination].size()) - 1;
    if (step.source == sol::stock) {
        EXPECT_EQ(hintFrameLeftOf(visibleCard(sol::stock, destinationTop)), blue);
    } else {
        EXPECT_EQ(hintFrameLeftOf(visibleCard(step.source, step.index)), blue);
        EXPECT_EQ(hintFrameLeftOf(visibleCard(step.destination, destinationTop)), blue);
    }

    sol::Game played = game;
    if (step.source == sol::stock)
        played.draw();
    else
        ASSERT_TRUE(played.move(step.source, step.index, step.destination));
    key(SDLK_h);
    EXPECT_EQ(game.state, played.state) << "the second H plays the step";
    EXPECT_FALSE(shownHint().has_value());
    EXPECT_NE(startTicks, 0u) << "played as a click plays it: the clock runs";
}

TEST_F(Advice, EscapeAndAPressTakeTheHintAway)
{
    key(SDLK_h);
    ASSERT_TRUE(frameUntil([] { return shownHint().has_value(); }));
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shownHint().has_value());

    key(SDLK_h);
    ASSERT_TRUE(shownHint().has_value()) << "the answer is known: no second search";
    const sol::State before = game.state;
    appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 600);
    frame();
    EXPECT_FALSE(shownHint().has_value());
    EXPECT_EQ(game.state, before);
    render();
    const std::vector<Uint32> field = appfixture::readPixels(frameBuffer, {0, 30, W, 592});
    EXPECT_EQ(std::count(field.begin(), field.end(), blue), 0) << "no hint frame";
}

TEST_F(Advice, FPlaysTheGameToItsWinAndTheBannerFollows)
{
    key(SDLK_f);
    // The finisher keeps its own pace; ticks from here on step it at once.
    ASSERT_TRUE(frameUntil([] { return game.state.started; })) << "the first step is played";
    Uint32 now = SDL_GetTicks();
    for (int n = 0; n < 2000 && !game.won(); ++n)
        updateAdvice(now += 200);
    ASSERT_TRUE(game.won());
    EXPECT_TRUE(winAnimating) << "the normal win";
    EXPECT_NE(winTicks, 0u);
    for (int n = 0; n < 200 && winAnimating; ++n)
        advanceWinAnimation(winLastTick + 250);
    ASSERT_FALSE(winAnimating);
    render();
    EXPECT_EQ(pixel(titleStrip.x + 2, titleStrip.y + 2), rgba(0, 0, 128)) << "the won banner";
}

TEST_F(Advice, AKeyStopsTheFinisherWhereItIs)
{
    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.history.size() >= 2; }));
    key(SDLK_a);
    const sol::State stopped = game.state;
    const std::size_t steps = game.history.size();
    SDL_Delay(400);
    frame();
    EXPECT_EQ(game.state, stopped);
    EXPECT_EQ(game.history.size(), steps) << "nothing of the game is lost";
}

TEST_F(Advice, LShowsTheVerdictInTheStatusBarAndHidesItAgain)
{
    const SDL_Rect room = statusRoom(textWidth("1 Karte", false));
    const auto inked = [&] {
        render();
        const std::vector<Uint32> pixels =
            appfixture::readPixels(frameBuffer, {room.x, room.y + 4, room.w, room.h - 8});
        return std::count_if(pixels.begin(), pixels.end(),
                             [](Uint32 p) { return p != rgba(192, 192, 192); });
    };
    EXPECT_EQ(inked(), 0);
    key(SDLK_l);
    ASSERT_TRUE(frameUntil([] { return adviceText() == watchWinnableText; }));
    EXPECT_GT(inked(), 20);
    key(SDLK_l);
    EXPECT_EQ(adviceText(), "");
    EXPECT_EQ(inked(), 0);
}

std::vector<sol::Game::Step> legalActions(const sol::Game& g)
{
    std::vector<sol::Game::Step> actions;
    for (int p = sol::waste; p <= sol::lastPile; ++p)
        for (int i = 0; i < static_cast<int>(g.state.piles[p].size()); ++i)
            for (int d = sol::firstFoundation; d <= sol::lastPile; ++d)
                if (!sol::isFoundation(p) && g.canMove(p, i, d))
                    actions.push_back({p, i, d});
    if (!g.state.piles[sol::stock].empty() || !g.state.piles[sol::waste].empty())
        actions.push_back({});  // a draw
    return actions;
}

sol::Verdict verdictAfter(sol::Game::Step action)
{
    sol::Game copy;
    copy.state = game.state;
    copy.drawCount = game.drawCount;
    if (action.source == sol::stock)
        copy.draw();
    else
        copy.move(action.source, action.index, action.destination);
    return sol::analyse(copy).verdict;
}

void play(sol::Game::Step action)
{
    if (action.source == sol::stock)
        drawFromStock();
    else
        moveCard(action.source, action.index, action.destination);
}

// Plays on from the deal through the window's own operations: into a lost
// position as soon as an action leads to one, at random until then.
bool playIntoALostPosition()
{
    std::mt19937 random(5);
    for (int n = 0; n < 300; ++n) {
        const std::vector<sol::Game::Step> actions = legalActions(game);
        for (const sol::Game::Step& action : actions) {
            if (verdictAfter(action) == Verdict::lost) {
                play(action);
                return true;
            }
        }
        play(actions[random() % actions.size()]);
    }
    return false;
}

TEST_F(Advice, ALostGameSaysSoAndBackspaceReturnsToTheLastWinnablePosition)
{
    game.drawCount = 3;  // its deal of the fixed seed is lost within a few dozen actions
    reset(true);
    key(SDLK_BACKSPACE);
    ASSERT_TRUE(frameUntil([] { return !adviceText().empty(); }));
    EXPECT_EQ(adviceText(), stillWinnableText);
    EXPECT_TRUE(game.history.empty()) << "nothing to take back";

    ASSERT_TRUE(playIntoALostPosition());
    frame();
    // The fewest undos that reach a winnable position.
    int expected = 1;
    for (auto at = game.history.rbegin(); at != game.history.rend(); ++at, ++expected) {
        sol::Game copy;
        copy.state = *at;
        copy.drawCount = game.drawCount;
        if (sol::analyse(copy).verdict == Verdict::winnable)
            break;
    }
    const sol::State target = game.history[game.history.size() - expected];

    key(SDLK_h);
    ASSERT_TRUE(frameUntil([] { return !adviceText().empty(); }));
    EXPECT_EQ(adviceText(), lostText);
    EXPECT_FALSE(shownHint().has_value());
    key(SDLK_f);
    frame();
    EXPECT_EQ(adviceText(), lostText) << "the finisher will not play a lost game";

    key(SDLK_BACKSPACE);
    ASSERT_TRUE(frameUntil([] { return adviceText() != lostText && !adviceText().empty(); }));
    EXPECT_EQ(adviceText(), backAgainText(expected));
    EXPECT_EQ(game.state, target);
    key(SDLK_h);
    EXPECT_TRUE(frameUntil([] { return shownHint().has_value(); })) << "winnable again";
}

TEST_F(Advice, CtrlYRedoesWhatCtrlZTookBack)
{
    const sol::State dealt = game.state;
    key(SDLK_SPACE);
    key(SDLK_SPACE);
    const sol::State twice = game.state;
    key(SDLK_z, KMOD_LCTRL);
    key(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(game.state, dealt);
    EXPECT_EQ(startTicks, 0u);
    key(SDLK_y, KMOD_LCTRL);
    EXPECT_NE(startTicks, 0u) << "the clock runs again";
    key(SDLK_y, KMOD_RCTRL);
    EXPECT_EQ(game.state, twice);
    key(SDLK_y, KMOD_LCTRL);
    EXPECT_EQ(game.state, twice) << "nothing more to redo";
    key(SDLK_y);
    EXPECT_EQ(game.state, twice) << "Y alone does nothing";

    key(SDLK_z, KMOD_LCTRL);
    key(SDLK_SPACE);  // a new action forgets what could be redone
    const sol::State drawn = game.state;
    key(SDLK_y, KMOD_LCTRL);
    EXPECT_EQ(game.state, drawn);
}

TEST(AdviceText, TheLongestMessageFitsBesideTheLongestLabel)
{
    ASSERT_EQ(TTF_Init(), 0);
    const std::string longest[] = {lostText, backAgainText(999), noHintText, watchLostText};
    // From the smallest board the window keeps its labels apart at up.
    for (int width = 304; width <= 2600; width += 3) {
        const BufferLayout layout = bufferLayoutFor(width, 4 * width);
        TTF_Font* small = openEmbeddedFont(layout.smallPoints);
        ASSERT_NE(small, nullptr);
        const float scale = static_cast<float>(layout.width) / W;
        const auto extent = [&](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(small, s.c_str(), &w, &h);
            return textExtent(w, scale);
        };
        const SDL_Rect room = statusRoom(extent("3 Karten   Ton aus"));
        for (const std::string& s : longest)
            EXPECT_LE(extent(s), room.w) << s << " at a width of " << width;
        TTF_CloseFont(small);
    }
    TTF_Quit();
}

TEST(AdviceWorker, ASearchStillRunningEndsWithTheShutdown)
{
    ASSERT_TRUE(appfixture::start());
    // A shuffled deck that no deal filtered: searches on it take long.
    std::mt19937 random(11);
    sol::Pile deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            deck.push_back({suit, rank, false});
    std::shuffle(deck.begin(), deck.end(), random);
    game = sol::Game{};
    game.drawCount = 3;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r <= c; ++r) {
            game.state.piles[6 + c].push_back(deck.back());
            game.state.piles[6 + c].back().up = r == c;
            deck.pop_back();
        }
    game.state.piles[0] = deck;
    appfixture::pushKey(SDLK_l);
    frame();
    frame();
    appfixture::stop();  // cancels and joins the search; a hang fails the test's timeout
    SUCCEED();
}

}  // namespace
