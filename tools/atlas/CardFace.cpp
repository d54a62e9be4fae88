// One card face: the rounded outline, the corner indices and the picture.
#include <cmath>

#include "CardArt.h"
#include "IndexFont.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace {

// The corner index: German rank letters, the rank above a small suit. It
// sits in the strip a covering card leaves visible: the left 32 units of a
// card under the waste fan, the top 50 of one under a column's card.
constexpr const char* rankLabels[14] = {"",  "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "B", "D", "K"};
constexpr double indexCentreX = 18;
constexpr double indexRankTop = 7;
constexpr double indexCapHeight = 22;
constexpr double indexMaxWidth = 25;
constexpr double indexSuitY = 41.5;
constexpr double indexSuitSize = 9.5;

void drawIndex(cairo_t* cr, int suit, int rank)
{
    cairo_new_path(cr);
    indexTextPath(cr, rankLabels[rank], indexCentreX, indexRankTop, indexCapHeight, 1.5,
                  indexMaxWidth);
    setColour(cr, suitColour(suit));
    cairo_fill(cr);
    drawSuit(cr, suit, indexCentreX, indexSuitY, indexSuitSize);
}

}  // namespace

void cardOutlinePath(cairo_t* cr, double inset, double radius)
{
    const double l = inset, t = inset, r = cellWidth - inset, b = cellHeight - inset;
    cairo_new_sub_path(cr);
    cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawCardFace(cairo_t* cr, int suit, int rank, double borderWidth)
{
    // Everything on a face lies inside the outline, so it needs no clip
    // (which keeps the SVG icon free of clip paths).
    cairo_save(cr);
    cairo_new_path(cr);
    cardOutlinePath(cr, 0);
    setColour(cr, ivory);
    cairo_fill(cr);

    if (rank == 1)
        drawAce(cr, suit);
    else if (rank <= 10)
        drawPips(cr, suit, rank);
    else
        drawCourt(cr, suit, rank);
    bothEnds(cr, [&] { drawIndex(cr, suit, rank); });

    cairo_new_path(cr);
    cardOutlinePath(cr, borderWidth / 2, cornerRadius - borderWidth / 2);
    setColour(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
}
