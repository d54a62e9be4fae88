// The heads of the court figures: face and features, hair, the king's beard,
// and what each rank wears on its head (crown, veil and coronet, plumed cap).
#include <cmath>
#include <initializer_list>

#include "Figure.h"

namespace {

// The face of each rank: a king broad in the jaw, a queen narrow with a
// pointed chin and lashes, a jack young and round.
struct FaceShape {
    double halfWidth;     // at the cheekbones
    // facePath places this corner 4 units above the chin.
    double jawHalfWidth;  // where the jaw turns to the chin
    double chin;          // y of the chin
    double eyeSize;       // 1 is an eye 6.4 units wide
    double browWidth;
    // noseAndMouth paints with this for jacks and queens. The king's is taken up by drawBeard,
    // once the moustache is in place.
    Rgb mouth;
    bool lashes;
};

constexpr FaceShape jackFace{10.5, 7.5, 15, 1.0, 0.9, rgb8(206, 96, 96), false};
constexpr FaceShape queenFace{10, 6, 15.5, 1.05, 0.7, lips, true};
constexpr FaceShape kingFace{11.5, 8.5, 16, 0.95, 1.3, rgb8(176, 84, 80), false};

const FaceShape& faceOf(Court court)
{
    return court == Court::jack ? jackFace : court == Court::queen ? queenFace : kingFace;
}

constexpr double faceTop = -15;
constexpr double eyeY = -1.5;
constexpr double eyeSpacing = 4.8;  // from the axis to each eye's centre
constexpr double mouthY = 9.5;
constexpr Pt cheek{6.4, 4.6};

// The hair tables are indexed with this, so their rows must keep the order of Court: jack 0, queen
// 1, king 2.
int rankIndex(Court court) { return static_cast<int>(court); }

// The hair of the jack, the queen and the king: what falls behind the face
// (a bob, long hair, hair to the shoulders), and what lies over the forehead
// (a fringe, hair parted in the middle, curls under the crown).
constexpr HalfOutline hairBehind[3] = {
    {{0, -17},
     {{{9, -17}, {14.5, -12}, {14.5, -4}},
      {{15, 3}, {16.5, 9}, {14, 12.5}},
      {{11.5, 14.5}, {8.5, 12.5}, {6.5, 10}}},
     3},
    {{0, -17},
     {{{9, -17}, {14, -12}, {13.5, -4}},
      {{14, 6}, {15.5, 14}, {13.5, 21}},
      {{9, 22}, {5, 20}, {0, 19}}},
     3},
    {{0, -17},
     {{{8, -17}, {14, -13}, {14.5, -6}},
      {{15.5, 4}, {16.5, 12}, {15, 20}},
      {{11, 22}, {6, 21}, {0, 20}}},
     3},
};

// The beards (full, pointed, forked): from under the lower lip round the
// corners of the mouth up to the sideburns, then down along the jaw.
constexpr Seg mouthCorner{{2.5, 12.4}, {4.5, 11.7}, {5.6, 10}};
// All three beards share this segment and mouthCorner, so a change to either moves the upper
// contour of every beard.
constexpr Seg cheekUp{{8, 9}, {10.5, 5}, {11.4, -2}};
// Rows follow the order of Beard, which drawBeard casts to an index. The number closing an outline
// equals the count of segments listed before it (4, 4 and 5), so the two must change together.
constexpr HalfOutline beards[3] = {
    {{0, 12.4},
     {mouthCorner, cheekUp, {{12.9, 6}, {12.6, 16}, {9, 23}}, {{6, 27}, {3, 29}, {0, 29.5}}},
     4},
    {{0, 12.4},
     {mouthCorner, cheekUp, {{12.9, 6}, {11.5, 15}, {7, 22}}, {{4, 27}, {1.5, 31}, {0, 34}}},
     4},
    {{0, 12.4},
     {mouthCorner,
      cheekUp,
      {{12.9, 6}, {12, 15}, {8.5, 23}},
      {{6.5, 27}, {5, 30.5}, {3.8, 33}},
      {{2.6, 30.5}, {1.2, 28.5}, {0, 28}}},
     5},
};

// Drawn after the face, these outlines reach a little beyond its sides (11.8 against the jack's
// 10.5, 11.2 against the queen's 10) and so hide the upper edge of the face. The last point of a
// row sets how low the hair comes on the forehead: −9.8, −12.3 and −11.2.
constexpr HalfOutline hairInFront[3] = {
    {{0, -16.5},
     {{{7, -16.5}, {11.8, -12}, {11.8, -3}},
      {{10.3, -6}, {8, -8.2}, {5, -8.5}},
      {{3, -8.7}, {1, -9.4}, {0, -9.8}}},
     3},
    {{0, -16}, {{{6, -16}, {11, -12}, {11.2, -1.5}}, {{9.2, -8}, {5, -11.8}, {0, -12.3}}}, 2},
    {{0, -14.5},
     {{{6, -15}, {10.5, -12.5}, {11.8, -5}},
      {{10.5, -8}, {8, -10.5}, {4, -10.8}},
      {{2.5, -11}, {1, -11.2}, {0, -11.2}}},
     3},
};

// The right half runs from the top of the face by cheekbone and jaw to the chin; for the king that
// is (0, −15), (11.5, −2), (8.5, 12), (0, 16). The handles on both sides of the cheekbone share
// its x, which keeps the contour vertical and free of a kink there.
void facePath(cairo_t* cr, const FaceShape& f)
{
    symmetricPath(
        cr, {0, faceTop},
        {{{f.halfWidth * 0.62, faceTop}, {f.halfWidth, -9.5}, {f.halfWidth, -2}},
         {{f.halfWidth, 4}, {f.jawHalfWidth + 1.5, f.chin - 7}, {f.jawHalfWidth, f.chin - 4}},
         {{f.jawHalfWidth - 1.5, f.chin - 1.5}, {3.5, f.chin}, {0, f.chin}}});
}

// Draws one eye centred on cx: the white, the iris and pupil cut to its shape, then the lids over
// its edge. `outward` is −1 or +1, pointing away from the nose, and affects the lashes alone.
void eye(cairo_t* cr, double cx, int outward, const FaceShape& f, Rgb iris)
{
    const double s = f.eyeSize;
    // The upper curve is the higher one. A cubic with level handles rises to three quarters of
    // their height, so the opening reaches about 1.58 s above eyeY and 1.13 s below it.
    auto almond = [&] {
        moveTo(cr, {cx - 3.2 * s, eyeY});
        cairo_curve_to(cr, cx - 1.8 * s, eyeY - 2.1 * s, cx + 1.8 * s, eyeY - 2.1 * s, cx + 3.2 * s,
                       eyeY);
        cairo_curve_to(cr, cx + 1.8 * s, eyeY + 1.5 * s, cx - 1.8 * s, eyeY + 1.5 * s, cx - 3.2 * s,
                       eyeY);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    almond();
    setColour(cr, lace);
    // The path is preserved because the same almond becomes the clip for the iris.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The iris spans 1.65 s above eyeY to 1.25 s below, slightly more than the opening, so the
    // clip trims it at both lids and no white shows over or under it.
    cairo_arc(cr, cx, eyeY - 0.2 * s, 1.45 * s, 0, 2 * M_PI);
    setColour(cr, iris);
    cairo_fill(cr);
    cairo_arc(cr, cx, eyeY - 0.2 * s, 0.65 * s, 0, 2 * M_PI);
    setColour(cr, figureInk);
    cairo_fill(cr);
    // The glint sits to the left in both eyes rather than mirrored, in keeping with the shadows,
    // which fall on the right.
    cairo_arc(cr, cx - 0.5 * s, eyeY - 0.8 * s, 0.35 * s, 0, 2 * M_PI);
    setColour(cr, lace);
    cairo_fill(cr);
    // The clip has to go before the lids are drawn, since their strokes lie on the almond's edge
    // and run past its corners.
    cairo_restore(cr);
    // The upper lid, drawn firmer than the lower.
    moveTo(cr, {cx - 3.4 * s, eyeY + 0.1});
    cairo_curve_to(cr, cx - 1.8 * s, eyeY - 2.3 * s, cx + 1.8 * s, eyeY - 2.3 * s, cx + 3.4 * s,
                   eyeY + 0.1);
    strokeDetail(cr, figureInk, featureWidth);
    moveTo(cr, {cx - 2.6 * s, eyeY + 1.0 * s});
    cairo_curve_to(cr, cx - 1.2 * s, eyeY + 1.7 * s, cx + 1.2 * s, eyeY + 1.7 * s, cx + 2.6 * s,
                   eyeY + 1.0 * s);
    strokeDetail(cr, skinShade);
    if (f.lashes) {
        // Two lashes at the outer corner: the first starts 2.8 s out and 0.9 s above eyeY, the
        // second 3.7 s out and 0.36 s above. Both slant up and outwards and are gathered into one
        // stroke.
        for (double t : {0.0, 0.9}) {
            const double x = cx + outward * (2.8 + t) * s, y = eyeY - (0.9 - t * 0.6) * s;
            moveTo(cr, {x, y});
            lineTo(cr, {x + outward * 1.3 * s, y - 1.0 * s});
        }
        strokeDetail(cr, figureInk, detailWidth);
    }
}

// `outward` mirrors the brow. With cx at 4.8 it runs from x 1.6 near the nose to 8.4, and with cx
// at −4.8 from −1.6 to −8.4.
void brow(cairo_t* cr, double cx, int outward, const FaceShape& f, Rgb hair)
{
    const double inner = cx - outward * 3.2, outer = cx + outward * 3.6;
    moveTo(cr, {inner, eyeY - 3.6});
    cairo_curve_to(cr, cx - outward * 1.2, eyeY - 5.4, cx + outward * 1.8, eyeY - 5.5, outer,
                   eyeY - 3.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeDetail(cr, hair, f.browWidth);
    // The cap style stays set in the context, so it is put back here; otherwise the nose and mouth
    // strokes that follow would get round ends too.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void noseAndMouth(cairo_t* cr, const FaceShape& f, bool bearded)
{
    // The ridge on the shaded side, then the tip and nostrils.
    moveTo(cr, {1.3, -2.5});
    cairo_curve_to(cr, 1.8, 0, 2.2, 2, 2.3, 3.6);
    strokeDetail(cr, skinShade, featureWidth);
    moveTo(cr, {-2.4, 3.9});
    cairo_curve_to(cr, -2.0, 5.9, 2.0, 5.9, 2.4, 3.9);
    strokeDetail(cr, figureInk, detailWidth);
    if (bearded)
        return;  // the moustache covers the upper lip
    // The lower lip is one sagging curve; the upper returns in two halves that meet in a shallow
    // dip half a unit above mouthY. The dark line drawn afterwards parts the lips and runs 0.2
    // units past each corner.
    moveTo(cr, {-3.2, mouthY});
    cairo_curve_to(cr, -1.5, mouthY + 2.3, 1.5, mouthY + 2.3, 3.2, mouthY);
    cairo_curve_to(cr, 1.4, mouthY - 0.6, 0.6, mouthY - 0.9, 0, mouthY - 0.5);
    cairo_curve_to(cr, -0.6, mouthY - 0.9, -1.4, mouthY - 0.6, -3.2, mouthY);
    cairo_close_path(cr);
    setColour(cr, f.mouth);
    cairo_fill(cr);
    moveTo(cr, {-3.4, mouthY});
    cairo_curve_to(cr, -1.5, mouthY + 0.7, 1.5, mouthY + 0.7, 3.4, mouthY);
    strokeDetail(cr, figureInk, detailWidth);
}

// ---- headwear

constexpr double bandHalf = 14, bandTop = -20, bandBottom = -14;

// Shared by the crown and the coronet. Both long edges sag slightly in the middle so that the band
// seems to curve round the head, and the stones are placed as fractions of `half`, which lets one
// layout serve both widths.
void crownBand(cairo_t* cr, double half, double top, double bottom, Rgb gem)
{
    toned(
        cr, {gold, goldShade},
        [&] {
            moveTo(cr, {-half, top});
            cairo_curve_to(cr, -half / 3, top + 1.5, half / 3, top + 1.5, half, top);
            lineTo(cr, {half, bottom});
            cairo_curve_to(cr, half / 3, bottom + 1.5, -half / 3, bottom + 1.5, -half, bottom);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, half * 0.45, top - 2, half, bottom - top + 4); });
    // The stones sit one unit below the mean of top and bottom to follow the sag, the middle one
    // 0.4 lower still. For the crown that gives y −16 at the sides, −15.6 in the middle, and x 0
    // and ±8.12.
    const double y = (top + bottom) / 2 + 1;
    const Rgb gems[3] = {royalBlue, gem, leafGreen};
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        ellipsePath(cr, {i * half * 0.58, y + (i == 0 ? 0.4 : 0)}, i == 0 ? 2.2 : 1.8, 1.9);
        fillAndOutline(cr, gems[i + 1], detailWidth);
        cairo_arc(cr, i * half * 0.58 - 0.6, y - 0.6, 0.5, 0, 2 * M_PI);
        setColour(cr, lace);
        cairo_fill(cr);
    }
    for (double x : {-half * 0.29, half * 0.29}) {
        cairo_arc(cr, x, y + 0.4, 0.9, 0, 2 * M_PI);
        setColour(cr, lace);
        cairo_fill(cr);
    }
}

void pearl(cairo_t* cr, Pt at, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
    fillAndOutline(cr, lace, detailWidth);
}

// A small three-leaved ornament standing on (x, foot), `height` tall.
void fleuron(cairo_t* cr, double x, double foot, double height)
{
    // All proportions are fractions of the height, so a fleuron of 9 spreads its side leaves to
    // points 3.78 units from its axis and one of 13 to 5.46.
    const double u = height;
    auto shape = [&] {
        // The contour climbs from the left foot round the left leaf, over the middle leaf to its
        // tip at foot − u, and comes down through the mirrored points on the right.
        moveTo(cr, {x - 0.16 * u, foot});
        cairo_curve_to(cr, x - 0.12 * u, foot - 0.25 * u, x - 0.55 * u, foot - 0.35 * u,
                       x - 0.42 * u, foot - 0.62 * u);
        cairo_curve_to(cr, x - 0.3 * u, foot - 0.74 * u, x - 0.16 * u, foot - 0.6 * u, x - 0.12 * u,
                       foot - 0.5 * u);
        cairo_curve_to(cr, x - 0.2 * u, foot - 0.75 * u, x - 0.1 * u, foot - 0.9 * u, x, foot - u);
        cairo_curve_to(cr, x + 0.1 * u, foot - 0.9 * u, x + 0.2 * u, foot - 0.75 * u, x + 0.12 * u,
                       foot - 0.5 * u);
        cairo_curve_to(cr, x + 0.16 * u, foot - 0.6 * u, x + 0.3 * u, foot - 0.74 * u, x + 0.42 * u,
                       foot - 0.62 * u);
        cairo_curve_to(cr, x + 0.55 * u, foot - 0.35 * u, x + 0.12 * u, foot - 0.25 * u,
                       x + 0.16 * u, foot);
        cairo_close_path(cr);
    };
    toned(cr, {gold, goldShade}, shape, [&] { cairo_rectangle(cr, x, foot - u, u, u); });
}

void velvetCap(cairo_t* cr, double half, double top, double bottom, Tones velvet)
{
    toned(
        cr, velvet,
        [&] {
            symmetricPath(cr, {0, top},
                          {{{half * 0.6, top}, {half, top * 0.5 + bottom * 0.5}, {half, bottom}},
                           {{half * 0.5, bottom}, {0.1, bottom}, {0, bottom}}});
        },
        [&] { rightShadow(cr, half * 0.35, 2, top - 2, bottom + 2); });
}

// Builds the crown from back to front: velvet, then the ornaments of the chosen style, then the
// band. The band has to come last so that its rim lies uppermost where it overlaps their feet.
void crown(cairo_t* cr, CrownStyle style, Tones velvet, Rgb gem)
{
    // The velvet spans y −33 to −19, its foot one unit below the band's upper corners, and is 1.5
    // units narrower than the band on each side.
    velvetCap(cr, bandHalf - 1.5, bandTop - 13, bandTop + 1, velvet);
    switch (style) {
    case CrownStyle::fleurons:
        for (double x : {-bandHalf + 1.5, bandHalf - 1.5})
            fleuron(cr, x, bandTop + 0.5, 9);
        fleuron(cr, 0, bandTop + 1.5, 13);
        for (double x : {-6.5, 6.5})
            pearl(cr, {x, bandTop - 2}, 1.4);
        break;
    case CrownStyle::points: {
        constexpr double xs[5] = {-13, -6.5, 0, 6.5, 13};
        constexpr double heights[5] = {9, 10.5, 13, 10.5, 9};
        cairo_new_path(cr);
        moveTo(cr, {-bandHalf, bandTop + 0.5});
        // The outline zigzags between peaks at bandTop + 1 − height and valleys at y −22 midway
        // between them: the outer peaks reach −28, the middle one −32. The last peak has no valley
        // after it, and the test keeps xs[i + 1] inside the array.
        for (int i = 0; i < 5; ++i) {
            lineTo(cr, {xs[i], bandTop + 1 - heights[i]});
            if (i < 4)
                lineTo(cr, {(xs[i] + xs[i + 1]) / 2, bandTop - 2});
        }
        lineTo(cr, {bandHalf, bandTop + 0.5});
        cairo_close_path(cr);
        fillAndOutline(cr, gold);
        // The pearls follow the outline so that they cover the sharp tips.
        for (int i = 0; i < 5; ++i)
            pearl(cr, {xs[i], bandTop + 1 - heights[i]}, 1.7);
        break;
    }
    case CrownStyle::arches: {
        // Two arches closing over the velvet, meeting under a golden ball.
        constexpr double archTop = bandTop - 10;
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // An arch starts 3.5 units wide at the band, between x 13 and 9.5, and narrows to a
            // point at (0, −30). `side` mirrors it for the left.
            moveTo(cr, {side * (bandHalf - 1), bandTop + 0.5});
            cairo_curve_to(cr, side * (bandHalf - 1), archTop + 3, side * 5, archTop, 0, archTop);
            cairo_curve_to(cr, side * 4, archTop + 2.5, side * (bandHalf - 5), archTop + 5,
                           side * (bandHalf - 4.5), bandTop + 0.5);
            cairo_close_path(cr);
            fillAndOutline(cr, gold);
        }
        tube(
            cr,
            [&] {
                moveTo(cr, {0, archTop + 1});
                lineTo(cr, {0, bandTop + 0.5});
            },
            1.8, gold);
        // With centre y −32 and radius 2.6 the ball reaches down to −29.4, which hides the point
        // where the two arches meet.
        pearl(cr, {0, archTop - 2}, 2.6);
        break;
    }
    }
    crownBand(cr, bandHalf, bandTop, bandBottom, gem);
}

// The queen's smaller crown, drawn over the front of the veil. Its five points are separate spikes
// 3.2 units wide at 4-unit spacing, which leaves 0.8 units of level rim between neighbours.
void coronet(cairo_t* cr, Rgb gem)
{
    constexpr double half = 10.5, top = -23, bottom = -18.5;
    cairo_new_path(cr);
    moveTo(cr, {-half, top + 0.5});
    constexpr double xs[5] = {-8, -4, 0, 4, 8};
    constexpr double heights[5] = {4.5, 6, 8, 6, 4.5};
    for (int i = 0; i < 5; ++i) {
        lineTo(cr, {xs[i] - 1.6, top + 0.3});
        lineTo(cr, {xs[i], top - heights[i]});
        lineTo(cr, {xs[i] + 1.6, top + 0.3});
    }
    lineTo(cr, {half, top + 0.5});
    cairo_close_path(cr);
    fillAndOutline(cr, gold);
    for (int i = 0; i < 5; ++i)
        pearl(cr, {xs[i], top - heights[i]}, 1.2);
    crownBand(cr, half, top, bottom, gem);
}

// The strip of veil over the top of the head. drawVeil has already drawn the rest behind the hair
// and face, so this piece must come after the front hair to make the cloth appear to wrap round
// the head.
void veilFront(cairo_t* cr, Tones cloth)
{
    toned(
        cr, cloth,
        [&] {
            symmetricPath(
                cr, {0, -25},
                {{{8, -25}, {14, -20.5}, {14.5, -12}}, {{13, -14}, {9, -18.5}, {0, -19}}});
        },
        [&] { rightShadow(cr, 7, 2, -27, -10); });
}

// Base and tip must differ, since the direction is divided by their distance. The signs of `bend`
// and `width` refer to the normal, the base-to-tip direction turned a quarter turn.
void feather(cairo_t* cr, Pt base, Pt tip, double width, double bend, Rgb colour)
{
    // The spine bows sideways by `bend`; the vane is widest a third of the
    // way up and sweeps to a point.
    const double dx = tip.x - base.x, dy = tip.y - base.y;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length, ny = dx / length;
    // Maps t, 0 at the base and 1 at the tip, and a sideways offset to a point beside the bowed
    // spine. The bow is a parabola that vanishes at both ends and equals `bend` at t = 0.5: for
    // the cap's feather it moves the midpoint (−0.5, −24) to about (−3.8, −19).
    auto at = [&](double t, double off) {
        const double b = bend * 4 * t * (1 - t);
        return Pt{base.x + dx * t + nx * (b + off), base.y + dy * t + ny * (b + off)};
    };
    cairo_new_path(cr);
    moveTo(cr, at(0, 0));
    // These are Bézier handles except for a3, the tip, so the vane stays narrower than the offsets
    // suggest. They pass through `at` as well, which makes the vane follow the bow of the spine.
    const Pt a1 = at(0.2, width), a2 = at(0.6, width * 0.9), a3 = at(1, 0);
    const Pt b1 = at(0.6, -width * 0.8), b2 = at(0.2, -width * 0.9);
    cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, a3.x, a3.y);
    cairo_curve_to(cr, b1.x, b1.y, b2.x, b2.y, base.x, base.y);
    cairo_close_path(cr);
    fillAndOutline(cr, colour);
    // The quill, and the barbs that part along the vane.
    moveTo(cr, at(0, 0));
    // Twelve short chords trace the same parabola, so the drawn quill stays on the spine the barbs
    // start from.
    for (int i = 1; i <= 12; ++i) {
        const Pt p = at(i / 12.0, 0);
        lineTo(cr, p);
    }
    strokeDetail(cr, figureInk, detailWidth);
    for (int i = 2; i <= 9; ++i) {
        const double t = i / 11.0;
        for (int s : {-1, 1}) {
            // A barb ends 0.07 further towards the tip than it starts, and its reach shrinks as
            // the vane narrows: with width 4.2, from about 2.6 units at i = 2 to 1.5 at i = 9.
            const Pt from = at(t, 0), to = at(t + 0.07, s * width * 0.7 * (1 - t * 0.6));
            moveTo(cr, from);
            lineTo(cr, to);
        }
    }
    strokeDetail(cr, figureInk, fineWidth);
}

