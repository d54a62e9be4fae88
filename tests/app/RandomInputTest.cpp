// Random input against the whole application in-process, under SDL's dummy
// video and audio drivers: tens of thousands of pushed events of every kind
// the frame loop handles, with frames in between, and a few awkward orders
// on purpose (right clicks under a drag, Space during a drag, input and
// resizes during the win animation). Nothing may crash or trip a sanitizer,
// and the game and the application state around it must stay consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "Actions.h"
#include "AppFixture.h"
#include "CardAudio.h"
#include "FrameLoop.h"
#include "Geometry.h"
#include "Pointer.h"
#include "ProgramState.h"
#include "Selection.h"
#include "WinAnimation.h"

namespace {

using sol::Card;
using sol::Pile;

int pileSize(int p) { return static_cast<int>(game.state.piles[static_cast<size_t>(p)].size()); }

// Empty when the game and the state around it are consistent, else what is
// wrong.
std::string applicationFault()
{
    std::ostringstream fault;
    int seen[4][14] = {};
    int total = 0;
    for (int p = 0; p < 13; ++p) {
        const Pile& pile = game.state.piles[static_cast<size_t>(p)];
        for (size_t j = 0; j < pile.size(); ++j) {
            const Card& c = pile[j];
            if (c.suit < 0 || c.suit > 3 || c.rank < 1 || c.rank > 13)
                return "pile " + std::to_string(p) + " holds a bad card";
            ++seen[c.suit][c.rank];
            ++total;
            if (p == 0 && c.up)
                fault << "face-up card in the stock; ";
            if (p >= 1 && p <= 5 && !c.up)
                fault << "face-down card on pile " << p << "; ";
            if (p >= 6 && !c.up && j > 0 && pile[j - 1].up)
                fault << "face-down card above a face-up one in column " << p << "; ";
        }
        if (p >= 6 && !pile.empty() && !pile.back().up)
            fault << "column " << p << " ends face down; ";
    }
    if (total != 52)
        fault << total << " cards; ";
    for (auto& suit : seen)
        for (int rank = 1; rank <= 13; ++rank)
            if (suit[rank] != 1)
                fault << "a card seen " << suit[rank] << " times; ";
    if (game.state.score < 0)
        fault << "score " << game.state.score << "; ";
    if (game.drawCount != 1 && game.drawCount != 3)
        fault << "draw count " << game.drawCount << "; ";
    if (!game.state.started && startTicks != 0)
        fault << "clock running on the dealt position; ";
    if ((winTicks != 0) != game.won())
        fault << "win stamp " << winTicks << " but won() is " << game.won() << "; ";
    if (winAnimating && !game.won())
        fault << "win animation on a game that is not won; ";
    if (selected < -1 || selected > 12)
        fault << "selected " << selected << "; ";
    return fault.str();
}

// Where board point (x, y) lies in window pixels, through the logical size.
SDL_Point toWindow(int x, int y)
{
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    return {wx, wy};
}

void pushBoardPress(Uint8 button, int x, int y, Uint8 clicks = 1)
{
    const SDL_Point w = toWindow(x, y);
    appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, button, w.x, w.y, clicks);
}

void pushBoardRelease(Uint8 button, int x, int y)
{
    const SDL_Point w = toWindow(x, y);
    appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, button, w.x, w.y);
}

void pushBoardMotion(int x, int y, Uint32 buttons)
{
    const SDL_Point w = toWindow(x, y);
    appfixture::pushMouseMotion(w.x, w.y, buttons);
}

// The middle of the top card of pile p (the newest fan slot on the waste).
SDL_Point topCardCentre(int p)
{
    int x = px(p);
    if (p == 1)
        x += wasteFanStep * (std::max(1, std::min(game.drawCount, pileSize(1))) - 1);
    const int y = p >= 6 ? py(p, std::max(0, pileSize(p) - 1)) : py(p, 0);
    return {x + CW / 2, y + CH / 2};
}

class RandomInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        appfixture::Options options;
        options.audio = true;  // the dummy audio device: the sounds are queued for real
        ASSERT_TRUE(appfixture::start(options)) << SDL_GetError();
    }
    void TearDown() override { appfixture::stop(); }

    void deal(unsigned dealSeed, int drawCount)
    {
        game.drawCount = drawCount;
        seed = dealSeed;
        reset(true);
        ASSERT_EQ(applicationFault(), "");
    }

    void frames(int n, Uint32 sleep = 0)
    {
        for (int k = 0; k < n; ++k) {
            frame();
            if (sleep)
                SDL_Delay(sleep);
        }
    }

    // Plays the deal's winning line through the application's operations,
    // so the win is noticed and the animation starts as in play.
    void win()
    {
        const auto line = game.solution;
        ASSERT_FALSE(line.empty());
        for (const auto& step : line) {
            if (step.source == 0)
                drawFromStock();
            else
                ASSERT_TRUE(moveCard(step.source, step.index, step.destination));
        }
        ASSERT_TRUE(game.won());
        ASSERT_TRUE(winAnimating);
        frames(3, 10);
        ASSERT_TRUE(winAnimating);
    }
};

// SDL starts its audio thread with a 64 KB stack, and the C library puts a
// thread's static thread-local storage on its stack: large thread-local
// objects anywhere in the program make that thread fail, and the game
// silently loses its sound.
TEST(ProgramThreads, ASmallStackThreadStarts)
{
    SDL_Thread* thread =
        SDL_CreateThreadWithStackSize([](void*) { return 7; }, "small", 64 * 1024, nullptr);
    ASSERT_NE(thread, nullptr) << SDL_GetError();
    int status = 0;
    SDL_WaitThread(thread, &status);
    EXPECT_EQ(status, 7);
}

// ---------------------------------------------------------------------------
// The random stream.

