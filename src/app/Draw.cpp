// The drawing primitives: rectangles, lines, cached texts, bevels and cards
// from the atlas, all in board units through the renderer's scale.
#include "Draw.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "Geometry.h"
#include "Graphics.h"
#include "TextCache.h"

namespace {

// Atlas cells are twice the card's size in board units, so at a drawing
// scale of 2 a card is copied pixel for pixel.
constexpr int cellWidth = 2 * CW;
constexpr int cellHeight = 2 * CH;
constexpr int backRow = 4;

// The first frame-buffer pixel at or after board coordinate b: the one whose
// centre a filled rectangle starting at b covers.
int pixelEdge(int b, float scale)
{
    return static_cast<int>(std::ceil(static_cast<float>(b) * scale - 0.5f));
}

// A line one unit thick is thinner than a pixel below scale 1, and SDL's
// rasteriser then drops it on every other row; at fractional scales it
// comes out one or two pixels thick by position. So a straight line is
// filled in pixels: the unit rows (or columns) it covers, at least one pixel,
// on the same pixel edges as the rectangles and cards beside it.
void straightLine(int x, int y, int xx, int yy)
{
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    const int left = pixelEdge(std::min(x, xx), sx);
    const int right = std::max(pixelEdge(std::max(x, xx) + 1, sx), left + 1);
    const int top = pixelEdge(std::min(y, yy), sy);
    const int bottom = std::max(pixelEdge(std::max(y, yy) + 1, sy), top + 1);
    const SDL_Rect pixels{left, top, right - left, bottom - top};
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_RenderFillRect(renderer, &pixels);
    SDL_RenderSetScale(renderer, sx, sy);
}

void outline(int x, int y, int w, int h)
{
    straightLine(x, y, x + w - 1, y);
    straightLine(x, y + h - 1, x + w - 1, y + h - 1);
    straightLine(x, y, x, y + h - 1);
    straightLine(x + w - 1, y, x + w - 1, y + h - 1);
}

}  // namespace

void fill(int x, int y, int w, int h, SDL_Color c)
{
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    const SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer, &r);
}

void line(int x, int y, int xx, int yy, SDL_Color c)
{
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    if (x == xx || y == yy)
        straightLine(x, y, xx, yy);
    else
        SDL_RenderDrawLine(renderer, x, y, xx, yy);
}

int textExtent(int pixels, float scale)
{
    return static_cast<int>(std::lround(static_cast<float>(pixels) / scale));
}

void text(const std::string& s, int x, int y, SDL_Color c, bool big)
{
    const TextKey key{s, c.r, c.g, c.b, big};
    auto found = textImages.find(key);
    if (found == textImages.end()) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(big ? large : font, s.c_str(), c);
        if (!surface)
            return;
        TextImage image{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (!image.texture)
            return;
        // Only the changing labels (score, seconds) keep adding entries, so a
        // wholesale flush now and then is cheaper than tracking use; the
        // fixed labels are simply rasterised again once.
        if (textImages.size() >= textCacheLimit)
            flushTextImages();
        found = textImages.emplace(key, image).first;
    }
    const TextImage& image = found->second;
    // The fonts are opened at the frame buffer's scale, so dividing by the
    // scale here undoes the renderer's multiplication: the text lands on its
    // own pixels and stays sharp.
    const SDL_Rect destination{x, y, textExtent(image.width, drawingScaleX),
                               textExtent(image.height, drawingScaleY)};
    SDL_RenderCopy(renderer, image.texture, nullptr, &destination);
}

int textWidth(const std::string& s, bool big)
{
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(big ? large : font, s.c_str(), &w, &h) != 0)
        return 0;
    return textExtent(w, drawingScaleX);
}

void bevel(int x, int y, int w, int h, bool sunken)
{
    fill(x, y, w, h, bevelFace);
    const SDL_Color light = sunken ? bevelSunkenLight : white;
    const SDL_Color dark = sunken ? white : bevelDark;
    line(x, y, x + w - 1, y, light);
    line(x, y, x, y + h - 1, light);
    line(x + w - 1, y, x + w - 1, y + h - 1, dark);
    line(x, y + h - 1, x + w - 1, y + h - 1, dark);
}

void card(sol::Card c, int x, int y, bool sel, int width)
{
    const SDL_Rect source =
        c.up ? SDL_Rect{(c.rank - 1) * cellWidth, c.suit * cellHeight, cellWidth, cellHeight}
             : SDL_Rect{0, backRow * cellHeight, cellWidth, cellHeight};
    const SDL_Rect destination{x, y, width, CH};
    SDL_RenderCopy(renderer, cardAtlas, &source, &destination);
    if (!sel)
        return;
    SDL_SetRenderDrawColor(renderer, selectionGold.r, selectionGold.g, selectionGold.b, 255);
    outline(x, y, CW, CH);
    outline(x + 1, y + 1, CW - 2, CH - 2);
}

void frameAround(const SDL_Rect& r, int distance, int thickness, SDL_Color c)
{
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    for (int k = distance + 1; k <= distance + thickness; ++k)
        outline(r.x - k, r.y - k, r.w + 2 * k, r.h + 2 * k);
}
