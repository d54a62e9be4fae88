// The play help in the window: hint, finish, "still winnable?", back to the
// last winnable position and redo, through pushed keys and the frame loop,
// with the real analysis on its worker thread (or, where a search must last,
// one that waits to be cancelled). Pixels are read back where the help draws.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Actions.h"
#include "Advice.h"
#include "AnalysisWorker.h"
#include "AppFixture.h"
#include "Draw.h"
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
using sol::Verdict;

const Uint32 blue = rgba(hintBlue.r, hintBlue.g, hintBlue.b);
const Uint32 orange = rgba(hintOrange.r, hintOrange.g, hintOrange.b);
const Uint32 magenta = rgba(focusMagenta.r, focusMagenta.g, focusMagenta.b);
const Uint32 red = rgba(warningRed.r, warningRed.g, warningRed.b);
constexpr unsigned fixedSeed = 1714557677;

// The searches the worker ran, counted on their way to the real analysis,
// and of them those that wanted the preferred line.
std::atomic<int> analyses{0};
std::atomic<int> lineAnalyses{0};
sol::Analysis countedAnalyse(const sol::Game& g, const sol::Budget& budget)
{
    ++analyses;
    lineAnalyses += budget.preferredLine ? 1 : 0;
    return sol::analyse(g, budget);
}

// Runs frames until the condition holds; false after 60 s without.
bool frameUntil(const std::function<bool()>& condition)
{
    for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 60000;) {
        frame();
        if (condition())
            return true;
        SDL_Delay(2);
    }
    return false;
}

bool hintShows() { return shownHint().has_value(); }

sol::Analysis analysed()
{
    sol::Game copy;
    copy.state = game.state;
    copy.drawCount = game.drawCount;
    return sol::analyse(copy);
}

class Advice : public AppTest {
protected:
    void SetUp() override
    {
        useAnalysisFunction(countedAnalyse);
        AppTest::SetUp();
        game.drawCount = 1;
        seed = fixedSeed;
        reset(true);
    }
    void TearDown() override
    {
        AppTest::TearDown();  // stops the worker
        useAnalysisFunction(sol::analyse);
    }
    void key(SDL_Keycode k, Uint16 mod = KMOD_NONE)
    {
        appfixture::pushKey(k, mod);
        frame();
    }
    void press(int x, int y)
    {
        appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
        appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
        frame();
    }
    // The finisher steps when the last step's cards have landed; ticks
    // from here on land them at once.
    static void finishAtOnce()
    {
        Uint32 now = SDL_GetTicks();
        for (int n = 0; n < 2000 && finisherPlaying(); ++n) {
            advanceGlides(now += longestGlide);
            updateAdvice(now);
        }
    }
};

Uint32 pixel(int x, int y) { return appfixture::readPixels(frameBuffer, {x, y, 1, 1})[0]; }

// Two units into the hint's frame, left of the area it marks.
Uint32 hintFrameLeftOf(const SDL_Rect& r) { return pixel(r.x - 5, r.y + r.h / 2); }

