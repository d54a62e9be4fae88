// The card atlas keeps the layout the card drawing relies on, and the icon
// files have the sizes and the alpha the desktop and the window expect.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Assets.h"

namespace {

constexpr int atlasWidth = 2080, atlasHeight = 1120;
constexpr int cellW = 160, cellH = 224;
constexpr int rowBytes = atlasWidth * 3;

std::uint32_t le(const unsigned char* p, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb green{0, 128, 0};

// (x, y) with y counted from the top; the file stores the bottom row first.
Rgb atlasPixel(int x, int y)
{
    const unsigned char* p = card_atlas_bmp + 54 + (atlasHeight - 1 - y) * rowBytes + x * 3;
    return {p[2], p[1], p[0]};
}

std::vector<Rgb> cell(int column, int row)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < cellH; ++y)
        for (int x = 0; x < cellW; ++x)
            pixels.push_back(atlasPixel(column * cellW + x, row * cellH + y));
    return pixels;
}

std::vector<unsigned char> readFile(const std::string& name)
{
    std::ifstream in(std::string(ASSET_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CardAtlas, HeaderHasEveryFieldOfTheFormat)
{
    ASSERT_EQ(card_atlas_bmp_size, 6988854u);
    EXPECT_EQ(std::memcmp(card_atlas_bmp, "BM", 2), 0);
    struct Field {
        int offset, size;
        std::uint32_t value;
        const char* name;
    };
    const Field fields[] = {
        {2, 4, 6988854, "file size"},  {6, 4, 0, "reserved"},
        {10, 4, 54, "pixel offset"},   {14, 4, 40, "header size"},
        {18, 4, 2080, "width"},        {22, 4, 1120, "height"},
        {26, 2, 1, "planes"},          {28, 2, 24, "bits per pixel"},
        {30, 4, 0, "compression"},     {34, 4, 6988800, "pixel size"},
        {38, 4, 3780, "x resolution"}, {42, 4, 3780, "y resolution"},
        {46, 4, 0, "colours used"},    {50, 4, 0, "important colours"},
    };
    for (const Field& f : fields)
        EXPECT_EQ(le(card_atlas_bmp + f.offset, f.size), f.value) << f.name;
}

// Every card, face or back, is an opaque rectangle whose rounded corners
// must show the table: the corner pixel and its two neighbours on the edges.
TEST(CardAtlas, CardsHaveTableGreenCornersAndAPaintedMiddle)
{
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 13; ++column) {
            if (row == 4 && column > 0)
                continue;
            SCOPED_TRACE("cell row " + std::to_string(row) + " column " + std::to_string(column));
            const int l = column * cellW, t = row * cellH, r = l + cellW - 1, b = t + cellH - 1;
            for (auto [x, y] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}}) {
                const int dx = x == l ? 1 : -1, dy = y == t ? 1 : -1;
                EXPECT_EQ(atlasPixel(x, y), green);
                EXPECT_EQ(atlasPixel(x + dx, y), green);
                EXPECT_EQ(atlasPixel(x, y + dy), green);
            }
            EXPECT_NE(atlasPixel(l + cellW / 2, t + cellH / 2), green);
            // The card reaches the middle of each edge: no green frame.
            EXPECT_NE(atlasPixel(l + cellW / 2, t), green);
            EXPECT_NE(atlasPixel(l, t + cellH / 2), green);
        }
    }
}

TEST(CardAtlas, BackDiffersFromEveryFace)
{
    const auto back = cell(0, 4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 13; ++column)
            EXPECT_NE(cell(column, row), back) << "row " << row << " column " << column;
}

TEST(CardAtlas, FacesDifferFromEachOther)
{
    std::vector<std::vector<Rgb>> faces;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 13; ++column)
            faces.push_back(cell(column, row));
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(faces[i], faces[j]) << "cards " << i << " and " << j;
}

TEST(CardAtlas, RestOfTheLastRowIsPlainTable)
{
    for (int y = 4 * cellH; y < atlasHeight; ++y)
        for (int x = cellW; x < atlasWidth; ++x)
            if (atlasPixel(x, y) != green)
                FAIL() << "pixel " << x << ", " << y << " is not table green";
}

// ---- The corner index, as a player reads it on a covered card.

// The index's box in a cell: the rank from the top down to `rankBottom`,
// the suit sign below it. The bottom-right corner holds the same, turned.
constexpr int indexLeft = 5, indexRight = 34, indexTop = 5, rankBottom = 31, indexBottom = 55;
constexpr Rgb ivory{253, 251, 243};
constexpr Rgb redInk{206, 18, 38}, blackInk{24, 24, 30};

// How much of the suit's ink a pixel holds (0 ivory … 1 ink), and how far it
// lies off the line from ivory to that ink (0 for anything the index draws).
struct Coverage {
    double ink, offLine;
};

Coverage coverage(Rgb p, Rgb ink)
{
    const double d[3] = {double(ink.r - ivory.r), double(ink.g - ivory.g), double(ink.b - ivory.b)};
    const double v[3] = {double(p.r - ivory.r), double(p.g - ivory.g), double(p.b - ivory.b)};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off = std::max(off, std::abs(v[i] - t * d[i]));
    return {t, off};
}

