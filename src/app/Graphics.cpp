// The render targets. The frame buffer follows the renderer's output size at
// the board's aspect, and the fonts are reopened at point sizes scaled to it,
// so text and lines are drawn at the output's own resolution. The fonts, the
// text cache and the win trail's painting are replaced together; the
// textures only when the renderer's sizing asks for another.
#include "Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
int renderTargetsCreated = 0;
unsigned graphicsGeneration = 0;

namespace {

constexpr int smallFontPoints = 16;  // at scale 1
constexpr int largeFontPoints = 28;
constexpr int minimumFontPoints = 8;
// Beyond the display's own buffer a texture grows by whole steps, so that
// dragging a window larger than its display makes one texture per step
// rather than one per pixel.
constexpr int targetSizeStep = 256;

// The trail texture dropWinTrail kept for reuse.
SDL_Texture* keptWinTrail = nullptr;
SDL_Texture* table = nullptr;  // tablePicture's texture

// Rounds halves away from zero (std::lround does), never below `least`.
int roundAtLeast(double value, int least)
{
    return std::max(least, static_cast<int>(std::lround(value)));
}

int roundUpToStep(int value)
{
    return (value + targetSizeStep - 1) / targetSizeStep * targetSizeStep;
}

// One direction of a grow-only texture that must grow: to the display's
// buffer, or for a need past it to the need rounded up to a step.
int grownExtent(int have, int need, int displayBuffer, int limit)
{
    const int grown = std::max(have, need <= displayBuffer ? displayBuffer : roundUpToStep(need));
    return limit > 0 ? std::max(need, std::min(grown, limit)) : grown;
}

PixelSize textureSize(SDL_Texture* texture)
{
    PixelSize size{0, 0};
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

bool holds(PixelSize have, PixelSize need)
{
    return have.width >= need.width && have.height >= need.height;
}

// The frame buffer that fills the window's display: the most a window on it
// asks for, fullscreen. In output pixels, which on a high-DPI display are
// more than the display's screen units. 0 x 0 if the display is unknown.
PixelSize displayBufferSize(int outputWidth, int outputHeight)
{
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds{};
    if (windowWidth <= 0 || windowHeight <= 0 || display < 0 ||
        SDL_GetDisplayBounds(display, &bounds) != 0)
        return {0, 0};
    const double pixelsPerUnit = std::max(static_cast<double>(outputWidth) / windowWidth,
                                          static_cast<double>(outputHeight) / windowHeight);
    const BufferLayout filled =
        bufferLayoutFor(static_cast<int>(std::ceil(bounds.w * pixelsPerUnit)),
                        static_cast<int>(std::ceil(bounds.h * pixelsPerUnit)));
    return {filled.width, filled.height};
}

// SDL's software renderer keeps nothing per target size, and it scales a
// card that crosses the target's edge differently from one that crosses a
// clip or viewport edge inside a larger target: its targets stay exact.
TargetSizing sizingFor(const SDL_RendererInfo& info)
{
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
                          (info.name && std::strcmp(info.name, "software") == 0);
    return software ? TargetSizing::exact : TargetSizing::growOnly;
}

SDL_Texture* createRenderTarget(PixelSize size)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888,
                                             SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (texture)
        ++renderTargetsCreated;
    return texture;
}

// `kept` if it is the frame buffer's texture size, else a new target of that
// size (`kept` destroyed); null on failure.
SDL_Texture* frameBufferSized(SDL_Texture* kept)
{
    const PixelSize size = textureSize(frameBuffer);
    if (kept && textureSize(kept) == size)
        return kept;
    if (kept)
        SDL_DestroyTexture(kept);
    return createRenderTarget(size);
}

// The frame buffer for a buffer of `need` pixels: the current one if it
// serves, else a new one (null on failure). A grown size that the renderer
// refuses falls back to exactly the need.
SDL_Texture* frameBufferFor(PixelSize need, int outputWidth, int outputHeight)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const PixelSize have = textureSize(frameBuffer);
    const PixelSize size =
        renderTargetSize(sizingFor(info), have, need, displayBufferSize(outputWidth, outputHeight),
                         {info.max_texture_width, info.max_texture_height});
    if (frameBuffer && size == have)
        return frameBuffer;
    SDL_Texture* texture = createRenderTarget(size);
    if (!texture && size != need)
        texture = createRenderTarget(need);
    // Every pixel of the scene is opaque: copied on unblended, the window
    // shows the same and the copy costs less.
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

}  // namespace

