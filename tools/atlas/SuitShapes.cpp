// The four suit shapes as cairo paths.
#include "SuitShapes.h"

#include <cmath>

#include "Palette.h"

namespace {

// Each shape is drawn in a unit box, x and y from −1 to 1, y downwards.
// Every sub-path runs clockwise on screen, so overlapping parts (the club's
// leaves and stem) join under the nonzero fill rule instead of cancelling.

void heart(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.98);
    cairo_curve_to(cr, -0.26, 0.68, -1.0, 0.24, -1.0, -0.36);
    cairo_curve_to(cr, -1.0, -0.78, -0.70, -0.98, -0.47, -0.98);
    cairo_curve_to(cr, -0.22, -0.98, -0.06, -0.82, 0, -0.60);
    cairo_curve_to(cr, 0.06, -0.82, 0.22, -0.98, 0.47, -0.98);
    cairo_curve_to(cr, 0.70, -0.98, 1.0, -0.78, 1.0, -0.36);
    cairo_curve_to(cr, 1.0, 0.24, 0.26, 0.68, 0, 0.98);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr)
{
    cairo_move_to(cr, 0, -1.04);
    cairo_curve_to(cr, 0.22, -0.64, 0.50, -0.30, 0.80, 0);
    cairo_curve_to(cr, 0.50, 0.30, 0.22, 0.64, 0, 1.04);
    cairo_curve_to(cr, -0.22, 0.64, -0.50, 0.30, -0.80, 0);
    cairo_curve_to(cr, -0.50, -0.30, -0.22, -0.64, 0, -1.04);
    cairo_close_path(cr);
}

void spade(cairo_t* cr)
{
    cairo_move_to(cr, 0, -1.0);
    cairo_curve_to(cr, 0.26, -0.60, 1.0, -0.30, 1.0, 0.20);
    cairo_curve_to(cr, 1.0, 0.52, 0.76, 0.70, 0.50, 0.70);
    cairo_curve_to(cr, 0.30, 0.70, 0.15, 0.60, 0.07, 0.46);
    cairo_curve_to(cr, 0.09, 0.72, 0.20, 0.90, 0.42, 1.0);
    cairo_line_to(cr, -0.42, 1.0);
    cairo_curve_to(cr, -0.20, 0.90, -0.09, 0.72, -0.07, 0.46);
    cairo_curve_to(cr, -0.15, 0.60, -0.30, 0.70, -0.50, 0.70);
    cairo_curve_to(cr, -0.76, 0.70, -1.0, 0.52, -1.0, 0.20);
    cairo_curve_to(cr, -1.0, -0.30, -0.26, -0.60, 0, -1.0);
    cairo_close_path(cr);
}

void club(cairo_t* cr)
{
    constexpr double r = 0.45;
    const double leaves[3][2] = {{0, -0.53}, {-0.53, 0.10}, {0.53, 0.10}};
    for (const auto& c : leaves) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], r, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    // The heart of the club, so no notch shows where the leaves meet.
    cairo_move_to(cr, 0, -0.40);
    cairo_line_to(cr, 0.40, 0.10);
    cairo_line_to(cr, -0.40, 0.10);
    cairo_close_path(cr);
    cairo_move_to(cr, 0.08, 0.0);
    cairo_curve_to(cr, 0.09, 0.56, 0.20, 0.86, 0.42, 1.0);
    cairo_line_to(cr, -0.42, 1.0);
    cairo_curve_to(cr, -0.20, 0.86, -0.09, 0.56, -0.08, 0.0);
    cairo_close_path(cr);
}

}  // namespace

void suitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool turned)
{
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    if (turned)
        cairo_rotate(cr, M_PI);
    cairo_scale(cr, size, size);
    switch (suit) {
    case spades:
        spade(cr);
        break;
    case hearts:
        heart(cr);
        break;
    case diamonds:
        diamond(cr);
        break;
    default:
        club(cr);
        break;
    }
    cairo_set_matrix(cr, &saved);
}

void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size, bool turned)
{
    cairo_new_path(cr);
    suitPath(cr, suit, cx, cy, size, turned);
    setColour(cr, suitColour(suit));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}
