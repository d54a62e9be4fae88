// Number cards and aces.
#include <cmath>
#include <initializer_list>

#include "CardArt.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace {

// The pip field: three columns and a height in which a pip's row is given
// as a fraction from the top row (0) to the bottom row (1).
constexpr double columnX[3] = {51, 80, 109};
constexpr double topRow = 40;
constexpr double bottomRow = 184;
constexpr double pipSize = 13;

struct Pip {
    int column;  // 0 left, 1 middle, 2 right
    double row;  // 0 top … 1 bottom
};

// The conventional French layouts.
constexpr double third = 1.0 / 3, sixth = 1.0 / 6;
const std::initializer_list<Pip> layouts[11] = {
    {},
    {},
    {{1, 0}, {1, 1}},
    {{1, 0}, {1, 0.5}, {1, 1}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
    {{0, 0},
     {2, 0},
     {0, third},
     {2, third},
     {1, 0.5},
     {0, 2 * third},
     {2, 2 * third},
     {0, 1},
     {2, 1}},
    {{0, 0},
     {2, 0},
     {1, sixth},
     {0, third},
     {2, third},
     {0, 2 * third},
     {2, 2 * third},
     {1, 5 * sixth},
     {0, 1},
     {2, 1}},
};

// A leaf pointing along +x, from the origin to (length, 0).
void leaf(cairo_t* cr, double length, double width)
{
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.7, -width, length, 0);
    cairo_curve_to(cr, length * 0.7, width, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
}

// The ace of spades, the deck's signature card: a large spade with an
// engraved ivory contour inside a double ring and a laurel wreath whose two
// branches rise from the foot and meet above the tip.
void drawAceOfSpades(cairo_t* cr)
{
    constexpr double cx = cellWidth / 2.0, cy = cellHeight / 2.0;
    constexpr double wreath = 60;
    setColour(cr, suitBlack);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_arc(cr, cx, cy, 52, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, cx, cy, 48, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_set_line_width(cr, 1.1);
        if (side > 0)
            cairo_arc(cr, cx, cy, wreath, M_PI / 2 + 0.35, M_PI / 2 + 2.85);
        else
            cairo_arc_negative(cr, cx, cy, wreath, M_PI / 2 - 0.35, M_PI / 2 - 2.85);
        cairo_stroke(cr);
        for (int i = 0; i < 11; ++i) {
            const double a = M_PI / 2 + side * (0.45 + i * 0.235);
            for (int out : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, cx + wreath * std::cos(a), cy + wreath * std::sin(a));
                // Tangent toward the top of the wreath, tilted off the stem.
                cairo_rotate(cr, a + side * M_PI / 2 - side * out * 0.6);
                leaf(cr, 8.5, 2.6);
                cairo_restore(cr);
                cairo_fill(cr);
            }
        }
    }

    drawSuit(cr, spades, cx, cy - 2, 38);
    cairo_new_path(cr);
    suitPath(cr, spades, cx, cy - 4, 29);
    setColour(cr, ivory);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A small lozenge at the heart of the spade.
    cairo_move_to(cr, cx, cy - 12);
    cairo_line_to(cr, cx + 6, cy - 2);
    cairo_line_to(cr, cx, cy + 8);
    cairo_line_to(cr, cx - 6, cy - 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void drawPips(cairo_t* cr, int suit, int rank)
{
    for (const Pip& p : layouts[rank]) {
        const double y = topRow + p.row * (bottomRow - topRow);
        drawSuit(cr, suit, columnX[p.column], y, pipSize, p.row > 0.5);
    }
}

void drawAce(cairo_t* cr, int suit)
{
    if (suit == spades)
        drawAceOfSpades(cr);
    else
        drawSuit(cr, suit, cellWidth / 2.0, cellHeight / 2.0, 28);
}