int countIn(const SDL_Rect& r, Uint32 colour)
{
    const std::vector<Uint32> pixels = appfixture::readPixels(frameBuffer, r);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

int topIndex(int p) { return static_cast<int>(game.state.piles[p].size()) - 1; }

TEST_F(Advice, HFramesTheCardsThatMoveInBlueAndWhereTheyGoInOrange)
{
    const sol::Analysis expected = analysed();
    ASSERT_EQ(expected.verdict, Verdict::winnable);
    const sol::Game::Step step = expected.line.front();

    key(SDLK_h);
    ASSERT_TRUE(frameUntil(hintShows));
    EXPECT_EQ(*shownHint(), step);
    render();
    if (step.source == sol::stock) {
        EXPECT_EQ(hintFrameLeftOf(visibleCard(sol::stock, topIndex(sol::stock))), blue);
        EXPECT_EQ(hintFrameLeftOf(visibleCard(sol::waste, -1)), orange) << "onto the waste";
    } else {
        // The whole run: its first card and the top card of its pile.
        EXPECT_EQ(hintFrameLeftOf(visibleCard(step.source, step.index)), blue);
        EXPECT_EQ(hintFrameLeftOf(visibleCard(step.source, topIndex(step.source))), blue);
        EXPECT_EQ(hintFrameLeftOf(visibleCard(step.destination, topIndex(step.destination))),
                  orange);
    }

    sol::Game played = game;
    if (step.source == sol::stock)
        played.draw();
    else
        ASSERT_TRUE(played.move(step.source, step.index, step.destination));
    key(SDLK_h);
    EXPECT_EQ(game.state, played.state) << "the second H plays the step";
    EXPECT_FALSE(glidesLanded()) << "and its cards glide to their place";
    EXPECT_FALSE(hintShows());
    EXPECT_NE(startTicks, 0u) << "played as a click plays it: the clock runs";
}

// Spades still to go up from the two, every other suit on its foundation;
// no move between columns, none onto an empty one. `twoAt` holds the 2S
// and the KS: the waste (the stock empty: only a turnover goes on), the
// stock (a draw) or a column's top (the two goes up).
enum class TwoAt { waste, stock, column };
void buildSpadesToGo(TwoAt twoAt)
{
    game = sol::Game{};
    auto& piles = game.state.piles;
    const auto spade = [](int rank) { return sol::Card{0, rank, true}; };
    piles[2] = {spade(1)};
    for (int f = 3; f <= 5; ++f)
        for (int r = 1; r <= 13; ++r)
            piles[f].push_back({f - 2, r, true});
    piles[6] = {spade(12), spade(3)};
    piles[7] = {spade(11), spade(4)};
    piles[8] = {spade(10), spade(5)};
    piles[9] = {spade(6)};
    piles[10] = {spade(7)};
    piles[11] = {spade(8)};
    piles[12] = {spade(9)};
    if (twoAt == TwoAt::waste)
        piles[1] = {spade(2), spade(13)};
    if (twoAt == TwoAt::stock)
        piles[0] = {{0, 13, false}, {0, 2, false}};
    if (twoAt == TwoAt::column)
        piles[12] = {spade(13), spade(9), spade(2)};
}

SDL_Point at(SDL_FPoint p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

// The hint's arrow starts on the cards that move with a blue disc and ends
// with its orange head where they go; the turnover's arrow arches over the
// gap between waste and stock instead of crossing it.
TEST_F(Advice, TheHintsArrowPointsFromTheCardsToWhereTheyGo)
{
    const struct {
        const char* what;
        TwoAt twoAt;
        bool turnover;
    } cases[] = {
        {"the waste turned over", TwoAt::waste, true},
        {"a draw", TwoAt::stock, false},
        {"a card up", TwoAt::column, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        buildSpadesToGo(c.twoAt);
        frame();
        render();
        const int before = countIn(field, orange);
        key(SDLK_h);
        ASSERT_TRUE(frameUntil(hintShows));
        render();
        const sol::Game::Step step = *shownHint();
        EXPECT_EQ(step.source, c.twoAt == TwoAt::column ? 12 : sol::stock);
        const HintAreas areas = hintAreas(step);
        const std::vector<SDL_FPoint> path = hintArrow(areas.start, areas.to, c.turnover);
        const SDL_FPoint tail = path.front(), tip = path.back();
        const SDL_FPoint last = path[path.size() - 2];
        const float length = std::hypot(tip.x - last.x, tip.y - last.y);
        const float back = std::min(8.0f, length / 2.0f);  // into the head
        const SDL_Point head = at(
            {tip.x - (tip.x - last.x) / length * back, tip.y - (tip.y - last.y) / length * back});
        EXPECT_EQ(pixel(at(tail).x, at(tail).y), blue) << "the disc it starts from";
        EXPECT_EQ(pixel(head.x, head.y), orange) << "its head";
        // Half-way along a straight line between the two ends.
        const SDL_Point middle{static_cast<int>((tail.x + tip.x) / 2),
                               static_cast<int>((tail.y + tip.y) / 2)};
        EXPECT_EQ(pixel(middle.x, middle.y) == orange, !c.turnover);
        if (c.turnover) {
            const SDL_FPoint top = path[path.size() / 2];
            EXPECT_LT(top.y, tail.y - 30.0f) << "it arches up";
            EXPECT_EQ(pixel(at(top).x, at(top).y), orange);
        }
        EXPECT_GT(countIn(field, orange), before + 300) << "frame and arrow";
        key(SDLK_ESCAPE);
    }
}

TEST_F(Advice, EscapeAndAPressTakeTheHintAway)
{
    key(SDLK_h);
    ASSERT_TRUE(frameUntil(hintShows));
    key(SDLK_ESCAPE);
    EXPECT_FALSE(hintShows());

    key(SDLK_h);
    ASSERT_TRUE(hintShows()) << "the answer is known: no second search";
    const sol::State before = game.state;
    appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 600);
    frame();
    EXPECT_FALSE(hintShows());
    EXPECT_EQ(game.state, before);
    render();
    EXPECT_EQ(countIn(field, blue) + countIn(field, orange), 0) << "no hint frame";
}

// The menu's "Tipp" acts as H does: once it shows the hint, and again it
// plays it; the press that opens the menu leaves the hint where it is.
TEST_F(Advice, TippFromTheGameMenuShowsTheHintAndASecondTippPlaysIt)
{
    const auto tipp = [&] {
        press(spielButtonRight / 2, menuBarBottom / 2);
        ASSERT_TRUE(menu);
        press(gameMenu.x + gameMenu.w / 2, gameMenuRowsTop + gameMenuPitch * 5 + 15);
        EXPECT_FALSE(menu);
    };
    tipp();
    ASSERT_TRUE(frameUntil(hintShows));
    const sol::Game::Step step = *shownHint();
    const sol::State before = game.state;
    tipp();
    ASSERT_TRUE(frameUntil([&] { return !(game.state == before); }))
        << "the second Tipp did not play the hint";
    sol::Game expected;
    expected.state = before;
    expected.drawCount = game.drawCount;
    if (step.source == sol::stock)
        expected.draw();
    else
        expected.move(step.source, step.index, step.destination);
    EXPECT_EQ(game.state.piles, expected.state.piles);
}

TEST_F(Advice, EveryChangeOfTheTableTakesTheHintAway)
{
    const struct {
        const char* what;
        std::function<void()> before;  // what the change needs
        std::function<void()> change;
    } cases[] = {
        {"a draw", [] {}, [] { drawFromStock(); }},
        {"an undo", [] { drawFromStock(); }, [] { undo(); }},
        {"a redo",
         [] {
             drawFromStock();
             undo();
         },
         [] { redo(); }},
        {"a new deal", [] {}, [] { reset(false); }},
        {"the same deal again", [] {}, [] { reset(true); }},
        {"the finisher's step", [] {}, [] { finishCommand(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seed = fixedSeed;
        reset(true);
        c.before();
        key(SDLK_h);
        ASSERT_TRUE(frameUntil(hintShows));
        const sol::State shownFor = game.state;
        c.change();
        frame();
        EXPECT_FALSE(hintShows());
        if (finisherPlaying())
            key(SDLK_a);
        if (game.state == shownFor)
            continue;  // the same position again (the deal, dealt again) may keep it
        render();
        EXPECT_EQ(countIn(field, blue) + countIn(field, orange), 0) << "no hint frame";
        // The next H shows a hint for the position on the table.
        key(SDLK_h);
        ASSERT_TRUE(frameUntil(hintShows));
        const sol::Game::Step step = *shownHint();
        EXPECT_TRUE(step.source == sol::stock ||
                    game.canMove(step.source, step.index, step.destination));
    }
}

// Hint pairs (H shows, H plays) from wherever the game stands to its win;
// false when a pair did not change the table.
bool hintPairsWin(int& pairs)
{
    for (pairs = 0; pairs < 600 && !game.won(); ++pairs) {
        appfixture::pushKey(SDLK_h);
        if (!frameUntil(hintShows))
            return false;
        const sol::State before = game.state;
        appfixture::pushKey(SDLK_h);
        frame();
        if (game.state == before)
            return false;
    }
    return game.won();
}

// The first deal from the fixed seed on whose first hint is a draw: a step
// that stays legal while the finisher plays on.
void dealWithADrawFirst(int drawCount)
{
    game.drawCount = drawCount;
    for (seed = fixedSeed;; ++seed) {
        reset(true);
        if (analysed().line.front().source == sol::stock)
            return;
    }
}

TEST_F(Advice, AfterAStoppedFinisherTheHintsStillWinTheGame)
{
    for (const int drawCount : {1, 3}) {
        SCOPED_TRACE(testing::Message() << drawCount << "-card draw");
        dealWithADrawFirst(drawCount);
        key(SDLK_h);
        ASSERT_TRUE(frameUntil(hintShows));
        key(SDLK_f);
        ASSERT_TRUE(frameUntil([] { return game.history.size() >= 5; }));
        key(SDLK_a);  // any key stops it
        ASSERT_FALSE(finisherPlaying());
        EXPECT_FALSE(hintShows()) << "the hint of before F went with the first step";
        int pairs = 0;
        EXPECT_TRUE(hintPairsWin(pairs)) << "stuck after " << pairs << " pairs";
    }
}

TEST_F(Advice, FPlaysTheGameToItsWinAndTheBannerFollows)
{
    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.state.started; })) << "the first step is played";
    finishAtOnce();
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

// The finisher's steps glide one after another; a key among them lands
// the cards of the step in flight and stops the finisher: every step it
// played stays played, none is played twice or after the key.
TEST_F(Advice, AKeyAmongTheFinishersGlidesLosesNoStep)
{
    const sol::Analysis line = analysed();
    ASSERT_EQ(line.verdict, Verdict::winnable);
    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.history.size() >= 3 && !glidesLanded(); }));
    key(SDLK_a);
    EXPECT_TRUE(glidesLanded()) << "the cards in flight have landed";
    const std::size_t played = game.history.size();
    sol::Game replay;
    replay.state = game.history.front();
    replay.drawCount = game.drawCount;
    for (std::size_t n = 0; n < played; ++n) {
        const sol::Game::Step& step = line.line[n];
        if (step.source == sol::stock)
            replay.draw();
        else
            ASSERT_TRUE(replay.move(step.source, step.index, step.destination));
    }
    EXPECT_EQ(game.state, replay.state) << "the first steps of the line, each once";
    const Uint32 later = SDL_GetTicks() + 2 * longestGlide;
    while (SDL_GetTicks() < later)
        frame();
    EXPECT_EQ(game.history.size(), played) << "nothing played after the key";
    EXPECT_TRUE(glidesLanded());
}