PixelSize renderTargetSize(TargetSizing sizing, PixelSize have, PixelSize need,
                           PixelSize displayBuffer, PixelSize limit)
{
    if (sizing == TargetSizing::exact)
        return need;
    if (holds(have, need))
        return have;
    return {grownExtent(have.width, need.width, displayBuffer.width, limit.width),
            grownExtent(have.height, need.height, displayBuffer.height, limit.height)};
}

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

    SDL_Texture* nextBuffer =
        frameBufferFor({layout.width, layout.height}, outputWidth, outputHeight);
    if (!nextBuffer)
        return false;
    if (nextBuffer == frameBuffer)
        nextBuffer = nullptr;  // the texture holds the new buffer: nothing to replace
    TTF_Font* nextFont = openEmbeddedFont(layout.smallPoints);
    TTF_Font* nextLarge = openEmbeddedFont(layout.largePoints);
    if (!nextFont || !nextLarge) {
        // The old buffer, fonts and cached texts stay in use.
        if (nextFont)
            TTF_CloseFont(nextFont);
        if (nextLarge)
            TTF_CloseFont(nextLarge);
        if (nextBuffer)
            SDL_DestroyTexture(nextBuffer);
        return false;
    }

    // The cached texts were rendered with the fonts about to be closed.
    flushTextImages();
    TTF_CloseFont(font);
    TTF_CloseFont(large);
    font = nextFont;
    large = nextLarge;
    if (nextBuffer) {
        if (frameBuffer)
            SDL_DestroyTexture(frameBuffer);
        frameBuffer = nextBuffer;
        // A kept trail texture is the old buffer's size.
        releaseWinTrail();
    }
    // The trail is painted at the buffer's scale; it is repainted from all
    // stamps at the next redraw.
    dropWinTrail();

    bufferWidth = layout.width;
    bufferHeight = layout.height;
    drawingScaleX = static_cast<float>(bufferWidth) / W;
    drawingScaleY = static_cast<float>(bufferHeight) / H;
    ++graphicsGeneration;
    return true;
}

void drawIntoBuffer(SDL_Texture* target)
{
    // The viewport is given in the units of the scale in force: in pixels
    // at scale 1, which a new target starts at but the current one may not.
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    const SDL_Rect region = bufferRegion();
    SDL_RenderSetViewport(renderer, &region);
    SDL_RenderSetScale(renderer, drawingScaleX, drawingScaleY);
}

void clearBuffer(SDL_Color colour)
{
    // A texture as large as the display would be cleared whole at every
    // redraw; unblended, a fill gives the region the clear's values. In
    // pixels, so no scale rounds an edge away.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    const SDL_Rect region = bufferRegion();
    SDL_RenderFillRect(renderer, &region);
    SDL_RenderSetScale(renderer, scaleX, scaleY);
}

void freeGraphics()
{
    flushTextImages();
    if (cardAtlas)
        SDL_DestroyTexture(cardAtlas);
    if (frameBuffer)
        SDL_DestroyTexture(frameBuffer);
    releaseWinTrail();
    if (table)
        SDL_DestroyTexture(table);
    table = nullptr;
    cardAtlas = nullptr;
    frameBuffer = nullptr;
    ++graphicsGeneration;
}

void dropWinTrail()
{
    if (winTrail) {
        if (keptWinTrail)
            SDL_DestroyTexture(keptWinTrail);
        keptWinTrail = winTrail;
    }
    winTrail = nullptr;
    paintedWinStamps = 0;
}

void releaseWinTrail()
{
    dropWinTrail();
    if (keptWinTrail)
        SDL_DestroyTexture(keptWinTrail);
    keptWinTrail = nullptr;
}

SDL_Texture* newWinTrail()
{
    SDL_Texture* trail = frameBufferSized(keptWinTrail);
    keptWinTrail = nullptr;
    if (trail)
        SDL_SetTextureBlendMode(trail, SDL_BLENDMODE_BLEND);
    return trail;
}

SDL_Texture* tablePicture()
{
    table = frameBufferSized(table);
    // Copied onto the frame buffer as it is, pixel for pixel.
    if (table)
        SDL_SetTextureBlendMode(table, SDL_BLENDMODE_NONE);
    return table;
}
