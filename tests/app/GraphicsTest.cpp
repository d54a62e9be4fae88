// The render targets: the frame buffer and fonts follow the output size, and
// are rebuilt together only when it changes.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "Draw.h"
#include "Graphics.h"
#include "TextCache.h"
#include "WinAnimation.h"

namespace {

struct LayoutCase {
    int outputWidth, outputHeight;
    BufferLayout expected;
};

TEST(BufferLayout, FollowsTheOutputAtTheBoardsAspect)
{
    const LayoutCase cases[] = {
        {760, 650, {760, 650, 16, 28}},
        {380, 325, {380, 325, 8, 14}},
        {304, 260, {304, 260, 8, 11}},
        {1170, 1001, {1170, 1001, 25, 43}},
        {2560, 1440, {1684, 1440, 35, 62}},
        {300, 1000, {300, 257, 8, 11}},  // the narrow side decides
        {1, 1, {1, 1, 8, 8}},            // never below one pixel or 8 points
    };
    for (const LayoutCase& c : cases) {
        const BufferLayout got = bufferLayoutFor(c.outputWidth, c.outputHeight);
        SCOPED_TRACE(testing::Message() << c.outputWidth << " x " << c.outputHeight);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.smallPoints, c.expected.smallPoints);
        EXPECT_EQ(got.largePoints, c.expected.largePoints);
    }
}

TEST_F(AppTest, FirstBufferMatchesTheOutputAndReplacesTheStartFonts)
{
    ASSERT_NE(cardAtlas, nullptr);
    ASSERT_NE(frameBuffer, nullptr);
    int w = 0, h = 0;
    Uint32 format = 0;
    int access = 0;
    ASSERT_EQ(SDL_QueryTexture(frameBuffer, &format, &access, &w, &h), 0);
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGBA8888);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_TARGET);
    EXPECT_EQ(w, 760);
    EXPECT_EQ(h, 650);
    EXPECT_EQ(bufferWidth, 760);
    EXPECT_EQ(bufferHeight, 650);
    EXPECT_FLOAT_EQ(drawingScaleX, 1.0f);
    EXPECT_FLOAT_EQ(drawingScaleY, 1.0f);
    TTF_Font* reference = openEmbeddedFont(16);
    ASSERT_NE(reference, nullptr) << SDL_GetError();
    EXPECT_EQ(TTF_FontHeight(font), TTF_FontHeight(reference));
    TTF_CloseFont(reference);
    ASSERT_NE(large, nullptr);
}

TEST_F(AppTest, UnchangedOutputKeepsBufferFontsAndCachedTexts)
{
    SDL_Texture* buffer = frameBuffer;
    TTF_Font* small = font;
    SDL_Texture* cached =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    textImages[TextKey{"Punkte", 0, 0, 0, false}] = TextImage{cached, 4, 4};
    ASSERT_TRUE(resizeGraphics());
    EXPECT_EQ(frameBuffer, buffer);
    EXPECT_EQ(font, small);
    EXPECT_EQ(textImages.size(), 1u);
}

TEST_F(AppTest, NewOutputSizeRebuildsEverythingTogether)
{
    SDL_Texture* cached =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    textImages[TextKey{"Punkte", 0, 0, 0, false}] = TextImage{cached, 4, 4};
    winTrail = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                 bufferWidth, bufferHeight);
    paintedWinStamps = 7;
    const int fontHeight = TTF_FontHeight(font);

    // Without a logical size the software renderer's output is the window.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_SetWindowSize(window, 380, 325);
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
    SDL_DestroyTexture(probe);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (ow != 380)
        GTEST_SKIP() << "this video driver keeps the output at " << ow << " x " << oh;

    ASSERT_TRUE(resizeGraphics()) << SDL_GetError();
    EXPECT_EQ(bufferWidth, 380);
    EXPECT_EQ(bufferHeight, 325);
    EXPECT_FLOAT_EQ(drawingScaleX, 0.5f);
    EXPECT_FLOAT_EQ(drawingScaleY, 0.5f);
    EXPECT_TRUE(textImages.empty());
    EXPECT_EQ(winTrail, nullptr);
    EXPECT_EQ(paintedWinStamps, 0u);
    EXPECT_LT(TTF_FontHeight(font), fontHeight);
}

TEST_F(AppTest, FreeGraphicsReleasesTheTargets)
{
    freeGraphics();
    EXPECT_EQ(cardAtlas, nullptr);
    EXPECT_EQ(frameBuffer, nullptr);
    EXPECT_EQ(winTrail, nullptr);
    EXPECT_TRUE(textImages.empty());
}

}  // namespace
