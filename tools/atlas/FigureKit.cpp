// The drawing kit of the court figures: paths, outlines and cloth motifs.
#include "FigureKit.h"

#include <cmath>
#include <cstddef>
#include <utility>

// Builds cairo paths for the parts of a figure and paints them. The path helpers only append to
// the current path, so several can be combined before one of the painting functions sets a colour
// and a line width and uses the path up. Both symmetricPath overloads feed one shared routine that
// mirrors the right half. layMotifs works differently: it discards the current path and covers the
// clip region, so the caller must clip to the part first, as patterned() does.
void moveTo(cairo_t* cr, Pt p) { cairo_move_to(cr, p.x, p.y); }
void lineTo(cairo_t* cr, Pt p) { cairo_line_to(cr, p.x, p.y); }
void curveTo(cairo_t* cr, const Seg& s)
{
    cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
}

void ellipsePath(cairo_t* cr, Pt centre, double rx, double ry)
{
    // cairo transforms points as they are appended, so putting the matrix back afterwards keeps
    // the ellipse but lets a later stroke have an even width instead of one stretched by rx and
    // ry. Neither radius may be 0, since a singular scale puts the context into an error state.
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_matrix(cr, &saved);
}

namespace {

// Goes down the right side, crosses to the left and returns. With start (0, -10) and one segment
// ending at (5, 10), the line crosses to (-5, 10) and the mirrored curve ends back at (0, -10).
// With no segments only the line from start to its mirror image remains.
void mirroredOutline(cairo_t* cr, Pt start, const Seg* segs, std::size_t count)
{
    auto mirror = [](Pt p) { return Pt{-p.x, p.y}; };
    cairo_new_sub_path(cr);
    moveTo(cr, start);
    for (std::size_t i = 0; i < count; ++i)
        curveTo(cr, segs[i]);
    // Back along the left side: each segment reversed and mirrored.
    lineTo(cr, mirror(count == 0 ? start : segs[count - 1].to));
    // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0
    // without wrapping.
    for (std::size_t i = count; i-- > 0;) {
        const Pt from = i == 0 ? start : segs[i - 1].to;
        // A Bézier run backwards swaps its control points and ends where the original began.
        curveTo(cr, {mirror(segs[i].c2), mirror(segs[i].c1), mirror(from)});
    }
    cairo_close_path(cr);
}

}  // namespace

void symmetricPath(cairo_t* cr, Pt start, std::initializer_list<Seg> right)
{
    mirroredOutline(cr, start, right.begin(), right.size());
}

// segments must lie between 0 and 5, the size of the array it counts.
void symmetricPath(cairo_t* cr, const HalfOutline& outline)
{
    mirroredOutline(cr, outline.start, outline.right, static_cast<std::size_t>(outline.segments));
}

