// Frames that change only in places — a dragged card, the clock — are drawn
// in parts over the frame before; read back from the window they must equal
// whole redraws pixel for pixel, on the software renderer and on OpenGL, at
// sizes where the window takes the frame one to one and where it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "Draw.h"
#include "Focus.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Glide.h"
#include "Graphics.h"
#include "Present.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"

namespace {

using namespace appfixture;

struct Case {
    const char* renderer;  // "software" on the dummy driver, else OpenGL on offscreen
    int width, height;     // the window
    bool oneToOne;         // the frame buffer lands on the window pixel for pixel
};

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.renderer) + "_" + std::to_string(info.param.width);
}

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.renderer << " " << c.width << " x " << c.height;
}

// The whole output as the window shows it, margins included.
std::vector<Uint32> windowPixels()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    std::vector<Uint32> pixels = readPixels(nullptr, {0, 0, w, h});
    SDL_RenderSetLogicalSize(renderer, W, H);
    return pixels;
}

// Events carry window positions; the board's units map onto them.
SDL_Point onWindow(int x, int y)
{
    SDL_Point p{};
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &p.x, &p.y);
    return p;
}

void pushButton(Uint32 type, int x, int y)
{
    const SDL_Point p = onWindow(x, y);
    pushMouseButton(type, SDL_BUTTON_LEFT, p.x, p.y);
}

void pushDragTo(int x, int y)
{
    const SDL_Point p = onWindow(x, y);
    pushMouseMotion(p.x, p.y, SDL_BUTTON_LMASK);
}

// The clock showing `seconds` for the next half second at least.
void clockAt(int seconds) { startTicks = SDL_GetTicks() - 1000u * Uint32(seconds) - 500u; }

class SceneFrames : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const Case& s = GetParam();
        const bool started = std::string(s.renderer) == "software"
                                 ? start({.windowWidth = s.width, .windowHeight = s.height})
                                 : startOpenGL(s.renderer, s.width, s.height);
        if (!started)
            GTEST_SKIP() << "no " << s.renderer << " renderer here";
        game.drawCount = 3;
        game.deal(2024, maxRandomDeals);
        game.draw();  // cards on the waste
        frame();      // whatever start-up left pending
    }
    void TearDown() override { stop(); }

    // Frame i drawn as the game draws it, then that scene set up again and
    // drawn whole: the windows must be the same. All frames in parts come
    // first, so each is drawn over the one before.
    void expectWholeFrames(int count, const std::function<void(int)>& drawInParts,
                           const std::function<void(int)>& setUpAgain)
    {
        std::vector<std::vector<Uint32>> inParts;
        for (int i = 0; i < count; ++i) {
            drawInParts(i);
            inParts.push_back(windowPixels());
        }
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            setUpAgain(i);
            redrawWhole();
            render();
            EXPECT_EQ(differingPixels(windowPixels(), inParts[static_cast<size_t>(i)]), 0u);
        }
    }
};

struct Overlay {
    const char* what;
    bool focus, menu, help;
};
constexpr Overlay overlays[] = {
    {"nothing over the cards", false, false, false},
    {"the focus frame and the game menu", true, true, false},
    {"the help panel", false, false, true},
};

void showOverlay(const Overlay& o)
{
    focusShown = o.focus;
    menu = o.menu;
    help = o.help;
}

TEST_P(SceneFrames, ADragDrawsOnlyTheCardsThatMove)
{
    // The run from the first face-up card of the last column, pressed
    // where it shows, then carried over cards, bars, panels and the edge.
    const int column = sol::lastPile;
    const int first = static_cast<int>(game.state.piles[column].size()) - 1;
    const SDL_Rect grab = visibleCard(column, first);
    const SDL_Point path[] = {{640, 400}, {600, 380}, {420, 120}, {330, 20},  {200, 300},
                              {200, 640}, {60, 600},  {5, 250},   {300, 330}, {301, 331}};
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.what);
        clearSelection();
        showOverlay({});
        pushButton(SDL_MOUSEBUTTONDOWN, grab.x + 20, grab.y + 10);
        pushDragTo(grab.x + 25, grab.y + 15);
        frame();
        ASSERT_TRUE(dragging);
        showOverlay(o);
        clockAt(3);
        frame();
        const int tables = tablesDrawn;
        const int whole = wholeFramesPresented;

        // Moved as the pointer moves it, through the frame loop, now and
        // then with a new second on the clock; the whole redraws take the
        // positions the events gave.
        const int steps = static_cast<int>(std::size(path));
        std::vector<SDL_Point> reached(std::size(path));
        const auto seconds = [](int i) { return 3 + i / 3; };
        expectWholeFrames(
            steps,
            [&](int i) {
                clockAt(seconds(i));
                pushDragTo(path[i].x, path[i].y);
                frame();
                reached[static_cast<size_t>(i)] = {mx, my};
            },
            [&](int i) {
                clockAt(seconds(i));
                mx = reached[static_cast<size_t>(i)].x;
                my = reached[static_cast<size_t>(i)].y;
            });
        EXPECT_EQ(tablesDrawn - tables, steps) << "only the whole redraws draw the table again";
        if (GetParam().oneToOne) {
            EXPECT_EQ(wholeFramesPresented - whole, steps)
                << "the frames in parts are copied on in parts";
        }
        pushButton(SDL_MOUSEBUTTONUP, grab.x + 20, grab.y + 10);
        frame();
    }
}

