// Jack (B), queen (D) and king (K): a framed panel, double-ended like a
// printed court card, with an emblem of the rank in each half: a cap with a
// feather, a flower, a crown.
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "CardArt.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace {

constexpr double panelLeft = 37, panelTop = 10;
constexpr double panelRight = cellWidth - panelLeft, panelBottom = cellHeight - panelTop;
// Where each half's emblem and small suit sit (the lower half is turned).
constexpr double emblemX = 82, emblemY = 60;
constexpr double cornerSuitX = 50, cornerSuitY = 24;

void outlined(cairo_t* cr, Rgb fill, Rgb line, double width)
{
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Each emblem is drawn about the origin, within ±32 across and ±26 down.

void crown(cairo_t* cr, int suit)
{
    const Rgb velvet = suitColour(suit);
    cairo_move_to(cr, -25, 6);
    cairo_line_to(cr, -30, -15);
    cairo_line_to(cr, -13, -3);
    cairo_line_to(cr, 0, -21);
    cairo_line_to(cr, 13, -3);
    cairo_line_to(cr, 30, -15);
    cairo_line_to(cr, 25, 6);
    cairo_close_path(cr);
    outlined(cr, gold, goldDark, 1.2);
    cairo_move_to(cr, -20, 5);
    cairo_line_to(cr, -23, -7);
    cairo_line_to(cr, -12, 2);
    cairo_line_to(cr, 0, -12);
    cairo_line_to(cr, 12, 2);
    cairo_line_to(cr, 23, -7);
    cairo_line_to(cr, 20, 5);
    cairo_close_path(cr);
    setColour(cr, velvet);
    cairo_fill(cr);

    cairo_rectangle(cr, -27, 5, 54, 12);
    outlined(cr, gold, goldDark, 1.2);
    for (double x : {-15.0, 0.0, 15.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 11);
        cairo_scale(cr, 4, 3.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, velvet);
        cairo_fill(cr);
    }
    for (auto [x, y, r] : {std::tuple{-30.0, -15.0, 3.6}, {30.0, -15.0, 3.6}, {0.0, -21.0, 4.2}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        outlined(cr, velvet, goldDark, 0.8);
    }
    // Ermine under the band.
    cairo_rectangle(cr, -27, 17, 54, 6);
    outlined(cr, ivory, goldDark, 1);
    setColour(cr, suitBlack);
    for (double x = -22; x <= 22; x += 8.8) {
        cairo_arc(cr, x, 20, 1.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void flower(cairo_t* cr, int suit)
{
    cairo_move_to(cr, 0, 25);
    cairo_curve_to(cr, -3, 14, 3, 6, 0, -4);
    setColour(cr, leafGreen);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -1, 17);
    cairo_curve_to(cr, -8, 8, -18, 10, -24, 4);
    cairo_curve_to(cr, -17, 17, -8, 19, -1, 17);
    cairo_move_to(cr, 1, 12);
    cairo_curve_to(cr, 8, 3, 18, 5, 24, -1);
    cairo_curve_to(cr, 17, 12, 8, 14, 1, 12);
    cairo_fill(cr);

    constexpr double headY = -9;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_arc(cr, 10 * std::cos(a), headY + 10 * std::sin(a), 9, 0, 2 * M_PI);
        outlined(cr, suitColour(suit), ivory, 1.2);
    }
    cairo_arc(cr, 0, headY, 6.5, 0, 2 * M_PI);
    outlined(cr, gold, goldDark, 1.2);
    setColour(cr, goldDark);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_arc(cr, 3 * std::cos(a), headY + 3 * std::sin(a), 1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void capAndFeather(cairo_t* cr, int suit)
{
    // The feather first, so the cap's crown overlaps its quill.
    cairo_move_to(cr, 20, 6);
    cairo_curve_to(cr, 20, -16, -2, -30, -31, -24);
    cairo_curve_to(cr, -8, -16, 6, -10, 20, 6);
    outlined(cr, gold, goldDark, 1.2);
    cairo_move_to(cr, 20, 6);
    cairo_curve_to(cr, 14, -14, -4, -22, -31, -24);
    setColour(cr, goldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    cairo_move_to(cr, -26, 8);
    cairo_curve_to(cr, -28, -10, -8, -18, 6, -15);
    cairo_curve_to(cr, 20, -12, 28, -4, 26, 8);
    cairo_close_path(cr);
    outlined(cr, suitColour(suit), suitBlack, 1);
    cairo_rectangle(cr, -28, 6, 56, 9);
    outlined(cr, gold, goldDark, 1.2);
    setColour(cr, suitColour(suit));
    for (double x = -20; x <= 20; x += 10) {
        cairo_arc(cr, x, 10.5, 2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The brim.
    cairo_move_to(cr, -30, 15);
    cairo_curve_to(cr, -12, 21, 12, 21, 30, 15);
    cairo_line_to(cr, 28, 19);
    cairo_curve_to(cr, 12, 25, -12, 25, -28, 19);
    cairo_close_path(cr);
    outlined(cr, suitColour(suit), suitBlack, 1);
}

void drawHalf(cairo_t* cr, int suit, int rank)
{
    drawSuit(cr, suit, cornerSuitX, cornerSuitY, 8);
    cairo_save(cr);
    cairo_translate(cr, emblemX, emblemY);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    if (rank == 11)
        capAndFeather(cr, suit);
    else if (rank == 12)
        flower(cr, suit);
    else
        crown(cr, suit);
    cairo_restore(cr);
}

}  // namespace

void drawCourt(cairo_t* cr, int suit, int rank)
{
    const Rgb ink = suitColour(suit);
    cairo_new_path(cr);
    cairo_rectangle(cr, panelLeft, panelTop, panelRight - panelLeft, panelBottom - panelTop);
    outlined(cr, panelPaper, ink, 1.6);
    cairo_rectangle(cr, panelLeft + 3.5, panelTop + 3.5, panelRight - panelLeft - 7, panelBottom - panelTop - 7);
    setColour(cr, gold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The diagonal that parts the two ends.
    cairo_move_to(cr, panelLeft + 3.5, cellHeight / 2.0 + 16);
    cairo_line_to(cr, panelRight - 3.5, cellHeight / 2.0 - 16);
    setColour(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    bothEnds(cr, [&] { drawHalf(cr, suit, rank); });
}