// The order matters: the band is drawn after the feather so that it covers the feather's foot at
// (13, −15), and the beads go on top of the band.
void cap(cairo_t* cr, const HeadDesign& head)
{
    toned(
        cr, head.headCloth,
        [&] {
            moveTo(cr, {-15.5, -13});
            cairo_curve_to(cr, -20, -23, -8, -31, 3, -30);
            cairo_curve_to(cr, 15, -29, 20, -21, 15.5, -14.5);
            cairo_close_path(cr);
        },
        [&] { rightShadow(cr, 4, 5, -32, -12); });
    // The soft folds of the cap's crown.
    moveTo(cr, {-8, -15});
    cairo_curve_to(cr, -10, -20, -6, -25, 0, -27);
    moveTo(cr, {6, -15});
    cairo_curve_to(cr, 9, -19, 9, -23, 7, -26);
    strokeDetail(cr, head.headCloth.shade, featureWidth);
    // The feather, tucked into the band, arches over the cap.
    feather(cr, {13, -15}, {-14, -33}, 4.2, -6, head.plume);
    toned(
        cr, head.capBand,
        [&] {
            moveTo(cr, {-16.5, -15});
            cairo_curve_to(cr, -6, -12.5, 6, -13.5, 16.5, -16.5);
            lineTo(cr, {17, -11.5});
            cairo_curve_to(cr, 6, -8.5, -6, -8, -16.5, -10.5);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 8, -20, 12, 12); });
    // The small term in x tilts the row with the band, which rises to the right: y is −11.9 at the
    // left bead and about −12.9 at the right one.
    for (double x : {-10.0, -3.5, 3.0, 9.5}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, -12.4 - x * 0.05, 1.1, 0, 2 * M_PI);
        fillAndOutline(cr, lace, fineWidth);
    }
}

}  // namespace