// How many window pixels have exactly the colour c.
size_t pixelsOf(SDL_Color c)
{
    const std::vector<Uint32> all = windowPixels();
    return static_cast<size_t>(std::count(all.begin(), all.end(), rgba(c.r, c.g, c.b)));
}

// The frame marking where the dragged card would land lies under the card
// and comes and goes with the target, and every such frame is the whole
// redraw's: the table picture under the card is drawn again with it.
TEST_P(SceneFrames, TheDropMarkFollowsTheTargetLikeAWholeRedraw)
{
    game = sol::Game{};
    game.state.piles[6] = {{1, 8, true}};  // 8H, dragged
    game.state.piles[7] = {{0, 9, true}};  // 9S and 9C take it
    game.state.piles[8] = {{3, 9, true}};
    game.state.piles[9] = {{3, 10, true}};  // 10C does not
    render();
    pushButton(SDL_MOUSEBUTTONDOWN, px(6) + 40, tableauY + 20);
    pushDragTo(px(6) + 44, tableauY + 24);
    frame();
    ASSERT_TRUE(dragging);
    struct Step {
        SDL_Point at;
        bool marked;
    };
    const Step path[] = {{{166, 250}, true}, {{170, 252}, true},  {{160, 330}, true},
                         {{262, 250}, true}, {{370, 250}, false}, {{650, 500}, false},
                         {{216, 250}, true}, {{100, 250}, false}, {{166, 250}, true}};
    const int steps = static_cast<int>(std::size(path));
    std::vector<SDL_Point> reached(std::size(path));
    expectWholeFrames(
        steps,
        [&](int i) {
            pushDragTo(path[i].at.x, path[i].at.y);
            frame();
            reached[static_cast<size_t>(i)] = {mx, my};
            EXPECT_EQ(pixelsOf(dropLime) > 40, path[i].marked) << i;
        },
        [&](int i) {
            mx = reached[static_cast<size_t>(i)].x;
            my = reached[static_cast<size_t>(i)].y;
        });
    pushButton(SDL_MOUSEBUTTONUP, 166, 250);
    frame();
    EXPECT_EQ(game.state.piles[7].size(), 2u);
    EXPECT_EQ(pixelsOf(dropLime), 0u) << "no mark without a drag";
}

TEST_P(SceneFrames, ARunningClockDrawsOnlyTheStatusBar)
{
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.what);
        showOverlay(o);
        clockAt(1);
        frame();
        const int tables = tablesDrawn;
        const int whole = wholeFramesPresented;
        const int seconds[] = {2, 3, 9, 10, 11};
        const int steps = static_cast<int>(std::size(seconds));
        expectWholeFrames(
            steps,
            [&](int i) {
                clockAt(seconds[i]);
                frame();
            },
            [&](int i) { clockAt(seconds[i]); });
        EXPECT_EQ(tablesDrawn - tables, steps);
        if (GetParam().oneToOne) {
            EXPECT_EQ(wholeFramesPresented - whole, steps);
        }
    }
}

void playStep(const sol::Game::Step& step)
{
    if (step.source == sol::stock)
        game.draw();
    else
        game.move(step.source, step.index, step.destination);
}

// Three steps of the dealt game's winning line queued as glides, one after
// another, each drawn only where its cards fly; then the game as it is.
TEST_P(SceneFrames, GlidesDrawOnlyTheirCardsAndLandOnTheGamesFrame)
{
    game.deal(2024, maxRandomDeals);
    const sol::State dealt = game.state;
    const std::vector<sol::Game::Step> line(game.solution.begin(), game.solution.begin() + 3);
    const Uint32 start = 1000;
    const auto queue = [&] {
        endGlides();
        game.state = dealt;
        for (const sol::Game::Step& step : line) {
            const sol::State before = game.state;
            playStep(step);
            glideFrom(before, start);
        }
    };
    queue();
    render();
    const int tables = tablesDrawn;
    const int steps = 3 * longestGlide / 25 + 2;
    expectWholeFrames(
        steps,
        [&](int i) {
            advanceGlides(start + 25u * Uint32(i));
            render();
        },
        [&](int i) {
            queue();
            advanceGlides(start + 25u * Uint32(i));
        });
    EXPECT_TRUE(glidesLanded());
    // One table for each of the other two glides and one for the landing;
    // every other frame draws the flying cards only.
    EXPECT_EQ(tablesDrawn - tables - steps, 3);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SceneFrames,
                         ::testing::Values(Case{"software", W, H, true},
                                           Case{"software", W / 2, H / 2, true},
                                           Case{"software", 1000, 855, false},
                                           Case{"opengl", W, H, true},
                                           Case{"opengl", 1000, 855, false}),
                         nameOf);

}  // namespace
