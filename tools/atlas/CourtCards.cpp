// Jack (B), queen (D) and king (K): a framed panel, double-ended like a
// printed court card, with an emblem of the rank in each half: a cap with a
// feather, a flower, a crown.
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "CardArt.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace {

constexpr double panelLeft = 37, panelTop = 10;
constexpr double panelRight = cellWidth - panelLeft, panelBottom = cellHeight - panelTop;
// Where each half's emblem and small suit sit (the lower half is turned).
constexpr double emblemX = 80, emblemY = 56, emblemScale = 1.2;
constexpr double halfSuitX = 55, halfSuitY = 103;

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

// A point of the cubic Bézier curve p0 … p3 at t.
std::pair<double, double> bezier(const double (&p)[4][2], double t)
{
    const double u = 1 - t;
    const double w[4] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    double x = 0, y = 0;
    for (int i = 0; i < 4; ++i)
        x += w[i] * p[i][0], y += w[i] * p[i][1];
    return {x, y};
}

void capAndFeather(cairo_t* cr, int suit)
{
    const Rgb cloth = suitColour(suit);
    // The plume first: tucked behind the cap, it rises and sweeps back.
    constexpr double quill[4][2] = {{6, -2}, {2, -20}, {12, -31}, {32, -32}};
    cairo_move_to(cr, 1, -2);
    cairo_curve_to(cr, -10, -24, 8, -38, 32, -32);
    cairo_curve_to(cr, 20, -26, 13, -16, 13, -2);
    cairo_close_path(cr);
    outlined(cr, gold, goldDark, 1.1);
    cairo_move_to(cr, quill[0][0], quill[0][1]);
    cairo_curve_to(cr, quill[1][0], quill[1][1], quill[2][0], quill[2][1], quill[3][0],
                   quill[3][1]);
    setColour(cr, goldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 2; i < 8; ++i) {
        const auto [x, y] = bezier(quill, i / 9.0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 3.5, y - 4);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 4, y + 2);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    // The brim, then the soft crown of the cap above its jewelled band.
    cairo_save(cr);
    cairo_translate(cr, 0, 7);
    cairo_scale(cr, 31, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    outlined(cr, cloth, suitBlack, 1);
    cairo_move_to(cr, -21, 3);
    cairo_curve_to(cr, -27, -9, -14, -18, 0, -17);
    cairo_curve_to(cr, 16, -18, 27, -9, 21, 3);
    cairo_close_path(cr);
    outlined(cr, cloth, suitBlack, 1);
    cairo_move_to(cr, -14, -8);
    cairo_curve_to(cr, -10, -13, -4, -14, 2, -14);
    setColour(cr, ivory);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, -22, -2, 44, 7);
    outlined(cr, gold, goldDark, 1.1);
    setColour(cr, cloth);
    for (double x = -14; x <= 14.5; x += 9.33) {
        cairo_arc(cr, x, 1.5, 1.9, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void drawHalf(cairo_t* cr, int suit, int rank)
{
    drawSuit(cr, suit, halfSuitX, halfSuitY, 10.5);
    cairo_save(cr);
    cairo_translate(cr, emblemX, emblemY);
    cairo_scale(cr, emblemScale, emblemScale);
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
    cairo_rectangle(cr, panelLeft + 3.5, panelTop + 3.5, panelRight - panelLeft - 7,
                    panelBottom - panelTop - 7);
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
