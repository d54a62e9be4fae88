// The render targets. The frame buffer follows the renderer's output size at
// the board's aspect, and the fonts are reopened at point sizes scaled to it,
// so text and lines are drawn at the output's own resolution. The frame
// buffer, the fonts, the text cache and the win trail are replaced together.
#include "Graphics.h"

#include <algorithm>
#include <cmath>

#include "Assets.h"
#include "Geometry.h"
#include "TextCache.h"

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
TTF_Font* font = nullptr;
TTF_Font* large = nullptr;
SDL_Texture* cardAtlas = nullptr;
SDL_Texture* frameBuffer = nullptr;
int bufferWidth = W;
int bufferHeight = H;
float drawingScaleX = 1.0f;
float drawingScaleY = 1.0f;
SDL_Texture* winTrail = nullptr;
std::size_t paintedWinStamps = 0;

namespace {

constexpr int smallFontPoints = 16;  // at scale 1
constexpr int largeFontPoints = 28;
constexpr int minimumFontPoints = 8;

// Rounds halves away from zero (std::lround does), never below `least`.
int roundAtLeast(double value, int least)
{
    return std::max(least, static_cast<int>(std::lround(value)));
}

}  // namespace

BufferLayout bufferLayoutFor(int outputWidth, int outputHeight)
{
    const double scale =
        std::min(static_cast<double>(outputWidth) / W, static_cast<double>(outputHeight) / H);
    return {roundAtLeast(scale * W, 1), roundAtLeast(scale * H, 1),
            roundAtLeast(scale * smallFontPoints, minimumFontPoints),
            roundAtLeast(scale * largeFontPoints, minimumFontPoints)};
}

TTF_Font* openEmbeddedFont(int points)
{
    // A stream of its own for every font: the font reads from it for as long
    // as it lives and closes it (freesrc 1), also when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(font_ttf, static_cast<int>(font_ttf_size));
    if (!stream)
        return nullptr;
    return TTF_OpenFontRW(stream, 1, points);
}

bool initGraphics()
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RWops* stream = SDL_RWFromConstMem(card_atlas_bmp, static_cast<int>(card_atlas_bmp_size));
    if (!stream)
        return false;
    SDL_Surface* atlas = SDL_LoadBMP_RW(stream, 1);
    if (!atlas)
        return false;
    cardAtlas = SDL_CreateTextureFromSurface(renderer, atlas);
    SDL_FreeSurface(atlas);
    if (!cardAtlas)
        return false;
    return resizeGraphics();
}

bool resizeGraphics()
{
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0)
        return false;
    const BufferLayout layout = bufferLayoutFor(outputWidth, outputHeight);
    if (frameBuffer && layout.width == bufferWidth && layout.height == bufferHeight)
        return true;

    SDL_Texture* nextBuffer = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, layout.width, layout.height);
    if (!nextBuffer)
        return false;
    TTF_Font* nextFont = openEmbeddedFont(layout.smallPoints);
    TTF_Font* nextLarge = openEmbeddedFont(layout.largePoints);
    if (!nextFont || !nextLarge) {
        // The old buffer, fonts and cached texts stay in use.
        if (nextFont)
            TTF_CloseFont(nextFont);
        if (nextLarge)
            TTF_CloseFont(nextLarge);
        SDL_DestroyTexture(nextBuffer);
        return false;
    }

    // The cached texts were rendered with the fonts about to be closed.
    flushTextImages();
    TTF_CloseFont(font);
    TTF_CloseFont(large);
    font = nextFont;
    large = nextLarge;
    if (frameBuffer)
        SDL_DestroyTexture(frameBuffer);
    frameBuffer = nextBuffer;
    // The trail is always the frame buffer's size; it is repainted from all
    // stamps at the next redraw.
    dropWinTrail();

    bufferWidth = layout.width;
    bufferHeight = layout.height;
    drawingScaleX = static_cast<float>(bufferWidth) / W;
    drawingScaleY = static_cast<float>(bufferHeight) / H;
    return true;
}

void freeGraphics()
{
    flushTextImages();
    if (cardAtlas)
        SDL_DestroyTexture(cardAtlas);
    if (frameBuffer)
        SDL_DestroyTexture(frameBuffer);
    dropWinTrail();
    cardAtlas = nullptr;
    frameBuffer = nullptr;
}

void dropWinTrail()
{
    if (winTrail)
        SDL_DestroyTexture(winTrail);
    winTrail = nullptr;
    paintedWinStamps = 0;
}
