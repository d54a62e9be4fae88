// The clothes of the court figures: the robe with its bordered edge and
// lined front opening, the neck, the collars (the king's ermine cape, the
// queen's neckline and pearls, the jack's falling collar and buttons), the
// arm and the fist.
#include <cmath>
#include <initializer_list>

#include "Figure.h"

namespace {

// Everything below the cut of the card's two ends is clipped, so the robe
// simply runs on well past it.
constexpr double robeFoot = 96;

// The shadowed side of a piece of clothing, from `top` down past the cut.
void rightShade(cairo_t* cr, double x, double top) { rightShadow(cr, x, 10, top, robeFoot); }

void mantlePath(cairo_t* cr)
{
    symmetricPath(cr, {0, 18},
                  {{{14, 17}, {34, 19}, {47, 24}},
                   {{54, 27}, {58, 31}, {61, 38}},
                   {{63, 52}, {64, 76}, {65, robeFoot}},
                   {{30, robeFoot}, {10, robeFoot}, {0, robeFoot}}});
}

// The front opening, `widen` units wider on each side than the tunic in it.
void openingPath(cairo_t* cr, double widen)
{
    symmetricPath(cr, {0, 21},
                  {{{4 + widen, 21}, {7 + widen, 23}, {8 + widen, 27}},
                   {{11 + widen, 40}, {16 + widen, 60}, {22 + widen, robeFoot}},
                   {{10, robeFoot}, {4, robeFoot}, {0, robeFoot}}});
}

constexpr double liningWidth = 6;
constexpr double mantleBorder = 3.5;

// A piece of sleeve from `from` to `to`, `fromHalf` and `toHalf` wide on
// each side of its middle, rounded at `from`, with a fold along it.
void sleeve(cairo_t* cr, Pt from, Pt to, double fromHalf, double toHalf, Tones cloth)
{
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length, nx = -uy, ny = ux;
    auto side = [&](Pt p, double half, double along) {
        return Pt{p.x + nx * half + ux * along, p.y + ny * half + uy * along};
    };
    auto shape = [&] {
        moveTo(cr, side(from, fromHalf, 0));
        curveTo(cr, {side(from, fromHalf * 1.05, length * 0.4),
                     side(to, toHalf * 1.1, -length * 0.3), side(to, toHalf, 0)});
        lineTo(cr, side(to, -toHalf, 0));
        curveTo(cr, {side(to, -toHalf * 1.1, -length * 0.3),
                     side(from, -fromHalf * 1.05, length * 0.4), side(from, -fromHalf, 0)});
        curveTo(cr, {side(from, -fromHalf, -fromHalf * 0.8), side(from, fromHalf, -fromHalf * 0.8),
                     side(from, fromHalf, 0)});
        cairo_close_path(cr);
    };
    // The side of the sleeve turned to the right lies in shadow.
    const double shadeSide = nx > 0 ? 1 : -1;
    toned(cr, cloth, shape, [&] {
        moveTo(cr, side(from, shadeSide * fromHalf * 0.3, -fromHalf));
        lineTo(cr, side(to, shadeSide * toHalf * 0.3, 1));
        lineTo(cr, side(to, shadeSide * toHalf * 3, 1));
        lineTo(cr, side(from, shadeSide * fromHalf * 3, -fromHalf));
        cairo_close_path(cr);
    });
    if (length > 12) {
        moveTo(cr, side(from, -shadeSide * fromHalf * 0.35, 2));
        lineTo(cr, side(to, -shadeSide * toHalf * 0.3, -3));
        strokeDetail(cr, cloth.shade, detailWidth);
    }
}

}  // namespace