// Drawn anew: the pixels of the free part of the status bar that are not
// its grey, where the play help's texts stand.
long statusInk()
{
    const SDL_Rect room = statusRoom(textWidth("1 Karte", false));
    render();
    const std::vector<Uint32> pixels =
        appfixture::readPixels(frameBuffer, {room.x, room.y + 4, room.w, room.h - 8});
    return std::count_if(pixels.begin(), pixels.end(),
                         [](Uint32 p) { return p != rgba(192, 192, 192); });
}

TEST_F(Advice, LShowsTheVerdictInTheStatusBarAndHidesItAgain)
{
    EXPECT_EQ(statusInk(), 0);
    key(SDLK_l);
    ASSERT_TRUE(frameUntil([] { return adviceText() == watchWinnableText; }));
    EXPECT_GT(statusInk(), 20);
    EXPECT_FALSE(adviceWarns()) << "lösbar is no warning";
    key(SDLK_l);
    EXPECT_EQ(adviceText(), "");
    EXPECT_EQ(statusInk(), 0);
}

// L wants the verdict alone; H, on the same position, asks again for the
// line a person would play, and shows its first step.
TEST_F(Advice, LAsksForTheVerdictOnlyAndHForTheLine)
{
    analyses = 0;
    lineAnalyses = 0;
    key(SDLK_l);
    ASSERT_TRUE(frameUntil([] { return adviceText() == watchWinnableText; }));
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(lineAnalyses, 0);
    key(SDLK_h);
    ASSERT_TRUE(frameUntil(hintShows));
    EXPECT_EQ(analyses, 2);
    EXPECT_EQ(lineAnalyses, 1);
    EXPECT_EQ(shownHint(), analysed().line.front());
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

TEST_F(Advice, ALostGameSaysSoInRedAndBackspaceReturnsToTheLastWinnablePosition)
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
    EXPECT_TRUE(adviceWarns());
    EXPECT_FALSE(hintShows());
    render();
    EXPECT_GT(countIn(statusBar, red), 20) << "the warning stands out";
    key(SDLK_f);
    frame();
    EXPECT_EQ(adviceText(), lostText) << "the finisher will not play a lost game";

    key(SDLK_BACKSPACE);
    ASSERT_TRUE(frameUntil([] { return adviceText() != lostText && !adviceText().empty(); }));
    EXPECT_EQ(adviceText(), backAgainText(expected));
    EXPECT_EQ(game.state, target);
    EXPECT_FALSE(glidesLanded()) << "the moves glide back one after another";
    render();
    EXPECT_EQ(countIn(statusBar, red), 0);
    key(SDLK_h);
    EXPECT_TRUE(frameUntil(hintShows)) << "winnable again";
}

