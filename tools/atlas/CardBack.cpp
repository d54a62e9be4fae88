// The back: a fine dark-blue lattice with a rosette, inside a white margin.
#include <cmath>

#include "CardArt.h"
#include "Palette.h"

namespace {

constexpr double margin = 8;
constexpr double latticeStep = 12;

void rosette(cairo_t* cr, double cx, double cy)
{
    cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
    setColour(cr, backBlue);
    cairo_fill_preserve(cr);
    setColour(cr, backPale);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The twelve petals sit 30° apart, each painted over the one before. Cairo stores path
        // points already transformed, so the petal keeps its turn after the restore, where it is
        // filled and outlined.
        cairo_rotate(cr, i * M_PI / 6);
        cairo_move_to(cr, 0, -5);
        cairo_curve_to(cr, 7, -11, 6, -20, 0, -26);
        cairo_curve_to(cr, -6, -20, -7, -11, 0, -5);
        cairo_restore(cr);
        setColour(cr, backLine);
        cairo_fill_preserve(cr);
        setColour(cr, backPale);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    setColour(cr, backPale);
    cairo_fill(cr);
}

}  // namespace

void drawCardBack(cairo_t* cr)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cardOutlinePath(cr, 0);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);

    cairo_new_path(cr);
    cardOutlinePath(cr, margin, cornerRadius - 4);
    cairo_save(cr);
    // Preserving keeps the outline as the path for the blue fill, while the clip holds the
    // lattice, whose lines run far past the card, inside the margin.
    cairo_clip_preserve(cr);
    setColour(cr, backBlue);
    cairo_fill(cr);
    // Two sets of diagonals crossing at the card's centre, so the lattice is
    // symmetric under the half turn, with a pale dot in every diamond.
    constexpr double cx = cellWidth / 2.0, cy = cellHeight / 2.0;
    constexpr double reach = cellWidth + cellHeight;
    setColour(cr, backLine);
    cairo_set_line_width(cr, 1.8);
    // k is where a pair of diagonals crosses the horizontal centre line, relative to cx. It runs
    // from −384 to 384 in steps of 12, so it hits 0 and one pair meets at (80, 112).
    for (double k = -reach; k <= reach; k += latticeStep) {
        cairo_move_to(cr, cx + k - reach, cy - reach);
        cairo_line_to(cr, cx + k + reach, cy + reach);
        cairo_move_to(cr, cx + k + reach, cy - reach);
        cairo_line_to(cr, cx + k - reach, cy + reach);
    }
    cairo_stroke(cr);
    setColour(cr, backPale);
    for (double a = -reach + latticeStep / 2; a < reach; a += latticeStep)
        for (double b = -reach + latticeStep / 2; b < reach; b += latticeStep) {
            // a and b lie halfway between two values of k, which puts the dot mid-diamond: a = b =
            // 6 gives (86, 112), between the crossings at (80, 112) and (92, 112).
            const double x = cx + (a + b) / 2, y = cy + (b - a) / 2;
            if (x > 0 && x < cellWidth && y > 0 && y < cellHeight) {
                cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    cairo_restore(cr);

    cairo_new_path(cr);
    cardOutlinePath(cr, margin + 4, cornerRadius - 6);
    setColour(cr, backPale);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    rosette(cr, cellWidth / 2.0, cellHeight / 2.0);

    cairo_new_path(cr);
    // Inset by half its width, the 2-unit stroke covers the outermost 2 units of the card and
    // loses nothing to the clip.
    cardOutlinePath(cr, 1, cornerRadius - 1);
    setColour(cr, border);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}