void drawHairBehind(cairo_t* cr, const HeadDesign& head)
{
    toned(
        cr, head.hair, [&] { symmetricPath(cr, hairBehind[rankIndex(head.court)]); },
        [&] { rightShadow(cr, 9, 3, -20, 24); });
    if (head.court != Court::jack)
        return;
    // The curled ends of the bob.
    for (double side : {-1.0, 1.0}) {
        // Each moveTo opens a new subpath, so the four curls of both sides build up and share the
        // single stroke after the loop.
        moveTo(cr, {side * 13.5, 4});
        cairo_curve_to(cr, side * 14.5, 8, side * 12, 11, side * 9, 10);
        moveTo(cr, {side * 12, -2});
        cairo_curve_to(cr, side * 13.5, 2, side * 13.5, 6, side * 12.5, 8);
    }
    strokeDetail(cr, head.hair.shade, detailWidth);
}

// drawFigure calls this first, and for queens alone, so hair, robe and face all lie over it. The
// cloth runs down to y 31, but the robe begins near y 18 and covers its lower edge.
void drawVeil(cairo_t* cr, const HeadDesign& head)
{
    toned(
        cr, head.headCloth,
        [&] {
            symmetricPath(cr, {0, -27},
                          {{{10, -27}, {16.5, -20}, {17, -9}},
                           {{17.5, 2}, {20, 14}, {27, 27}},
                           {{18, 31}, {10, 31}, {0, 31}}});
        },
        [&] { rightShadow(cr, 12, 4, -28, 32); });
    // Folds falling from the crown of the head.
    for (double side : {-1.0, 1.0}) {
        moveTo(cr, {side * 15, -12});
        cairo_curve_to(cr, side * 16, 0, side * 18, 12, side * 23, 24);
        moveTo(cr, {side * 16.5, 2});
        cairo_curve_to(cr, side * 18, 12, side * 19, 20, side * 19, 28);
    }
    strokeDetail(cr, head.headCloth.shade, detailWidth);
}