class EventSource {
public:
    explicit EventSource(std::uint32_t streamSeed) : random(streamSeed) {}

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int perMille) { return uniform(0, 999) < perMille; }

    // A point in window pixels: mostly on a card or a pile, so that presses
    // select and drops land; otherwise anywhere, also off the window.
    SDL_Point point()
    {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const int kind = uniform(0, 99);
        if (kind < 55) {
            const int p = uniform(0, 12);
            const int n = pileSize(p);
            const int i = n > 0 ? uniform(std::max(0, n - 4), n - 1) : 0;
            const int y = p >= 6 ? py(p, i) : py(p, 0);
            int x = px(p);
            if (p == 1)
                x += wasteFanStep * (std::max(1, std::min(game.drawCount, n)) - 1);
            return toWindow(x + uniform(0, CW - 1),
                            y + uniform(0, p >= 6 && i < n - 1 ? 12 : CH - 1));
        }
        if (kind < 62)  // the menu bar and the game menu
            return toWindow(uniform(0, 300), uniform(0, 200));
        if (kind < 95)
            return {uniform(-40, ww + 40), uniform(-40, wh + 40)};
        static constexpr int extremes[] = {-100000, -1, 0, 1, 759, 760, 649, 650, 100000};
        return {extremes[uniform(0, 8)], extremes[uniform(0, 8)]};
    }

    float normalised()
    {
        if (chance(50))
            return static_cast<float>(uniform(-1, 1)) * 1.5f;
        return std::uniform_real_distribution<float>(-0.05f, 1.05f)(random);
    }

    Uint16 modifiers()
    {
        static constexpr Uint16 mods[] = {KMOD_NONE,  KMOD_NONE,   KMOD_LCTRL,
                                          KMOD_RCTRL, KMOD_LSHIFT, KMOD_LCTRL | KMOD_LSHIFT,
                                          KMOD_LALT,  KMOD_CAPS};
        return mods[uniform(0, 7)];
    }

    // Pushes one random event; returns what it was, for the failure message.
    // A calm event is one that leaves a won board won (no left press, no
    // finger, no key): motions, the other buttons and window events.
    const char* push(bool calm)
    {
        const int kind = !calm         ? uniform(0, 999)
                         : chance(150) ? uniform(900, 989)
                                       : uniform(260, 619);
        const Uint32 which = chance(40) ? SDL_TOUCH_MOUSEID : 0;
        if (kind < 150) {
            const SDL_Point at = point();
            // SDL counts clicks in a byte; 0 never comes from a real mouse.
            const Uint8 clicks = static_cast<Uint8>(chance(700)   ? 1
                                                    : chance(900) ? uniform(2, 5)
                                                                  : uniform(0, 255));
            appfixture::pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at.x, at.y, clicks,
                                        which);
            leftHeld = true;
            return "left press";
        }
        if (kind < 260) {
            const SDL_Point at = point();
            appfixture::pushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at.x, at.y, 1, which);
            leftHeld = false;
            return "left release";
        }
        if (kind < 330) {
            const SDL_Point at = point();
            const Uint8 button = chance(700) ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
            const Uint32 type = chance(600) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            appfixture::pushMouseButton(type, button, at.x, at.y, static_cast<Uint8>(uniform(1, 3)),
                                        which);
            return "right or middle button";
        }
        if (kind < 400) {
            const SDL_Point at = point();
            appfixture::pushMouseButton(chance(500) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                        static_cast<Uint8>(uniform(4, 7)), at.x, at.y, 1, which);
            return "extra button";
        }
        if (kind < 620) {
            const SDL_Point at = point();
            Uint32 buttons = leftHeld ? SDL_BUTTON_LMASK : 0;
            if (chance(100))
                buttons ^= SDL_BUTTON_LMASK;
            if (chance(100))
                buttons |= SDL_BUTTON_RMASK | SDL_BUTTON_MMASK;
            appfixture::pushMouseMotion(at.x, at.y, buttons, which);
            return "motion";
        }
        if (kind < 740) {
            static constexpr Uint32 types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERMOTION,
                                               SDL_FINGERUP};
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            const SDL_Point at = point();
            const bool onBoard = chance(700);
            const float x = onBoard ? static_cast<float>(at.x) / static_cast<float>(std::max(1, ww))
                                    : normalised();
            const float y = onBoard ? static_cast<float>(at.y) / static_cast<float>(std::max(1, wh))
                                    : normalised();
            appfixture::pushFinger(types[uniform(0, 3)], x, y);
            return "finger";
        }
        if (kind < 900) {
            // The key table, Space and Ctrl+Z the most, the keys that deal
            // anew (and so run the solver) the least.
            static constexpr SDL_Keycode common[] = {SDLK_SPACE,  SDLK_SPACE, SDLK_z,      SDLK_z,
                                                     SDLK_s,      SDLK_F1,    SDLK_ESCAPE, SDLK_a,
                                                     SDLK_RETURN, SDLK_F12};
            static constexpr SDL_Keycode rare[] = {SDLK_F2, SDLK_F3, SDLK_d, SDLK_F11};
            const SDL_Keycode key = chance(940) ? common[uniform(0, 9)] : rare[uniform(0, 3)];
            appfixture::pushKey(key, modifiers(), chance(200));
            return "key";
        }
        if (kind < 990) {
            static constexpr Uint8 events[] = {
                SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                SDL_WINDOWEVENT_EXPOSED,    SDL_WINDOWEVENT_MAXIMIZED,
                SDL_WINDOWEVENT_RESTORED,   SDL_WINDOWEVENT_SIZE_CHANGED,
                SDL_WINDOWEVENT_LEAVE,      SDL_WINDOWEVENT_ENTER};
            const Uint8 event = events[uniform(0, 7)];
            if (event == SDL_WINDOWEVENT_SIZE_CHANGED && chance(500))
                SDL_SetWindowSize(window, uniform(1, 2400), uniform(1, 1800));
            appfixture::pushWindowEvent(event);
            return "window event";
        }
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        return "quit";
    }

    std::mt19937 random;
    bool leftHeld = false;
};

struct Stream {
    unsigned seed;
    int drawCount;
    int events;
};

class RandomStream : public RandomInput, public ::testing::WithParamInterface<Stream> {};

