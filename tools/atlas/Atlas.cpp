// The card atlas: every face and the back rendered into their cells on the
// green table, and the previews.
#include "Atlas.h"

#include <cmath>
#include <cstdint>

#include "CardArt.h"
#include "Palette.h"

namespace {

// The stride counts bytes and may be larger than the pixels of a row need, so the row is found on
// the byte pointer and x is added only after the cast to 32-bit pixels. Nothing checks the range
// of x and y. Callers flush the surface before they use this and mark it dirty after writing.
std::uint32_t* pixel(cairo_surface_t* image, int x, int y)
{
    unsigned char* data = cairo_image_surface_get_data(image);
    return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(image)) + x;
}

// Lays a premultiplied card over the green table. A pixel the card does not
// touch at all (alpha 0) keeps the table colour exactly, so the outside of
// every rounded outline is pure (0, 128, 0) however the edge is smoothed.
void compositeOnTable(cairo_surface_t* card, cairo_surface_t* atlas, int left, int top)
{
    // Drawing still pending in cairo has to reach the pixel memory before it is read directly.
    cairo_surface_flush(card);
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            const std::uint32_t src = *pixel(card, x, y);
            const std::uint32_t a = src >> 24;
            // The atlas is RGB24, whose top byte carries no meaning; it is filled with 0xff.
            std::uint32_t out = 0xff000000;
            for (int channel = 0; channel < 3; ++channel) {
                // Red, green and blue sit at shifts 16, 8 and 0.
                const int shift = 16 - 8 * channel;
                const std::uint32_t c = (src >> shift) & 0xff;
                const std::uint32_t table = static_cast<std::uint32_t>(tableGreen[channel]);
                // The card's colour is already multiplied by its alpha, so only the table is
                // weighted; 127 rounds to the nearest value. Half-covered white (a = 128, c = 128)
                // over green 128 gives 128 + 64 = 192. With a = 0 the table's 128 comes back
                // exactly.
                const std::uint32_t mixed = c + (table * (255 - a) + 127) / 255;
                // While c is no larger than a, the sum cannot pass 255; the limit keeps a larger
                // one from spilling into the neighbouring channel.
                out |= (mixed > 255 ? 255 : mixed) << shift;
            }
            *pixel(atlas, left + x, top + y) = out;
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(atlas);
}

void paintTable(cairo_surface_t* atlas)
{
    cairo_t* cr = cairo_create(atlas);
    cairo_set_source_rgb(cr, tableGreen[0] / 255.0, tableGreen[1] / 255.0, tableGreen[2] / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

}  // namespace

// The table is painted first, so the cells right of the back in the last row simply stay green.
cairo_surface_t* renderAtlas()
{
    cairo_surface_t* atlas = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, atlasColumns * cellWidth, atlasRows * cellHeight);
    paintTable(atlas);
    cairo_surface_flush(atlas);

    // Each card gets a surface of its own, which cairo creates fully transparent. Its alpha then
    // tells card from table, and drawing past the cell is cut off instead of reaching a neighbour.
    auto place = [&](int column, int row, auto draw) {
        cairo_surface_t* card =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellWidth, cellHeight);
        cairo_t* cr = cairo_create(card);
        draw(cr);
        cairo_destroy(cr);
        compositeOnTable(card, atlas, column * cellWidth, row * cellHeight);
        cairo_surface_destroy(card);
    };
    // Ranks start at 1 but columns at 0: suit 2, rank 12 goes to column 11, row 2, with its top
    // left corner at (1760, 448).
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            place(rank - 1, suit, [&](cairo_t* cr) { drawCardFace(cr, suit, rank); });
    place(0, 4, [](cairo_t* cr) { drawCardBack(cr); });
    return atlas;
}

// Sizes are rounded to the nearest pixel, and the copy keeps the pixel format of the source. The
// caller destroys the result; `image` is left alone.
cairo_surface_t* scaledCopy(cairo_surface_t* image, double factor)
{
    const int w = static_cast<int>(std::lround(cairo_image_surface_get_width(image) * factor));
    const int h = static_cast<int>(std::lround(cairo_image_surface_get_height(image) * factor));
    cairo_surface_t* out = cairo_image_surface_create(cairo_image_surface_get_format(image), w, h);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, image, 0, 0);
    // Filter and extend belong to the pattern that setting the source has just created, so they
    // must be set after it. Padding repeats the border pixels, so the edges do not blend with
    // transparency.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

cairo_surface_t* courtsSheet(cairo_surface_t* atlas)
{
    constexpr int gap = 12, courts = 12, perRow = 6;
    constexpr int firstCourtColumn = 10;  // the jacks' column in the atlas
    constexpr int smallWidth = cellWidth / 2, smallHeight = cellHeight / 2;
    // With 80 × 112 small cards the sheet is 12 * 80 + 13 * 12 = 1116 wide and 112 + 448 + 48 =
    // 608 high. The large rows start 48 from the left, at heights 136 and 372.
    constexpr int sheetWidth = courts * smallWidth + (courts + 1) * gap;
    constexpr int sheetHeight = smallHeight + 2 * cellHeight + 4 * gap;
    constexpr int bigLeft = (sheetWidth - perRow * cellWidth - (perRow - 1) * gap) / 2;
    constexpr int bigTop = 2 * gap + smallHeight;

    cairo_surface_t* half = scaledCopy(atlas, 0.5);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight);
    paintTable(sheet);
    cairo_t* cr = cairo_create(sheet);
    // Copies the w × h pixels at (sx, sy) of `from` to (x, y).
    auto copy = [&](cairo_surface_t* from, int sx, int sy, int w, int h, int x, int y) {
        // Shifting the whole source by (x - sx, y - sy) brings its pixel (sx, sy) to (x, y); the
        // rectangle then lets only the wanted cell through.
        cairo_set_source_surface(cr, from, x - sx, y - sy);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    };
    for (int i = 0; i < courts; ++i) {
        // Card 7 is suit 2, column 11, a queen: eighth in the small row, and second in the lower
        // large row.
        const int suit = i / 3, column = firstCourtColumn + i % 3;
        copy(half, column * smallWidth, suit * smallHeight, smallWidth, smallHeight,
             gap + i * (smallWidth + gap), gap);
        copy(atlas, column * cellWidth, suit * cellHeight, cellWidth, cellHeight,
             bigLeft + (i % perRow) * (cellWidth + gap),
             bigTop + (i / perRow) * (cellHeight + gap));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(half);
    return sheet;
}