TEST_F(Advice, BackspaceFarBackTakesAHandfulOfAnalysesAndReusesWhatIsKnown)
{
    // 100 random actions into this three-card deal: lost for its last 84.
    game.drawCount = 3;
    seed = 5;
    reset(true);
    std::mt19937 random(5);
    for (int n = 0; n < 100; ++n) {
        const std::vector<sol::Game::Step> actions = legalActions(game);
        play(actions[random() % actions.size()]);
    }
    frame();
    const std::vector<sol::State> played = game.history;
    const int before = analyses;
    key(SDLK_BACKSPACE);
    ASSERT_TRUE(frameUntil([] { return !adviceText().empty(); }));
    ASSERT_EQ(adviceText(), backAgainText(84));
    EXPECT_EQ(game.state, played[16]);
    const int asked = analyses - before;
    EXPECT_LE(asked, 15) << "one by one would take 85";

    // Forward again: every position the way back needs is known now.
    for (int n = 0; n < 84; ++n)
        redo();
    frame();
    key(SDLK_BACKSPACE);
    ASSERT_TRUE(frameUntil([] { return !adviceText().empty(); }));
    EXPECT_EQ(adviceText(), backAgainText(84));
    EXPECT_EQ(analyses - before, asked) << "no position analysed twice";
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
    EXPECT_TRUE(glidesLanded()) << "undo shows at once, as the player's own moves do";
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

TEST_F(Advice, APlayHelpKeyClosesTheHelpAndTheMenuFirstAndThenActs)
{
    const struct {
        SDL_Keycode key;
        std::function<bool()> acted;
        SDL_Keycode undo;  // what ends it again
    } keys[] = {
        {SDLK_h, hintShows, SDLK_ESCAPE},
        {SDLK_l, [] { return adviceText() == watchWinnableText; }, SDLK_l},
        {SDLK_BACKSPACE, [] { return adviceText() == stillWinnableText; }, SDLK_ESCAPE},
        {SDLK_f, [] { return game.state.started; }, SDLK_a},
    };
    for (const bool helpOpen : {true, false}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << (helpOpen ? "help" : "menu") << ", key " << k.key);
            seed = fixedSeed;
            reset(true);
            help = helpOpen;
            menu = !helpOpen;
            key(k.key);
            EXPECT_FALSE(help);
            EXPECT_FALSE(menu);
            EXPECT_TRUE(frameUntil(k.acted));
            key(k.undo);
        }
    }
    // The keys of before keep the help open.
    help = true;
    key(SDLK_SPACE);
    key(SDLK_F2);
    EXPECT_TRUE(help);
}