void drawFace(cairo_t* cr, const HeadDesign& head)
{
    const FaceShape& f = faceOf(head.court);
    toned(
        cr, {skin, skinShade}, [&] { facePath(cr, f); },
        [&] {
            // The shaded area is bounded on the left by a curve from the forehead to just below
            // the chin, and closed by straight lines well outside the right cheek.
            moveTo(cr, {f.halfWidth * 0.45, faceTop - 1});
            cairo_curve_to(cr, f.halfWidth * 1.0, -5, f.halfWidth * 0.8, 9, 1.5, f.chin + 1);
            lineTo(cr, {f.halfWidth + 5, f.chin + 1});
            lineTo(cr, {f.halfWidth + 5, faceTop - 1});
            cairo_close_path(cr);
        });
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        ellipsePath(cr, {side * cheek.x, cheek.y}, 2.2, 1.4);
        setColour(cr, blush);
        cairo_fill(cr);
    }
    // `side` serves both as the sign of the eye's position and as its outward direction. The brows
    // use the hair's shadow tone, which sets them off from the front hair.
    for (int side : {-1, 1}) {
        eye(cr, side * eyeSpacing, side, f, head.eyes);
        brow(cr, side * eyeSpacing, side, f, head.hair.shade);
    }
    noseAndMouth(cr, f, head.court == Court::king);
}

