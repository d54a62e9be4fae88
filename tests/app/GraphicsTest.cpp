// The render targets: the frame buffer and fonts follow the output size, and
// are rebuilt together only when it changes; on the OpenGL renderers the
// textures only grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Actions.h"
#include "AppFixture.h"
#include "Draw.h"
#include "Graphics.h"
#include "ProgramState.h"
#include "Scene.h"
#include "Selection.h"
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

struct TargetCase {
    const char* what;
    PixelSize have, need, displayBuffer, limit;
    PixelSize expected;
};

TEST(RenderTargetSize, ExactIsTheNeedWhateverThereWas)
{
    const PixelSize got =
        renderTargetSize(TargetSizing::exact, {1000, 855}, {380, 325}, {1871, 1600}, {0, 0});
    EXPECT_EQ(got.width, 380);
    EXPECT_EQ(got.height, 325);
}

TEST(RenderTargetSize, GrowOnlyFillsTheDisplayAndThenGrowsByWholeSteps)
{
    const PixelSize none{0, 0};
    const PixelSize display{1871, 1600};  // a 1920 x 1600 display at the board's aspect
    const TargetCase cases[] = {
        {"the first fills the display", none, {760, 650}, display, none, display},
        {"a smaller need keeps it", display, {380, 325}, display, none, display},
        {"the display's own buffer keeps it", display, display, display, none, display},
        {"past it one way: a step", display, {1900, 1500}, display, none, {2048, 1600}},
        {"past the display both ways", display, {1900, 1626}, display, none, {2048, 1792}},
        {"a larger display", {1263, 1080}, {1300, 1100}, {2526, 2160}, none, {2526, 2160}},
        {"display unknown: whole steps", none, {761, 651}, none, none, {768, 768}},
        {"a need on a step stays there", {768, 768}, {1024, 876}, none, none, {1024, 1024}},
        {"the renderer's limit cuts it", none, {2000, 1711}, none, {2040, 2040}, {2040, 1792}},
        {"but never the need", none, {2100, 1797}, none, {2048, 2048}, {2100, 2048}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelSize got =
            renderTargetSize(TargetSizing::growOnly, c.have, c.need, c.displayBuffer, c.limit);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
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

// A scene with something over every edge of the board: a card dragged past
// the lower right corner, a trail stamp cut by the field's right edge, the
// help panel's texts. In a texture larger than the buffer they spill past
// the region in use.
void buildEdgeScene()
{
    help = true;
    selected = 12;
    indexSelected = static_cast<int>(game.state.piles[12].size()) - 1;
    dragging = true;
    mx = 745;
    my = 610;
    grabX = 10;
    grabY = 10;
    winStamps = {{{1, 12, true}, 700, 480}, {{3, 1, true}, -30, 40}};
}

// Redraws at a window size and reads back what the window shows.
std::vector<Uint32> presentedAt(PixelSize windowSize)
{
    SDL_SetWindowSize(window, windowSize.width, windowSize.height);
    render();
    PixelSize output{0, 0};
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    // The whole output, as presented: SDL reads the board's viewport of it.
    const SDL_Rect whole{0, 0, output.width, output.height};
    std::vector<Uint32> shown(static_cast<size_t>(output.width) *
                              static_cast<size_t>(output.height));
    SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA8888, shown.data(),
                         output.width * static_cast<int>(sizeof(Uint32)));
    return shown;
}

// The pixel of `shown` (from presentedAt) where the board point (x, y) lies.
Uint32 shownAt(const std::vector<Uint32>& shown, int x, int y)
{
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &windowX, &windowY);
    return shown[static_cast<size_t>(windowY) * static_cast<size_t>(outputWidth) +
                 static_cast<size_t>(windowX)];
}

// The display of the dummy and offscreen drivers. The offscreen driver's
// OpenGL surface keeps the window's first size, so the window starts as
// large as anything drawn.
constexpr PixelSize displaySize{1024, 768};

// Sizes reached straight from the start, and then again after larger ones:
// the window must show the same pixels. Fractional scales both ways, where
// the letterboxed copy is not one to one, and the board's own size.
void expectSamePixelsAfterLargerSizes(const std::function<bool()>& start)
{
    const PixelSize sizes[] = {{761, 700}, {897, 700}, {640, 600}, {760, 650}};
    const PixelSize larger[] = {displaySize, {950, 760}};
    for (const PixelSize size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        ASSERT_TRUE(start()) << SDL_GetError();
        reset(false);
        buildEdgeScene();
        const std::vector<Uint32> direct = presentedAt(size);
        EXPECT_EQ(shownAt(direct, 300, 640), appfixture::rgba(192, 192, 192))
            << "the status bar is not where the board has it";
        for (const PixelSize step : larger)
            presentedAt(step);
        EXPECT_EQ(appfixture::differingPixels(presentedAt(size), direct), 0u);
        clearWinAnimation();
        appfixture::stop();
    }
}

TEST(RenderTargets, ASizeShowsTheSamePixelsAfterLargerSizes)
{
    expectSamePixelsAfterLargerSizes([] {
        return appfixture::start(
            {.windowWidth = displaySize.width, .windowHeight = displaySize.height});
    });
    for (const char* driver : {"opengl", "opengles2"}) {
        SCOPED_TRACE(driver);
        if (!appfixture::startOpenGL(driver, displaySize.width, displaySize.height)) {
            std::printf("no %s renderer on the offscreen driver here\n", driver);
            continue;
        }
        appfixture::stop();
        expectSamePixelsAfterLargerSizes([driver] {
            return appfixture::startOpenGL(driver, displaySize.width, displaySize.height);
        });
    }
}

// On the OpenGL renderers the scene goes into the top-left of a texture as
// large as the display's buffer. Frame buffer and trail there must hold
// exactly what textures of the buffer's own size would hold.
TEST(RenderTargets, OpenGLDrawsAsIntoATextureOfTheBuffersSize)
{
    for (const char* driver : {"opengl", "opengles2"}) {
        SCOPED_TRACE(driver);
        if (!appfixture::startOpenGL(driver, displaySize.width, displaySize.height))
            GTEST_SKIP() << "no " << driver << " renderer on the offscreen driver here";
        reset(false);
        buildEdgeScene();
        SDL_SetWindowSize(window, 761, 700);
        render();
        const std::vector<Uint32> shared = appfixture::readPixels(frameBuffer, bufferRegion());
        SDL_Texture* own = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_TARGET, bufferWidth, bufferHeight);
        ASSERT_NE(own, nullptr) << SDL_GetError();
        std::swap(frameBuffer, own);
        dropWinTrail();  // the trail is made again at the frame buffer's size
        redrawWhole();   // the scene cannot know its buffer was swapped
        render();
        const std::vector<Uint32> alone = appfixture::readPixels(frameBuffer, bufferRegion());
        std::swap(frameBuffer, own);
        SDL_DestroyTexture(own);
        EXPECT_EQ(appfixture::differingPixels(shared, alone), 0u);
        clearWinAnimation();
        appfixture::stop();
    }
}