TEST_F(Advice, AfterAWinNoKeySaysLoesbar)
{
    key(SDLK_l);
    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.state.started; }));
    finishAtOnce();
    ASSERT_TRUE(game.won());
    const std::size_t steps = game.history.size();
    for (const SDL_Keycode k : {SDLK_BACKSPACE, SDLK_h, SDLK_f, SDLK_l, SDLK_l}) {
        SCOPED_TRACE(k);
        key(k);
        frame();
        EXPECT_TRUE(adviceText().empty() || adviceText() == wonText) << adviceText();
        EXPECT_FALSE(hintShows());
    }
    EXPECT_EQ(game.history.size(), steps) << "Backspace took nothing back";
}

TEST_F(Advice, TheFocusHidesWhileTheComputerPlaysAndANewDealPutsItOnTheStock)
{
    const auto framed = [] {
        render();
        return countIn(board, magenta);
    };
    key(SDLK_RIGHT);  // shows it on the stock
    key(SDLK_RIGHT);
    key(SDLK_RIGHT);
    ASSERT_GT(framed(), 100);
    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.state.started; }));
    EXPECT_TRUE(finisherPlaying());
    EXPECT_EQ(framed(), 0) << "hidden while the finisher plays";
    key(SDLK_a);
    EXPECT_GT(framed(), 100) << "back once it stopped";

    key(SDLK_f);
    ASSERT_TRUE(frameUntil([] { return game.history.size() > 10; }));
    finishAtOnce();
    ASSERT_TRUE(winAnimating);
    EXPECT_EQ(framed(), 0) << "hidden while the cards fly";

    key(SDLK_F2);
    ASSERT_FALSE(winAnimating);
    EXPECT_GT(framed(), 100);
    const SDL_Rect stock = visibleCard(sol::stock, topIndex(sol::stock));
    EXPECT_EQ(focusArea().x, stock.x) << "on the stock";
    EXPECT_EQ(focusArea().y, stock.y);
    key(SDLK_RIGHT);
    EXPECT_EQ(focusPile, sol::waste) << "and on from there";
}

