// The drawing primitives: rectangles, lines, cached texts, bevels and cards
// from the atlas, all in board units through the renderer's scale.
#include "Draw.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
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

// ---- Arrows: triangles through SDL_RenderGeometry, in board units.

namespace {

constexpr float shaftHalf = 4.0f;  // half the shaft's width
constexpr float headLength = 24.0f;
constexpr float headHalf = 14.0f;   // half the head's width at its base
constexpr float edgeUnits = 2.0f;   // the dark edge around it all
constexpr float tailRadius = 7.0f;  // the disc it starts from

struct Vec {
    float x, y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
float length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec unit(Vec a)
{
    const float l = length(a);
    return l > 0.0f ? a * (1.0f / l) : Vec{1.0f, 0.0f};
}
Vec normal(Vec d) { return {-d.y, d.x}; }

struct Triangles {
    std::vector<SDL_Vertex> vertices;
    void add(Vec a, Vec b, Vec c, SDL_Color colour)
    {
        for (const Vec v : {a, b, c})
            vertices.push_back({{v.x, v.y}, colour, {0, 0}});
    }
};

// The path cut back by the head's length: the shaft ends where the head
// begins.
std::vector<Vec> shaftOf(const std::vector<SDL_FPoint>& path, Vec tip, Vec direction)
{
    const Vec base = tip - direction * headLength;
    std::vector<Vec> shaft;
    for (const SDL_FPoint& p : path)
        if (length(Vec{p.x, p.y} - tip) > headLength)
            shaft.push_back({p.x, p.y});
    shaft.push_back(base);
    return shaft;
}

// The arrow's shaft and head, `grow` units wider on every side.
void arrowShape(Triangles& t, const std::vector<SDL_FPoint>& path, float grow, SDL_Color c)
{
    const Vec tip{path.back().x, path.back().y};
    const SDL_FPoint& before = path[path.size() - 2];
    const Vec direction = unit(tip - Vec{before.x, before.y});
    const std::vector<Vec> shaft = shaftOf(path, tip, direction);
    const float half = shaftHalf + grow;
    for (std::size_t k = 1; k < shaft.size(); ++k) {
        const Vec a = shaft[k - 1], b = shaft[k];
        const float l = length(b - a);
        // Each piece reaches half a width past its ends, so the joints of
        // a bent shaft close.
        const Vec d = unit(b - a);
        const Vec n = normal(d) * half;
        const Vec from = k == 1 ? a - d * grow : a - d * std::min(half, l);
        const Vec to = b + d * (k + 1 == shaft.size() ? 1.0f : std::min(half, l));
        t.add(from + n, from - n, to + n, c);
        t.add(from - n, to - n, to + n, c);
    }
    // The head, each of its sides moved out by `grow`: a corner moves along
    // the sum of its two sides' outward normals, so far that both sides keep
    // that distance.
    const Vec n = normal(direction);
    const Vec base = tip - direction * headLength;
    const std::array<Vec, 3> corners{tip, base + n * headHalf, base - n * headHalf};
    const Vec centre = (corners[0] + corners[1] + corners[2]) * (1.0f / 3.0f);
    std::array<Vec, 3> grown{};
    for (std::size_t k = 0; k < 3; ++k) {
        const Vec v = corners[k];
        const auto outward = [&](Vec other) {
            Vec m = normal(unit(other - v));
            const Vec middle = (v + other) * 0.5f;
            const Vec out = middle - centre;
            return m.x * out.x + m.y * out.y < 0.0f ? m * -1.0f : m;
        };
        const Vec a = outward(corners[(k + 1) % 3]);
        const Vec b = outward(corners[(k + 2) % 3]);
        grown[k] = v + (a + b) * (grow / (1.0f + a.x * b.x + a.y * b.y));
    }
    t.add(grown[0], grown[1], grown[2], c);
}

// A disc of `radius` units around `at`.
void disc(Triangles& t, Vec at, float radius, SDL_Color c)
{
    constexpr int pieces = 20;
    constexpr float turn = 6.2831853f / pieces;
    for (int k = 0; k < pieces; ++k) {
        const float a = turn * static_cast<float>(k), b = turn * static_cast<float>(k + 1);
        t.add(at, at + Vec{std::cos(a), std::sin(a)} * radius,
              at + Vec{std::cos(b), std::sin(b)} * radius, c);
    }
}

}  // namespace

void arrow(const std::vector<SDL_FPoint>& path, SDL_Color tail, SDL_Color head)
{
    if (path.size() < 2)
        return;
    Triangles t;
    const Vec start{path.front().x, path.front().y};
    arrowShape(t, path, edgeUnits, arrowEdge);
    disc(t, start, tailRadius + edgeUnits, arrowEdge);
    arrowShape(t, path, 0.0f, head);
    disc(t, start, tailRadius, tail);
    SDL_RenderGeometry(renderer, nullptr, t.vertices.data(), static_cast<int>(t.vertices.size()),
                       nullptr, 0);
}

SDL_Rect arrowBounds(const std::vector<SDL_FPoint>& path)
{
    float left = path.front().x, right = left, top = path.front().y, bottom = top;
    for (const SDL_FPoint& p : path) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The head and its edge reach out beyond the path's points.
    const float reach = headLength + headHalf + 2.0f * edgeUnits;
    const int x = static_cast<int>(std::floor(left - reach));
    const int y = static_cast<int>(std::floor(top - reach));
    return {x, y, static_cast<int>(std::ceil(right + reach)) - x,
            static_cast<int>(std::ceil(bottom + reach)) - y};
}