// 200 distinct window sizes on the display, large and small mixed, while
// the win trail shows: on the OpenGL renderers the frame buffer and the
// trail made at the start hold every one of them.
TEST(RenderTargets, AStormOfWindowSizesMakesNoTargetOnOpenGL)
{
    for (const char* driver : {"opengl", "opengles2"}) {
        SCOPED_TRACE(driver);
        if (!appfixture::startOpenGL(driver, displaySize.width, displaySize.height))
            GTEST_SKIP() << "no " << driver << " renderer on the offscreen driver here";
        winStamps = {{{1, 12, true}, 300, 200}};
        render();
        ASSERT_NE(winTrail, nullptr);
        const int before = renderTargetsCreated;
        std::set<std::pair<int, int>> buffers;
        for (int i = 0; i < 200; ++i) {
            const int step = i * 73 % 200;  // 73 is prime to 200: every step once
            SDL_SetWindowSize(window, 200 + 4 * step, 160 + 3 * step);
            render();
            buffers.insert({bufferWidth, bufferHeight});
        }
        EXPECT_GT(buffers.size(), 150u) << "the storm asked for few buffer sizes";
        EXPECT_EQ(renderTargetsCreated - before, 0);
        EXPECT_NE(winTrail, nullptr);
        clearWinAnimation();
        appfixture::stop();
    }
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