TEST(AdviceText, TheLongestMessageFitsBesideTheLongestLabel)
{
    ASSERT_EQ(TTF_Init(), 0);
    const std::string longest[] = {lostText,      backAgainText(999), noHintText,
                                   watchLostText, previousGameText,   watchUnknownText};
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

TEST(AdviceText, OneMoveBackIsOneZug)
{
    EXPECT_EQ(backAgainText(1), "Wieder lösbar: 1 Zug zurück");
    EXPECT_EQ(backAgainText(2), "Wieder lösbar: 2 Züge zurück");
    EXPECT_EQ(backAgainText(14), "Wieder lösbar: 14 Züge zurück");
}

// A search that lasts until it is cancelled (or a minute has passed, which
// only happens when something failed to cancel it).
std::atomic<int> searches{0};
std::atomic<int> cancelled{0};
std::atomic<bool> endSearches{false};  // set: they end by themselves, undecided
sol::Analysis untilCancelled(const sol::Game&, const sol::Budget& budget)
{
    ++searches;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
        if (endSearches)
            return {};
        if (budget.cancel && budget.cancel->load()) {
            ++cancelled;
            std::fputs("search cancelled\n", stderr);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fputs("search not cancelled\n", stderr);
    return {};
}

class AdviceWorker : public Advice {
protected:
    void SetUp() override
    {
        Advice::SetUp();
        stopAnalysisWorker();  // to change its search
        useAnalysisFunction(untilCancelled);
    }
    // Starts a search with `k` and waits until it runs.
    void searchFor(SDL_Keycode k)
    {
        const int before = searches;
        key(k);
        ASSERT_TRUE(frameUntil([&] { return searches > before; }));
    }
};

TEST_F(AdviceWorker, ASearchThatNobodyWaitsForIsCancelled)
{
    const struct {
        const char* what;
        SDL_Keycode start;
        std::function<void()> leave;
    } cases[] = {
        {"Escape", SDLK_h, [] { appfixture::pushKey(SDLK_ESCAPE); }},
        {"a press", SDLK_h, [] { appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 700, 600); }},
        {"a new deal", SDLK_f, [] { appfixture::pushKey(SDLK_F2); }},
        {"a draw", SDLK_h, [] { appfixture::pushKey(SDLK_SPACE); }},
        {"L off", SDLK_l, [] { appfixture::pushKey(SDLK_l); }},
        {"Escape during the way back", SDLK_BACKSPACE, [] { appfixture::pushKey(SDLK_ESCAPE); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.start != SDLK_BACKSPACE)
            searchFor(c.start);
        else {  // a way back has something to look at
            key(SDLK_SPACE);
            searchFor(c.start);
        }
        const int before = cancelled;
        c.leave();
        frame();
        EXPECT_TRUE(frameUntil([&] { return cancelled > before; }));
        EXPECT_EQ(adviceText(), "");
    }

    // L off while H still waits: the search goes on, and its answer comes.
    searchFor(SDLK_l);
    key(SDLK_h);
    key(SDLK_l);
    const int before = cancelled;
    endSearches = true;
    EXPECT_TRUE(frameUntil([] { return adviceText() == noHintText; }));
    endSearches = false;
    EXPECT_EQ(cancelled, before);
}

// An analysis that gives up is said, not hidden as if L were off.
TEST_F(AdviceWorker, LSaysWhenItCannotTell)
{
    searchFor(SDLK_l);
    endSearches = true;
    EXPECT_TRUE(frameUntil([] { return adviceText() == watchUnknownText; }));
    endSearches = false;
    EXPECT_GT(statusInk(), 20);
    EXPECT_FALSE(adviceWarns());
    key(SDLK_l);
    EXPECT_EQ(adviceText(), "");
    EXPECT_EQ(statusInk(), 0);
}

TEST_F(AdviceWorker, TheSearchIsCancelledOnEveryWayOut)
{
    const struct {
        const char* what;
        std::function<void()> leave;
    } ways[] = {
        {"the window closed (or SIGTERM)",
         [] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         }},
        {"the menu's last entry",
         [] {
             appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 30, 10);
             appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 30, gameMenuBottom - 5);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        running = true;
        searchFor(SDLK_l);
        const int before = cancelled;
        way.leave();
        frame();
        EXPECT_FALSE(running);
        stopAdvice();  // as the shutdown does
        EXPECT_EQ(cancelled, before + 1) << "the search ended by its cancel";
        key(SDLK_l);  // off again
    }
}

TEST_F(AdviceWorker, ExitWithoutShutdownCancelsTheSearchBeforeItJoins)
{
    // As when Xlib ends the program on a lost display connection: exit()
    // from wherever the program is, with nothing shut down.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing is released on this way out, by design: no leak report.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck = std::string(options ? options : "") + ":detect_leaks=0";
    setenv("ASAN_OPTIONS", noLeakCheck.c_str(), 1);
    EXPECT_EXIT(
        {
            searchFor(SDLK_h);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "search cancelled");
}

TEST_F(AdviceWorker, ASearchStillRunningEndsWithTheShutdown)
{
    searchFor(SDLK_l);
    const int before = cancelled;
    appfixture::stop();
    EXPECT_EQ(cancelled, before + 1);
    ASSERT_TRUE(appfixture::start());  // for the fixture's own stop
}

}  // namespace
