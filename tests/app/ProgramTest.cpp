// Start-up decisions that can be checked alone: which renderers wait for
// the display, and when the interactive game has no display to show on.
#include <gtest/gtest.h>

#include "Program.h"

namespace {

struct RendererCase {
    const char* name;
    Uint32 flags;
    bool waits;
};

TEST(RendererVsync, OnlyAHardwareRendererThatPresentsInStepWaits)
{
    const RendererCase cases[] = {
        {"opengl",
         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE, true},
        {"opengl", SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE, false},  // declined
        // SDL's software renderer claims vertical sync and does not wait.
        {"software", SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
         false},
        {"software", SDL_RENDERER_PRESENTVSYNC, false},
        {nullptr, 0, false},  // no renderer: the zeroed info
    };
    for (const RendererCase& c : cases) {
        SDL_RendererInfo info{};
        info.name = c.name;
        info.flags = c.flags;
        SCOPED_TRACE(testing::Message() << (c.name ? c.name : "none") << " flags " << c.flags);
        EXPECT_EQ(rendererWaitsForDisplay(info), c.waits);
    }
}

TEST(RendererVsync, TheSoftwareFallbackDoesNotWait)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 76, 65, SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(r, &info), 0);
    EXPECT_FALSE(rendererWaitsForDisplay(info)) << info.name << " flags " << info.flags;
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
}

struct DisplayCase {
    const char* current;
    const char* requested;
    bool missing;
};

TEST(DisplayMissing, OnlyOnADriverThatShowsNothingAndThatNobodyAskedFor)
{
    const DisplayCase cases[] = {
        {"x11", nullptr, false},
        {"wayland", nullptr, false},
        {"offscreen", nullptr, true},  // SDL's fallback when no display answers
        {"dummy", nullptr, true},
        {"offscreen", "", true},  // an empty hint asks for nothing
        {"offscreen", "offscreen", false},
        {"dummy", "DUMMY", false},  // SDL ignores case
        {"offscreen", "x11,offscreen", false},
        {"offscreen", "x11,wayland", true},
        {"offscreen", "offscreen2,off", true},  // whole names only
        {nullptr, nullptr, false},              // no driver at all
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.current ? c.current : "none") << " asked for "
                                        << (c.requested ? c.requested : "nothing"));
        EXPECT_EQ(displayMissing(c.current, c.requested), c.missing);
    }
}

}  // namespace
