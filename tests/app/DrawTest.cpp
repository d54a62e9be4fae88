// The drawing primitives, read back from the frame buffer: bevels, lines,
// cards and the selection frame, and the text cache.
#include <gtest/gtest.h>

#include <string>

#include "AppFixture.h"
#include "Draw.h"
#include "Graphics.h"
#include "TextCache.h"

namespace {

using appfixture::rgba;

// Draws into the frame buffer in board units, as a scene does.
void beginDrawing()
{
    SDL_SetRenderTarget(renderer, frameBuffer);
    SDL_RenderSetScale(renderer, drawingScaleX, drawingScaleY);
    SDL_SetRenderDrawColor(renderer, 0, 128, 0, 255);
    SDL_RenderClear(renderer);
}

Uint32 pixel(int x, int y) { return appfixture::readPixels(frameBuffer, {x, y, 1, 1})[0]; }

TEST_F(AppTest, BevelEdgesLieOnTheOutermostRowsAndColumns)
{
    const Uint32 face = rgba(192, 192, 192), light = rgba(255, 255, 255), dark = rgba(64, 64, 64);
    const Uint32 sunkenLight = rgba(96, 96, 96);
    beginDrawing();
    bevel(0, 0, 760, 30, false);
    bevel(100, 100, 50, 40, true);
    const struct {
        int x, y;
        Uint32 colour;
    } cases[] = {
        {300, 0, light},
        {0, 15, light},
        {300, 29, dark},
        {759, 15, dark},
        {759, 0, dark},
        {0, 29, dark},
        {1, 1, face},
        {758, 28, face},
        {300, 30, rgba(0, 128, 0)},  // the bar ends at row 29
        {120, 100, sunkenLight},
        {100, 120, sunkenLight},
        {149, 120, light},
        {120, 139, light},
        {101, 101, face},
        {148, 138, face},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(pixel(c.x, c.y), c.colour);
    }
}

// The accelerated renderers are the ones that drop sub-pixel lines; the
// software renderer is the fallback where none is available, and in the
// sanitizer build, where the GL driver's leaks come from modules that are
// unloaded before LeakSanitizer could name them.
bool startAtHalfScale()
{
    appfixture::Options options{.videoDriver = "dummy",
                                .rendererFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
                                .windowWidth = W / 2,
                                .windowHeight = H / 2};
#ifndef __SANITIZE_ADDRESS__
    appfixture::Options accelerated = options;
    accelerated.videoDriver = "offscreen";
    accelerated.rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // Named, since without a GPU the game's own choice is the software one.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    const bool started = appfixture::start(accelerated);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
    if (started)
        return true;
    appfixture::stop();
#endif
    return appfixture::start(options);
}

// Below scale 1 a unit is less than a pixel; the edges must not vanish.
TEST(DrawingAtHalfScale, LinesAndFramesKeepOnePixel)
{
    ASSERT_TRUE(startAtHalfScale()) << SDL_GetError();
    ASSERT_FLOAT_EQ(drawingScaleX, 0.5f);
    beginDrawing();
    bevel(0, 0, 760, 30, false);
    line(24, 58, 24, 170, SDL_Color{0, 64, 0, 255});
    line(24, 170, 104, 170, SDL_Color{64, 176, 64, 255});
    card(sol::Card{0, 1, true}, 126, 204, true);
    const struct {
        int x, y;
        Uint32 colour;
    } cases[] = {
        {100, 0, rgba(255, 255, 255)}, {0, 7, rgba(255, 255, 255)},  {100, 1, rgba(192, 192, 192)},
        {100, 14, rgba(64, 64, 64)},   {379, 7, rgba(64, 64, 64)},   {100, 15, rgba(0, 128, 0)},
        {12, 29, rgba(0, 64, 0)},      {12, 60, rgba(0, 64, 0)},     {13, 60, rgba(0, 128, 0)},
        {30, 85, rgba(64, 176, 64)},   {30, 84, rgba(0, 128, 0)},    {63, 140, rgba(255, 210, 0)},
        {102, 140, rgba(255, 210, 0)}, {80, 102, rgba(255, 210, 0)}, {80, 157, rgba(255, 210, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(pixel(c.x, c.y), c.colour);
    }
    appfixture::stop();
}

TEST_F(AppTest, FillAndLineDrawOpaqueWhateverTheAlpha)
{
    beginDrawing();
    fill(10, 10, 5, 5, SDL_Color{200, 10, 20, 0});
    line(20, 10, 30, 10, SDL_Color{5, 6, 7, 40});
    EXPECT_EQ(pixel(12, 12), rgba(200, 10, 20));
    EXPECT_EQ(pixel(15, 12), rgba(0, 128, 0));  // w and h are sizes, not end points
    EXPECT_EQ(pixel(20, 10), rgba(5, 6, 7));
    EXPECT_EQ(pixel(30, 10), rgba(5, 6, 7));  // both end points included
}

TEST_F(AppTest, TextIsRasterisedOncePerStringColourAndSize)
{
    beginDrawing();
    text("Punkte: 0", 460, 628, black, false);
    ASSERT_EQ(textImages.size(), 1u);
    SDL_Texture* first = textImages.begin()->second.texture;
    text("Punkte: 0", 460, 628, black, false);
    text("Punkte: 0", 10, 10, SDL_Color{0, 0, 0, 17}, false);  // alpha is not part of the key
    EXPECT_EQ(textImages.size(), 1u);
    EXPECT_EQ(textImages.begin()->second.texture, first);

    text("Punkte: 0", 460, 628, white, false);
    text("Punkte: 0", 460, 628, black, true);
    EXPECT_EQ(textImages.size(), 3u);
    const TextImage& small = textImages.at(TextKey{"Punkte: 0", 0, 0, 0, false});
    const TextImage& big = textImages.at(TextKey{"Punkte: 0", 0, 0, 0, true});
    EXPECT_GT(big.height, small.height);
    EXPECT_GT(big.width, small.width);
}

TEST_F(AppTest, TextCacheFlushesWholesaleBeyondItsLimit)
{
    beginDrawing();
    for (int i = 0; i < 256; ++i)
        text(std::to_string(i), 0, 0, black, false);
    ASSERT_EQ(textImages.size(), 256u);
    text("17", 0, 0, black, false);  // cached already: no flush
    EXPECT_EQ(textImages.size(), 256u);
    text("Zeit: 1", 0, 0, black, false);
    ASSERT_EQ(textImages.size(), 1u);
    EXPECT_EQ(textImages.count(TextKey{"Zeit: 1", 0, 0, 0, false}), 1u);
}

TEST_F(AppTest, TextLandsOnItsOwnPixels)
{
    // The destination in board units is the texture's pixel size divided by
    // the scale, rounded half away from zero in single precision.
    const struct {
        int pixels;
        float scale;
        int units;
    } cases[] = {{16, 1.0f, 16},    {17, 2.0f, 9},     {15, 2.0f, 8}, {9, 0.5f, 18},
                 {25, 1.5395f, 16}, {62, 2.2158f, 28}, {1, 4.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " / " << c.scale);
        EXPECT_EQ(textExtent(c.pixels, c.scale), c.units);
    }

    // At scale 1 the text is copied one to one: its black pixels are exactly
    // where the font engine put them.
    beginDrawing();
    text("Hilfe", 170, 6, black, false);
    TTF_Font* reference = openEmbeddedFont(16);
    ASSERT_NE(reference, nullptr);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(reference, "Hilfe", black);
    TTF_CloseFont(reference);
    ASSERT_NE(glyphs, nullptr);
    SDL_Surface* rgbaGlyphs = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(glyphs);
    ASSERT_NE(rgbaGlyphs, nullptr);
    const auto drawn = appfixture::readPixels(frameBuffer, {170, 6, rgbaGlyphs->w, rgbaGlyphs->h});
    int opaque = 0;
    for (int y = 0; y < rgbaGlyphs->h; ++y)
        for (int x = 0; x < rgbaGlyphs->w; ++x) {
            const Uint32 source =
                static_cast<const Uint32*>(rgbaGlyphs->pixels)[y * rgbaGlyphs->pitch / 4 + x];
            if ((source & 0xff) != 255)
                continue;
            ++opaque;
            EXPECT_EQ(drawn[static_cast<size_t>(y * rgbaGlyphs->w + x)], rgba(0, 0, 0))
                << x << ", " << y;
        }
    SDL_FreeSurface(rgbaGlyphs);
    EXPECT_GT(opaque, 20);
}

TEST_F(AppTest, TextIsRasterisedAgainAfterTheFontsAreReopened)
{
    beginDrawing();
    text("Spiel", 12, 6, black, false);
    const int before = textImages.begin()->second.height;

    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetLogicalSize(renderer, 0, 0);  // the software renderer's output is then the window
    SDL_SetWindowSize(window, 380, 325);
    SDL_DestroyTexture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 1, 1));
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (ow != 380)
        GTEST_SKIP() << "this video driver keeps the output at " << ow << " x " << oh;
    ASSERT_TRUE(resizeGraphics()) << SDL_GetError();
    EXPECT_TRUE(textImages.empty());

    beginDrawing();
    text("Spiel", 12, 6, black, false);
    ASSERT_EQ(textImages.size(), 1u);
    EXPECT_LT(textImages.begin()->second.height, before);
}

}  // namespace