TEST_P(RandomStream, KeepsTheGameConsistent)
{
    const Stream stream = GetParam();
    deal(stream.seed, stream.drawCount);
    EventSource source(stream.seed * 7919u + 13u);
    int pushed = 0, frameCount = 0, changes = 0, nearWins = 0, animatedFrames = 0;
    size_t lastHistory = 0;
    while (pushed < stream.events) {
        // Now and then the deal is dealt again and played to a few steps
        // short of its win, so that random input also finishes games and
        // meets the win animation.
        if (pushed >= (nearWins + 1) * 600) {
            ++nearWins;
            reset(true);
            const auto line = game.solution;
            const size_t stop =
                line.size() -
                std::min(line.size(), static_cast<size_t>(std::max(0, source.uniform(-2, 2))));
            for (size_t k = 0; k < stop; ++k) {
                if (line[k].source == 0)
                    drawFromStock();
                else
                    ASSERT_TRUE(moveCard(line[k].source, line[k].index, line[k].destination));
            }
            lastHistory = game.history.size();
        }
        const int batch = source.uniform(1, 12);
        std::string kinds;
        for (int k = 0; k < batch && pushed < stream.events; ++k, ++pushed)
            kinds += std::string(source.push(winAnimating && source.chance(970))) + ", ";
        frame();
        ++frameCount;
        if (game.history.size() != lastHistory)
            ++changes;
        lastHistory = game.history.size();
        const std::string fault = applicationFault();
        ASSERT_EQ(fault, "") << "after event " << pushed << " (" << kinds << ")";
        animatedFrames += winAnimating;
        if (source.chance(20))
            SDL_Delay(2);  // let the clock and the win animation see time pass
    }
    // Random input that never changes the game would prove little.
    EXPECT_GT(changes, frameCount / 20);
    RecordProperty("events", pushed);
    RecordProperty("frames", frameCount);
    RecordProperty("animatedFrames", animatedFrames);
    EXPECT_GT(animatedFrames, 0) << "the stream never met the win animation";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStream,
                         ::testing::Values(Stream{1, 1, 6000}, Stream{2, 3, 6000},
                                           Stream{3, 1, 6000}, Stream{4, 3, 6000},
                                           Stream{5, 1, 6000}, Stream{6, 3, 6000},
                                           Stream{7, 1, 6000}, Stream{8, 3, 6000}),
                         [](const auto& c) {
                             return "seed" + std::to_string(c.param.seed) + "_draw" +
                                    std::to_string(c.param.drawCount);
                         });

// ---------------------------------------------------------------------------
// Awkward orders, on purpose.

// A right click on the waste's top card while that very card is dragged puts
// it on a foundation and leaves the selection past the end of the waste;
// again and again until the waste is empty, then the drop.
TEST_F(RandomInput, RightClicksUnderAWasteDragEmptyTheWaste)
{
    for (const int drawCount : {1, 3}) {
        SCOPED_TRACE(drawCount);
        deal(11, drawCount);
        // Seven waste cards that go up one after the other, everything else
        // face down in the stock.
        sol::State s;
        const Card waste[] = {{0, 3, true}, {0, 2, true}, {0, 1, true}, {1, 2, true},
                              {1, 1, true}, {2, 1, true}, {3, 1, true}};
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                if (std::none_of(std::begin(waste), std::end(waste),
                                 [&](const Card& c) { return c.suit == suit && c.rank == rank; }))
                    s.piles[0].push_back({suit, rank, false});
        s.piles[1].assign(std::begin(waste), std::end(waste));
        game.state = s;
        game.history.clear();
        frames(1);

        const SDL_Point grab = topCardCentre(1);
        pushBoardPress(SDL_BUTTON_LEFT, grab.x, grab.y);
        pushBoardMotion(grab.x + 30, grab.y + 90, SDL_BUTTON_LMASK);
        frames(1);
        ASSERT_TRUE(dragging);
        ASSERT_EQ(selected, 1);
        while (pileSize(1) > 0) {
            const int before = pileSize(1);
            const SDL_Point top = topCardCentre(1);
            pushBoardPress(SDL_BUTTON_RIGHT, top.x, top.y);
            pushBoardRelease(SDL_BUTTON_RIGHT, top.x, top.y);
            pushBoardMotion(grab.x + 40 + before, grab.y + 100, SDL_BUTTON_LMASK);
            frames(2);
            ASSERT_EQ(pileSize(1), before - 1)
                << "the right click did not move the waste's top card";
            ASSERT_TRUE(dragging);
            ASSERT_EQ(applicationFault(), "");
        }
        const SDL_Point drop = topCardCentre(6);
        pushBoardMotion(drop.x, drop.y, SDL_BUTTON_LMASK);
        pushBoardRelease(SDL_BUTTON_LEFT, drop.x, drop.y);
        frames(2);
        EXPECT_FALSE(dragging);
        EXPECT_EQ(selected, -1);
        EXPECT_EQ(pileSize(6), 0) << "the stale selection was dropped";
        EXPECT_EQ(game.history.size(), 7u);
        EXPECT_EQ(applicationFault(), "");
    }
}

