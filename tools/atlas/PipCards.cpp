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
    int column;      // 0 left, 1 middle, 2 right
    double row;      // 0 top … 1 bottom
};

// The conventional French layouts.
constexpr double third = 1.0 / 3, sixth = 1.0 / 6;
const std::initializer_list<Pip> layouts[11] = {
    {}, {},
    {{1, 0}, {1, 1}},
    {{1, 0}, {1, 0.5}, {1, 1}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {0, third}, {2, third}, {1, 0.5}, {0, 2 * third}, {2, 2 * third}, {0, 1}, {2, 1}},
    {{0, 0}, {2, 0}, {1, sixth}, {0, third}, {2, third}, {0, 2 * third}, {2, 2 * third}, {1, 5 * sixth}, {0, 1}, {2, 1}},
};

// The ace of spades: a large spade in a ring of fine dots and an engraved
// ivory contour, the deck's signature card.
void drawAceOfSpades(cairo_t* cr)
{
    constexpr double cx = cellWidth / 2.0, cy = cellHeight / 2.0;
    setColour(cr, suitBlack);
    cairo_set_line_width(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, cx, cy, 53, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18;
        cairo_arc(cr, cx + 62.5 * std::cos(a), cy + 62.5 * std::sin(a), 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Four leaves on the ring's diagonals.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
        cairo_move_to(cr, 50, 0);
        cairo_curve_to(cr, 55, -5, 62, -5, 68, 0);
        cairo_curve_to(cr, 62, 5, 55, 5, 50, 0);
        cairo_restore(cr);
        cairo_fill(cr);
    }

    drawSuit(cr, spades, cx, cy - 2, 40);
    cairo_new_path(cr);
    suitPath(cr, spades, cx, cy - 4, 31);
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