void drawRobe(cairo_t* cr, const DressDesign& dress, Court court)
{
    toned(
        cr, dress.mantle, [&] { mantlePath(cr); }, [&] { rightShade(cr, 24, 20); });
    patterned(cr, dress.mantlePattern, [&] { mantlePath(cr); });
    // Folds falling from the shoulders.
    for (double side : {-1.0, 1.0}) {
        moveTo(cr, {side * 27, 26});
        cairo_curve_to(cr, side * 31, 40, side * 33, 60, side * 36, robeFoot);
        moveTo(cr, {side * 44, 30});
        cairo_curve_to(cr, side * 46, 46, side * 47, 66, side * 49, robeFoot);
    }
    strokeDetail(cr, dress.mantle.shade, boldWidth);
    // A border of the lining's colour along the edge, inside the contour.
    cairo_save(cr);
    cairo_new_path(cr);
    mantlePath(cr);
    cairo_clip_preserve(cr);
    setColour(cr, figureInk);
    cairo_set_line_width(cr, 2 * (mantleBorder + outlineWidth / 2));
    cairo_stroke_preserve(cr);
    setColour(cr, dress.lining.base);
    cairo_set_line_width(cr, 2 * (mantleBorder - outlineWidth / 2));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    mantlePath(cr);
    setColour(cr, figureInk);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);

    toned(
        cr, dress.lining, [&] { openingPath(cr, liningWidth); }, [&] { rightShade(cr, 6, 20); });
    patterned(cr, {Motif::quatrefoils, dress.lining.shade, 6},
              [&] { openingPath(cr, liningWidth); });
    toned(
        cr, dress.tunic, [&] { openingPath(cr, 0); }, [&] { rightShade(cr, 3, 20); });
    patterned(cr, dress.tunicPattern, [&] { openingPath(cr, 0); });
    cairo_new_path(cr);
    openingPath(cr, 0);
    setColour(cr, figureInk);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
    if (court == Court::queen) {
        // A girdle of gold across the bodice.
        toned(
            cr, {gold, goldShade},
            [&] {
                moveTo(cr, {-14, 52});
                cairo_curve_to(cr, -5, 55, 5, 55, 14, 52);
                lineTo(cr, {14.5, 56});
                cairo_curve_to(cr, 5, 59, -5, 59, -14.5, 56);
                cairo_close_path(cr);
            },
            [&] { cairo_rectangle(cr, 6, 50, 10, 10); });
    }
}

void drawNeck(cairo_t* cr, Court court)
{
    const double half = court == Court::queen ? 4.8 : 5.6;
    toned(
        cr, {skin, skinShade},
        [&] {
            symmetricPath(cr, {0, 8},
                          {{{3, 8}, {half, 9}, {half, 10}},
                           {{half, 16}, {half + 0.5, 22}, {half + 1.5, 27}},
                           {{4, 28}, {2, 28}, {0, 28}}});
        },
        [&] {
            ellipsePath(cr, {0, 13}, 9, 4);
            cairo_rectangle(cr, half - 2, 8, 6, 22);
        });
}

