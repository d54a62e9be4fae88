// The drawing kit of the court figures: points and Bézier segments, outlines
// mirrored about a figure's axis, flat tones with their shadow, tubes for
// sleeves and shafts, and the small repeating motifs of patterned cloth.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "Palette.h"

struct Pt {
    double x, y;
};

// One cubic Bézier segment from the current point: two control points and
// the end point.
struct Seg {
    Pt c1, c2, to;
};

// Every part of a figure is drawn in one ink and a few weights, in step with
// the lines of the pip cards and the aces' ornament: the contour of a part,
// bold inner lines (deep folds, the quill of a feather), the features of a
// face, inner detail (folds, strands of hair), and the finest (pearls,
// rivets, the barbs of a feather).
constexpr double outlineWidth = 1.0;
constexpr double boldWidth = 1.2;
constexpr double featureWidth = 0.85;
constexpr double detailWidth = 0.65;
constexpr double fineWidth = 0.5;
constexpr Rgb figureInk = suitBlack;

// A flat colour and the darker one of its side away from the light.
struct Tones {
    Rgb base, shade;
};

void moveTo(cairo_t* cr, Pt p);
void lineTo(cairo_t* cr, Pt p);
void curveTo(cairo_t* cr, const Seg& s);
void ellipsePath(cairo_t* cr, Pt centre, double rx, double ry);

// Appends a closed outline symmetric about x = 0: from `start` along the
// `right` segments, then back along their mirror image to (−start.x, start.y).
void symmetricPath(cairo_t* cr, Pt start, std::initializer_list<Seg> right);

// Such an outline kept as data, for tables of shapes: up to five segments.
struct HalfOutline {
    Pt start;
    Seg right[5];
    int segments;
};
void symmetricPath(cairo_t* cr, const HalfOutline& outline);

// Fills the current path and strokes it in the figure's ink.
void fillAndOutline(cairo_t* cr, Rgb fill, double width = outlineWidth);
// Strokes the current path as inner detail.
void strokeDetail(cairo_t* cr, Rgb colour, double width = detailWidth);

// A part in two flat tones: `shape` appends its outline, `shadow` a region
// whose overlap with the part takes the shaded tone; then the contour.
template <typename Shape, typename Shadow>
void toned(cairo_t* cr, Tones tones, Shape shape, Shadow shadow)
{
    cairo_new_path(cr);
    shape();
    setColour(cr, tones.base);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    shadow();
    setColour(cr, tones.shade);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    shape();
    setColour(cr, figureInk);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
}

// The side of a part away from the light, which falls from the viewer's
// upper left: everything right of a curve from (fromX, top) to `bottom`
// that bows `bulge` to the right. Used as the `shadow` of toned().
void rightShadow(cairo_t* cr, double fromX, double bulge, double top, double bottom);

// A round-ended band of `width` along the path `spine` appends, filled with
// `fill` and outlined: sleeves, shafts, stems.
template <typename Spine>
void tube(cairo_t* cr, Spine spine, double width, Rgb fill)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    spine();
    setColour(cr, figureInk);
    cairo_set_line_width(cr, width + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A small golden cross standing on `foot`, `height` tall: on the orb and on
// the arches of a crown.
void cross(cairo_t* cr, Pt foot, double height, double width);

// The motifs woven into robes and tunics, laid out on a square grid.
enum class Motif { none, dots, lattice, stripes, quatrefoils, chevrons, ermine };

struct Pattern {
    Motif motif = Motif::none;
    Rgb colour{};
    double spacing = 8;
};

// Lays the motifs over everything the current clip lets through.
void layMotifs(cairo_t* cr, const Pattern& pattern);

// Lays `pattern` over the inside of the part `shape` appends.
template <typename Shape>
void patterned(cairo_t* cr, const Pattern& pattern, Shape shape)
{
    if (pattern.motif == Motif::none)
        return;
    cairo_save(cr);
    cairo_new_path(cr);
    shape();
    cairo_clip(cr);
    layMotifs(cr, pattern);
    cairo_restore(cr);
}