// Space while cards are dragged draws and clears the selection; the drag
// then does nothing until the release.
TEST_F(RandomInput, SpaceDuringADragDrawsAndTheDropDoesNothing)
{
    for (const int source : {1, 12}) {
        SCOPED_TRACE(source);
        deal(5, 3);
        drawFromStock();
        frames(1);
        const size_t historyBefore = game.history.size();
        const Pile column = game.state.piles[6];
        const SDL_Point grab = topCardCentre(source);
        pushBoardPress(SDL_BUTTON_LEFT, grab.x, grab.y);
        pushBoardMotion(grab.x + 3, grab.y + 3, SDL_BUTTON_LMASK);
        frames(1);
        ASSERT_TRUE(dragging);
        appfixture::pushKey(SDLK_SPACE);
        appfixture::pushKey(SDLK_SPACE, KMOD_NONE, true);
        for (int k = 0; k < 10; ++k)
            pushBoardMotion(grab.x + 10 * k, grab.y + 20 * k, SDL_BUTTON_LMASK);
        frames(3);
        EXPECT_EQ(selected, -1);
        EXPECT_TRUE(dragging);
        const SDL_Point drop = topCardCentre(6);
        pushBoardRelease(SDL_BUTTON_LEFT, drop.x, drop.y);
        frames(2);
        EXPECT_FALSE(dragging);
        EXPECT_EQ(game.history.size(), historyBefore + 2) << "only the two draws changed the game";
        EXPECT_TRUE(game.state.piles[6] == column);
        EXPECT_EQ(applicationFault(), "");
    }
}

// Input while the win animation runs: what each does to a won board.
TEST_F(RandomInput, InputDuringTheWinAnimation)
{
    struct Case {
        const char* name;
        void (*push)();
        bool stillWon;
    };
    const Case cases[] = {
        {"left press on the field", [] { pushBoardPress(SDL_BUTTON_LEFT, 400, 400); }, false},
        {"double click on a foundation",
         [] { pushBoardPress(SDL_BUTTON_LEFT, px(2) + 5, py(2, 0) + 5, 2); }, false},
        {"finger press", [] { appfixture::pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f); }, false},
        {"right press on a foundation",
         [] { pushBoardPress(SDL_BUTTON_RIGHT, px(3) + 5, py(3, 0) + 5); }, true},
        {"drag attempt",
         [] {
             pushBoardMotion(px(5) + 5, py(5, 0) + 5, SDL_BUTTON_LMASK);
             pushBoardRelease(SDL_BUTTON_LEFT, px(8), py(8, 0));
         },
         true},
        {"Space", [] { appfixture::pushKey(SDLK_SPACE); }, true},
        {"Ctrl+Z", [] { appfixture::pushKey(SDLK_z, KMOD_LCTRL); }, false},
        {"Escape", [] { appfixture::pushKey(SDLK_ESCAPE); }, true},
        {"F11 twice",
         [] {
             appfixture::pushKey(SDLK_F11);
             appfixture::pushKey(SDLK_F11);
         },
         true},
        {"focus loss", [] { appfixture::pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }, true},
        {"menu bar press", [] { pushBoardPress(SDL_BUTTON_LEFT, 20, 10); }, true},
    };
    unsigned dealSeed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deal(dealSeed, dealSeed % 2 ? 1 : 3);
        ++dealSeed;
        win();
        c.push();
        frames(5, 5);
        EXPECT_EQ(game.won(), c.stillWon);
        EXPECT_EQ(applicationFault(), "");
        if (HasFatalFailure())
            return;
    }
}

// The frame buffer and the trail layer are rebuilt at every new size while
// the animation goes on painting.
TEST_F(RandomInput, ResizesDuringTheWinAnimation)
{
    deal(31, 1);
    win();
    const int sizes[][2] = {{1200, 900}, {300, 200}, {1, 1}, {2000, 1700}, {761, 651}, {760, 650}};
    for (const auto& size : sizes) {
        SDL_SetWindowSize(window, size[0], size[1]);
        appfixture::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
        appfixture::pushWindowEvent(SDL_WINDOWEVENT_RESIZED);
        frames(4, 8);
        ASSERT_EQ(applicationFault(), "");
    }
    appfixture::pushWindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    appfixture::pushKey(SDLK_F11);
    frames(4, 8);
    appfixture::pushKey(SDLK_F11);
    frames(4, 8);
    EXPECT_TRUE(game.won());
    EXPECT_TRUE(winAnimating || !winStamps.empty());
    EXPECT_EQ(applicationFault(), "");
}

}  // namespace