void fillAndOutline(cairo_t* cr, Rgb fill, double width)
{
    setColour(cr, fill);
    // Keeps the path for the stroke, which is painted second so that the inner half of the line
    // covers the edge of the fill.
    cairo_fill_preserve(cr);
    setColour(cr, figureInk);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void strokeDetail(cairo_t* cr, Rgb colour, double width)
{
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Only appends the region; toned() clips it to the part and colours it. With fromX 0, bulge 10,
// top 0 and bottom 100, the curve has control points (10, 35) and (10, 70) and ends at (-3, 100).
void rightShadow(cairo_t* cr, double fromX, double bulge, double top, double bottom)
{
    constexpr double beyond = 60;  // wider than any part
    moveTo(cr, {fromX, top});
    cairo_curve_to(cr, fromX + bulge, top + (bottom - top) * 0.35, fromX + bulge,
                   top + (bottom - top) * 0.7, fromX - bulge * 0.3, bottom);
    lineTo(cr, {fromX + beyond, bottom});
    lineTo(cr, {fromX + beyond, top});
    cairo_close_path(cr);
}

void cross(cairo_t* cr, Pt foot, double height, double width)
{
    // A height of 10 puts the arms 6 above the foot, reaching 3.8 to each side.
    const double armY = foot.y - height * 0.6, arm = height * 0.38;
    // Both bars belong to one path, so tube() inks the whole cross before laying the gold and no
    // ink line cuts through the crossing.
    tube(
        cr,
        [&] {
            moveTo(cr, foot);
            lineTo(cr, {foot.x, foot.y - height});
            moveTo(cr, {foot.x - arm, armY});
            lineTo(cr, {foot.x + arm, armY});
        },
        width, gold);
}

namespace {

// One ermine tail: a black wedge under three dots, as the fur is drawn on
// royal capes.
void ermineTail(cairo_t* cr, double x, double y, double size)
{
    // The tail is laid out in eighths of size: the wedge runs from 1 above y to 3.6 below, and the
    // dots reach 3.3 above.
    const double s = size / 8;
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x + 1.6 * s, y + 1 * s, x + 1.2 * s, y + 2.5 * s, x + 1.8 * s, y + 3.6 * s);
    cairo_line_to(cr, x, y + 2.8 * s);
    cairo_line_to(cr, x - 1.8 * s, y + 3.6 * s);
    cairo_curve_to(cr, x - 1.2 * s, y + 2.5 * s, x - 1.6 * s, y + 1 * s, x, y - s);
    cairo_close_path(cr);
    for (double dx : {-1.3, 0.0, 1.3}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * s, y - (dx == 0 ? 2.6 : 1.8) * s, 0.7 * s, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

}  // namespace

void layMotifs(cairo_t* cr, const Pattern& pattern)
{
    double left, top, right, bottom;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    // Must be above zero, as the clip extents are divided by it.
    const double step = pattern.spacing;
    // The grid is anchored at the origin of the current coordinates, so a
    // pattern sits the same on both ends of a card.
    const int firstColumn = static_cast<int>(std::floor(left / step)) - 1;
    // The extra cell on each side catches motifs centred outside the clip that still reach into
    // it. Extents from 3 to 21 with a step of 8 give columns -1 to 4.
    const int lastColumn = static_cast<int>(std::ceil(right / step)) + 1;
    const int firstRow = static_cast<int>(std::floor(top / step)) - 1;
    const int lastRow = static_cast<int>(std::ceil(bottom / step)) + 1;
    setColour(cr, pattern.colour);
    cairo_new_path(cr);
    switch (pattern.motif) {
    case Motif::none:
        return;
    case Motif::lattice:
        // Each line moves one column sideways per row, so the starting points extend past both
        // sides by the number of rows. With rows and columns both -1 to 4, i runs from -6 to 9,
        // and the line from -6 reaches column -1 at the bottom.
        for (int i = firstColumn - (lastRow - firstRow); i <= lastColumn + (lastRow - firstRow);
             ++i) {
            cairo_move_to(cr, i * step, firstRow * step);
            cairo_line_to(cr, (i + lastRow - firstRow) * step, lastRow * step);
            cairo_move_to(cr, i * step, firstRow * step);
            cairo_line_to(cr, (i - lastRow + firstRow) * step, lastRow * step);
        }
        cairo_set_line_width(cr, detailWidth);
        cairo_stroke(cr);
        // A dot where the lines cross.
        for (int halfRow = 2 * firstRow; halfRow <= 2 * lastRow; ++halfRow)
            for (int column = firstColumn; column <= lastColumn; ++column) {
                cairo_new_sub_path(cr);
                // Lines also cross midway between rows, half a column over: with a step of 8,
                // half-row 3 and column 1 give a dot at (12, 12).
                cairo_arc(cr, column * step + ((halfRow & 1) ? step / 2 : 0), halfRow * step / 2,
                          step * 0.1, 0, 2 * M_PI);
            }
        cairo_fill(cr);
        return;
    case Motif::stripes:
        for (int column = firstColumn; column <= lastColumn; ++column)
            cairo_rectangle(cr, column * step, top, step / 3, bottom - top);
        cairo_fill(cr);
        return;
    case Motif::chevrons:
        for (int row = firstRow; row <= lastRow; ++row) {
            cairo_move_to(cr, firstColumn * step, row * step);
            for (int column = firstColumn; column <= lastColumn; ++column) {
                cairo_line_to(cr, column * step + step / 2, row * step + step / 3);
                cairo_line_to(cr, (column + 1) * step, row * step);
            }
        }
        cairo_set_line_width(cr, step / 6);
        cairo_stroke(cr);
        return;
    // Dots, quatrefoils and ermine share the staggered grid below.
    default:
        break;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Every other row shifted by half a step, as brocade is woven.
            const double x = column * step + ((row & 1) ? step / 2 : 0), y = row * step;
            if (pattern.motif == Motif::dots) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, step * 0.14, 0, 2 * M_PI);
            } else if (pattern.motif == Motif::quatrefoils) {
                // Neighbouring circles lie about 1.84 r apart and overlap, while opposite ones lie
                // 2.6 r apart and leave a small opening in the middle.
                const double r = step * 0.12;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + dx * r * 1.3, y + dy * r * 1.3, r, 0, 2 * M_PI);
                }
            } else if (pattern.motif == Motif::ermine) {
                ermineTail(cr, x, y, step * 0.55);
            }
        }
    }
    // Paints the dots or quatrefoils in one go; ermineTail() has already filled each tail, leaving
    // the path empty.
    cairo_fill(cr);
}