void drawCollar(cairo_t* cr, const DressDesign& dress, Court court)
{
    switch (court) {
    case Court::king: {
        // An ermine cape over the shoulders, its lower edge in soft scallops.
        auto cape = [&] {
            symmetricPath(cr, {0, 21},
                          {{{14, 19.5}, {28, 21.5}, {37, 29}},
                           {{39.5, 33}, {39, 39}, {35.5, 42}},
                           {{32, 46}, {27, 43}, {24, 46}},
                           {{20, 49}, {16, 45}, {12, 47}},
                           {{9, 41}, {6, 32}, {0, 30}}});
        };
        toned(cr, {lace, laceShade}, cape, [&] { rightShade(cr, 20, 18); });
        patterned(cr, {Motif::ermine, figureInk, 11}, cape);
        cairo_new_path(cr);
        cape();
        setColour(cr, figureInk);
        cairo_set_line_width(cr, outlineWidth);
        cairo_stroke(cr);
        // The chain of office across the chest.
        for (double t = 0; t <= 1.001; t += 1.0 / 9) {
            const double x = -24 + 48 * t, y = 37 + 9 * std::sin(t * M_PI);
            cairo_new_path(cr);
            ellipsePath(cr, {x, y}, 1.9, 1.4);
            fillAndOutline(cr, gold, fineWidth);
        }
        break;
    }
    case Court::queen: {
        // The neckline of the bodice, and a string of pearls with a drop.
        toned(
            cr, {skin, skinShade},
            [&] {
                symmetricPath(cr, {0, 21},
                              {{{6, 21}, {9.5, 23}, {11.5, 27}}, {{9, 32}, {5, 34}, {0, 34.5}}});
            },
            [&] { rightShade(cr, 5, 20); });
        for (double t = 0; t <= 1.001; t += 1.0 / 10) {
            const double x = -9.5 + 19 * t, y = 25 + 5 * std::sin(t * M_PI);
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 1.05, 0, 2 * M_PI);
            fillAndOutline(cr, lace, fineWidth);
        }
        cairo_new_path(cr);
        moveTo(cr, {0, 30.5});
        cairo_curve_to(cr, 2.4, 33, 2, 35.5, 0, 36.5);
        cairo_curve_to(cr, -2, 35.5, -2.4, 33, 0, 30.5);
        cairo_close_path(cr);
        fillAndOutline(cr, dress.lining.base, detailWidth);
        break;
    }
    case Court::jack: {
        // The falling collar in two rounded lobes, and the doublet's buttons.
        auto collar = [&] {
            symmetricPath(cr, {0, 23.5},
                          {{{5, 22.5}, {9.5, 22.5}, {13, 24}},
                           {{18.5, 27}, {19, 34}, {12.5, 35.5}},
                           {{7, 36.5}, {3, 32}, {0, 28}}});
        };
        toned(cr, {lace, laceShade}, collar, [&] { rightShade(cr, 6, 20); });
        for (double side : {-1.0, 1.0}) {
            moveTo(cr, {side * 3, 27});
            cairo_curve_to(cr, side * 7, 32, side * 11, 33, side * 15, 31);
        }
        strokeDetail(cr, laceShade, detailWidth);
        for (double y = 41; y < robeFoot; y += 7) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, y, 1.5, 0, 2 * M_PI);
            fillAndOutline(cr, gold, fineWidth);
        }
        break;
    }
    }
}

void drawArm(cairo_t* cr, const HeldDesign& held, const DressDesign& dress)
{
    // The forearm: a sleeve widening to the elbow, a cuff at the wrist.
    const Pt h = held.hand, e = held.elbow;
    const double dx = e.x - h.x, dy = e.y - h.y, length = std::hypot(dx, dy);
    const Pt wrist{h.x + dx / length * 4, h.y + dy / length * 4};
    const Pt cuffEnd{wrist.x + dx / length * 4.5, wrist.y + dy / length * 4.5};
    sleeve(cr, e, wrist, 9, 5.5, dress.tunic);
    sleeve(cr, cuffEnd, wrist, 6.5, 6.5, dress.lining);
    drawFist(cr, h);
}

void drawFist(cairo_t* cr, Pt c)
{
    // A hand closed round a shaft, seen from the back: the fingers wrap
    // across it, the thumb lies over them.
    toned(
        cr, {skin, skinShade},
        [&] {
            moveTo(cr, {c.x - 4.6, c.y - 3.2});
            cairo_curve_to(cr, c.x - 4.2, c.y - 5.2, c.x + 3.8, c.y - 5.4, c.x + 4.6, c.y - 3.4);
            cairo_curve_to(cr, c.x + 5.6, c.y - 0.5, c.x + 5.2, c.y + 3.2, c.x + 4.2, c.y + 4.6);
            cairo_curve_to(cr, c.x + 1.5, c.y + 5.6, c.x - 2, c.y + 5.6, c.x - 4.4, c.y + 4.4);
            cairo_curve_to(cr, c.x - 5.4, c.y + 2, c.x - 5.4, c.y - 1, c.x - 4.6, c.y - 3.2);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, c.x + 2, c.y - 6, 5, 12); });
    for (double dy : {-1.4, 0.9, 3.1}) {
        moveTo(cr, {c.x - 4, c.y + dy});
        cairo_curve_to(cr, c.x - 1.5, c.y + dy + 0.6, c.x + 1.5, c.y + dy + 0.6, c.x + 3.4,
                       c.y + dy - 0.2);
    }
    strokeDetail(cr, figureInk, fineWidth);
    moveTo(cr, {c.x - 4.4, c.y - 3.2});
    cairo_curve_to(cr, c.x - 2, c.y - 4.6, c.x + 1, c.y - 4, c.x + 2.5, c.y - 2.4);
    strokeDetail(cr, figureInk, detailWidth);
}