// Follows drawFace, because the hair has to lie over the forehead, and precedes drawHeadwear,
// which covers its top. A king gets no strands.
void drawHairInFront(cairo_t* cr, const HeadDesign& head)
{
    toned(
        cr, head.hair, [&] { symmetricPath(cr, hairInFront[rankIndex(head.court)]); },
        [&] { rightShadow(cr, 6, 2, -20, 0); });
    if (head.court == Court::queen) {
        // The parting, and the hair drawn back from it.
        for (int side : {-1, 1}) {
            moveTo(cr, {side * 1.5, -13.5});
            cairo_curve_to(cr, side * 5, -13, side * 8.5, -10, side * 10, -5);
        }
        strokeDetail(cr, head.hair.shade, detailWidth);
    } else if (head.court == Court::jack) {
        // The strands of the fringe.
        for (double x : {-6.0, -2.0, 2.5, 6.5}) {
            // The strands spread as they fall: the one for x 6.5 starts at 5.2 and ends at about
            // 6.8.
            moveTo(cr, {x * 0.8, -14});
            cairo_curve_to(cr, x * 0.9, -12, x, -10.5, x * 1.05, -9);
        }
        strokeDetail(cr, head.hair.shade, detailWidth);
    }
}

void drawBeard(cairo_t* cr, const HeadDesign& head)
{
    // Queens and jacks also carry a value in `beard`, so the rank, not that field, decides whether
    // one is drawn.
    if (head.court != Court::king)
        return;
    toned(
        cr, head.hair, [&] { symmetricPath(cr, beards[static_cast<int>(head.beard)]); },
        [&] { rightShadow(cr, 5, 2, -4, 36); });
    // Strands flowing down to the chin.
    for (int side : {-1, 1}) {
        for (double x : {3.5, 7.0, 10.0}) {
            // The strands converge towards the axis: the outermost runs from (10, 14) to (3.5,
            // 27), the innermost from (3.5, 15.3) to about (1.2, 25). `side` mirrors them.
            moveTo(cr, {side * x, 14 + (10 - x) * 0.2});
            cairo_curve_to(cr, side * (x - 0.5), 19, side * (x * 0.6), 23, side * (x * 0.35),
                           27 - (10 - x) * 0.3);
        }
    }
    strokeDetail(cr, head.hair.shade, detailWidth);
    // The moustache over the mouth.
    toned(
        cr, head.hair,
        [&] {
            symmetricPath(
                cr, {0, 6.3},
                {{{2.5, 5.5}, {6.4, 6.2}, {8.8, 10.8}}, {{6.2, 9.4}, {3, 8.8}, {0, 8.6}}});
        },
        [&] { rightShadow(cr, 2, 1, 4, 12); });
    // The king's mouth, which noseAndMouth left out. It is a short thick stroke in the gap between
    // the moustache, which ends at y 8.6 on the axis, and the beard, which begins at 12.4.
    moveTo(cr, {-2.6, mouthY + 0.6});
    cairo_curve_to(cr, -1, mouthY + 1.8, 1, mouthY + 1.8, 2.6, mouthY + 0.6);
    setColour(cr, faceOf(Court::king).mouth);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The last part of the figure, laid over hair and face. The suit picks the colours of the king's
// velvet and of the middle stone in crown and coronet; the jack's cap takes its colours from the
// design instead.
void drawHeadwear(cairo_t* cr, const HeadDesign& head, int suit)
{
    const Tones velvet = isRed(suit) ? Tones{suitRed, redShade} : Tones{suitBlack, blackSheen};
    const Rgb gem = isRed(suit) ? suitRed : rgb8(60, 60, 72);
    switch (head.court) {
    case Court::king:
        crown(cr, head.crown, velvet, gem);
        break;
    case Court::queen:
        veilFront(cr, head.headCloth);
        coronet(cr, gem);
        break;
    case Court::jack:
        cap(cr, head);
        break;
    }
}