// The ink of one corner of a card, row by row over the index's box; the
// bottom-right corner is read turned, so that both come out alike.
std::vector<double> cornerInk(int column, int row, bool turned, int top, int bottom,
                              double& worstOffLine)
{
    const Rgb ink = row == 1 || row == 2 ? redInk : blackInk;
    std::vector<double> out;
    for (int y = top; y < bottom; ++y)
        for (int x = indexLeft; x < indexRight; ++x) {
            const int cx = turned ? cellW - 1 - x : x, cy = turned ? cellH - 1 - y : y;
            const Coverage c = coverage(atlasPixel(column * cellW + cx, row * cellH + cy), ink);
            worstOffLine = std::max(worstOffLine, c.offLine);
            out.push_back(c.ink);
        }
    return out;
}

int inkedPixels(const std::vector<double>& ink)
{
    return static_cast<int>(
        std::count_if(ink.begin(), ink.end(), [](double v) { return v > 0.5; }));
}

double largestDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// Both corners of every face show only the index, in the suit's ink: the
// same rank glyph for all four suits of a rank, the same suit sign for all
// thirteen ranks of a suit, as many inked pixels as when the deck was first
// drawn, so the picture of a card never reaches into what a covered card
// shows of it.
TEST(CardAtlas, EveryCornerIndexReadsAsItsRankAndSuit)
{
    // Pixels more than half inked in each rank glyph (ace … king) and suit
    // sign (spades, hearts, diamonds, clubs).
    constexpr int rankInk[13] = {204, 184, 182, 201, 195, 205, 139, 217, 209, 253, 282, 264, 212};
    constexpr int suitInk[4] = {213, 239, 138, 201};
    constexpr double sameGlyph = 0.1, offLineAllowed = 12;
    std::vector<double> rankOf[13][4], suitOf[13][4];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 13; ++column) {
            for (bool turned : {false, true}) {
                SCOPED_TRACE("suit " + std::to_string(row) + " rank " + std::to_string(column + 1) +
                             (turned ? ", bottom-right" : ""));
                double off = 0;
                const auto rank = cornerInk(column, row, turned, indexTop, rankBottom, off);
                const auto suit = cornerInk(column, row, turned, rankBottom, indexBottom, off);
                EXPECT_LE(off, offLineAllowed) << "a colour that is not the index's";
                if (turned) {
                    EXPECT_LE(largestDifference(rank, rankOf[column][row]), sameGlyph);
                    EXPECT_LE(largestDifference(suit, suitOf[column][row]), sameGlyph);
                } else {
                    EXPECT_EQ(inkedPixels(rank), rankInk[column]);
                    EXPECT_EQ(inkedPixels(suit), suitInk[row]);
                    rankOf[column][row] = rank;
                    suitOf[column][row] = suit;
                }
            }
        }
    }
    for (int column = 0; column < 13; ++column)
        for (int row = 1; row < 4; ++row) {
            EXPECT_LE(largestDifference(rankOf[column][row], rankOf[column][0]), sameGlyph)
                << "rank " << column + 1 << " reads differently in suit " << row;
            EXPECT_LE(largestDifference(suitOf[column][row], suitOf[0][row]), sameGlyph)
                << "suit " << row << " reads differently at rank " << column + 1;
        }
}

TEST(Icons, PngsAreSquareWithAlphaAtEverySize)
{
    for (int size : {48, 64, 128, 256}) {
        const std::string name = "icons/pelmo-" + std::to_string(size) + ".png";
        SCOPED_TRACE(name);
        const auto png = readFile(name);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_EQ(std::memcmp(png.data() + 12, "IHDR", 4), 0);
        auto be = [&](int at) {
            return std::uint32_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 |
                   png[at + 3];
        };
        EXPECT_EQ(be(16), std::uint32_t(size));
        EXPECT_EQ(be(20), std::uint32_t(size));
        EXPECT_EQ(png[24], 8) << "bit depth";
        EXPECT_EQ(png[25], 6) << "colour type RGBA";
    }
    const auto svg = readFile("icons/pelmo.svg");
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("width=\"256"), std::string::npos);
}

// The window icon is read by SDL_LoadBMP_RW, which keeps an alpha channel
// only when the header's bit masks name one.
TEST(Icons, WindowBmpLoadsWithItsAlpha)
{
    const auto bmp = readFile("icons/pelmo-window.bmp");
    ASSERT_FALSE(bmp.empty());
    SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), int(bmp.size())), 1);
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
    EXPECT_NE(icon->format->Amask, 0u);
    auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const unsigned char*>(icon->pixels) + y * icon->pitch;
        Uint8 r, g, b, a;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], icon->format, &r, &g, &b, &a);
        return a;
    };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(63, 0), 0);
    EXPECT_EQ(alpha(32, 32), 255);
    SDL_FreeSurface(icon);
}

}  // namespace
