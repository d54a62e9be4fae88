// What the court figures hold: the king's sword, sceptre or orb, the jack's
// halberd, lance or quill, the queen's flower. Each is drawn about the fist,
// which is drawn over it afterwards, pointing up (−y).
#include <cmath>
#include <initializer_list>
#include <utility>

#include "Figure.h"

namespace {

// How far the long things lean out from the upright, in radians per side.
constexpr double shaftLean = 0.07;
// Where the tallest things end, in the figure's coordinates: just under the
// top of the frame. Each is drawn from the fist up to there, its `reach`.
constexpr double topmost = -34;

// Both ends are y values on the line x = 0 through the fist, with up negative. The callers here
// give the lower end first, as in 7 to -4 for the sword's grip.
void shaft(cairo_t* cr, double from, double to, double width, Rgb colour)
{
    tube(
        cr,
        [&] {
            moveTo(cr, {0, from});
            lineTo(cr, {0, to});
        },
        width, colour);
}

// Only the blade stretches with `reach`; guard, grip and pommel keep fixed places about the fist.
// The groove runs from y = -9 to 12 - reach, so reach must exceed 21 or the line turns back on
// itself.
void sword(cairo_t* cr, double reach)
{
    constexpr double guardY = -7, half = 2.7;
    const double tipY = -reach;
    // The blade's square base at y = -7 is hidden by the cross-guard, which has to be drawn later.
    // The shaded rectangle covers the half right of the centre line, from 1 above the tip down to
    // y = -1, so it spans the whole blade at any reach.
    toned(
        cr, {steel, steelShade},
        [&] {
            moveTo(cr, {-half, guardY});
            lineTo(cr, {-half, tipY + 10});
            lineTo(cr, {0, tipY});
            lineTo(cr, {half, tipY + 10});
            lineTo(cr, {half, guardY});
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 0, tipY - 1, half + 1, -tipY); });
    moveTo(cr, {0, guardY - 2});
    lineTo(cr, {0, tipY + 12});
    strokeDetail(cr, steelShade, featureWidth);
    shaft(cr, 7, -4, 3.2, wood);
    // The cross-guard with curled ends, and the pommel.
    toned(
        cr, {gold, goldShade},
        [&] {
            moveTo(cr, {-9, guardY - 2.5});
            cairo_curve_to(cr, -4, guardY - 0.5, 4, guardY - 0.5, 9, guardY - 2.5);
            cairo_curve_to(cr, 10, guardY - 0.5, 9, guardY + 1.5, 7.5, guardY + 1);
            cairo_curve_to(cr, 4, guardY + 2, -4, guardY + 2, -7.5, guardY + 1);
            cairo_curve_to(cr, -9, guardY + 1.5, -10, guardY - 0.5, -9, guardY - 2.5);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 1, guardY - 4, 10, 8); });
    // Without a fresh path cairo_arc would join any current point to the start of the circle with
    // a straight line. The pommel spans y = 5.7 to 11.3 and so covers the lower end of the grip at
    // 7.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 8.5, 2.8, 0, 2 * M_PI);
    fillAndOutline(cr, gold);
}

void sceptre(cairo_t* cr, double reach)
{
    // The 14 units leave room for the lily, whose tip is at topY - 13. With a reach of 94, topY is
    // -80 and the tip is at -93, one unit short of the full reach.
    const double topY = -reach + 14;
    shaft(cr, 12, topY, 3.4, gold);
    // Two collars sit at fixed heights above the fist and the third follows the top of the shaft.
    // The one at -34 is on the shaft only while topY is above it, which takes a reach over 48.
    for (double y : {-12.0, -34.0, topY + 3}) {
        cairo_new_path(cr);
        ellipsePath(cr, {0, y}, 3.2, 1.6);
        fillAndOutline(cr, goldShade, detailWidth);
    }
    // A lily of gold on top.
    toned(
        cr, {gold, goldShade},
        [&] {
            // The outline runs from the tip down the right side and back up the left with every x
            // negated, so a change to one half needs the same change in the other.
            moveTo(cr, {0, topY - 13});
            cairo_curve_to(cr, 3, topY - 9, 2.5, topY - 5, 1, topY - 1);
            cairo_curve_to(cr, 3, topY - 2, 6, topY - 5, 7, topY - 9);
            cairo_curve_to(cr, 9.5, topY - 5, 6.5, topY + 0.5, 1.5, topY + 1);
            lineTo(cr, {-1.5, topY + 1});
            cairo_curve_to(cr, -6.5, topY + 0.5, -9.5, topY - 5, -7, topY - 9);
            cairo_curve_to(cr, -6, topY - 5, -3, topY - 2, -1, topY - 1);
            cairo_curve_to(cr, -2.5, topY - 5, -3, topY - 9, 0, topY - 13);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 0, topY - 14, 10, 16); });
}

void orb(cairo_t* cr, int suit)
{
    // The centre is placed so that the lowest point of the ball is at y = -4.5, just above the
    // middle of the fist, whatever the radius.
    constexpr double r = 10, cy = -4.5 - r;
    toned(
        cr, {gold, goldShade}, [&] { cairo_arc(cr, 0, cy, r, 0, 2 * M_PI); },
        [&] {
            // The shade is a crescent: the right half of the circle from top to bottom, then a
            // curve back up that bows right to x = 3.75 at mid-height. The lit part is therefore
            // wider than half the ball.
            cairo_arc(cr, 0, cy, r, -M_PI / 2, M_PI / 2);
            cairo_curve_to(cr, 5, cy + r - 2, 5, cy - r + 2, 0, cy - r);
            cairo_close_path(cr);
        });
    // The band round its middle and up over the top, set with stones.
    moveTo(cr, {-r, cy});
    cairo_curve_to(cr, -r * 0.6, cy + 2.6, r * 0.6, cy + 2.6, r, cy);
    moveTo(cr, {0, cy - r});
    lineTo(cr, {0, cy + 2});
    strokeDetail(cr, goldDark, boldWidth);
    cairo_new_path(cr);
    // The stone covers the join of the two bands. The level band sags to about cy + 1.95 in the
    // middle, and the upright one ends at cy + 2.
    ellipsePath(cr, {0, cy + 2}, 1.7, 1.5);
    fillAndOutline(cr, suitColour(suit), fineWidth);
    cross(cr, {0, cy - r}, 8, 1.6);
}

// A head of steel at the top of a shaft: a spear point, and for a halberd
// an axe blade turned towards the head (the outer side of the frame is the
// corner index's on the left) and a short spike on the other side.
void spearPoint(cairo_t* cr, double top)
{
    // The head fills the 12 units below `top` and is 3.2 wide at its base. Callers end a shaft of
    // width 3 at top + 10 and draw it first, so the head overlaps its last two units and hides the
    // end.
    toned(
        cr, {steel, steelShade},
        [&] {
            moveTo(cr, {0, top});
            cairo_curve_to(cr, 2.5, top + 4, 3, top + 8, 1.6, top + 12);
            lineTo(cr, {-1.6, top + 12});
            cairo_curve_to(cr, -3, top + 8, -2.5, top + 4, 0, top);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 0, top, 4, 13); });
}

void halberd(cairo_t* cr, int side, int suit, double reach)
{
    const double top = -reach;
    shaft(cr, 34, top + 10, 3, wood);
    spearPoint(cr, top);
    // The sign is turned round so that the blade lies on the side away from the lean. With side =
    // 1 the shaft leans towards +x, while the blade spreads towards -x to about 15.8 from the
    // shaft's centre line.
    const double s = -side;
    toned(
        cr, {steel, steelShade},
        [&] {
            moveTo(cr, {s * 1.5, top + 14});
            cairo_curve_to(cr, s * 7, top + 13, s * 10, top + 10, s * 12, top + 6);
            cairo_curve_to(cr, s * 17, top + 14, s * 17, top + 26, s * 12.5, top + 34);
            cairo_curve_to(cr, s * 10, top + 29, s * 6, top + 27, s * 1.5, top + 26);
            cairo_close_path(cr);
        },
        [&] {
            // This shade is mirrored along with the blade, so it follows the cutting edge on
            // either side instead of keeping to the right. Its inner border bows from 9 out to
            // about 11 and back.
            moveTo(cr, {s * 9, top});
            cairo_curve_to(cr, s * 12, top + 12, s * 12, top + 24, s * 9, top + 36);
            lineTo(cr, {s * 20, top + 36});
            lineTo(cr, {s * 20, top});
            cairo_close_path(cr);
        });
    // The spike uses -s, opposite the blade, and starts at 1.5, the edge of the shaft. Its second
    // shape is empty, so it marks out no shaded part.
    toned(
        cr, {steel, steelShade},
        [&] {
            moveTo(cr, {-s * 1.5, top + 16});
            lineTo(cr, {-s * 7, top + 19.5});
            lineTo(cr, {-s * 1.5, top + 23});
            cairo_close_path(cr);
        },
        [] {});
    // Rivets where the head is bound to the shaft, and a tassel below it.
    for (double y : {top + 16, top + 22}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, y, 1.1, 0, 2 * M_PI);
        fillAndOutline(cr, gold, fineWidth);
    }
    // The tassel hangs from top + 28, just clear of the blade's root, which ends at top + 26.
    toned(
        cr, {suitColour(suit), isRed(suit) ? redShade : blackSheen},
        [&] {
            moveTo(cr, {-1.8, top + 28});
            cairo_curve_to(cr, -4, top + 32, -4.5, top + 36, -3.5, top + 39);
            lineTo(cr, {3.5, top + 39});
            cairo_curve_to(cr, 4.5, top + 36, 4, top + 32, 1.8, top + 28);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, 0.5, top + 27, 5, 13); });
}

void lance(cairo_t* cr, int side, int suit, double reach)
{
    const double top = -reach;
    shaft(cr, 34, top + 10, 3, wood);
    spearPoint(cr, top);
    // A short swallow-tailed pennant under the point, flying outwards in the
    // narrow room between the shaft and the frame.
    constexpr double length = 10, height = 9, notch = 3.5;
    // Here the sign is `side` itself, so the pennant flies the way the shaft leans, opposite to
    // the halberd's blade. It starts at top + 12, level with the base of the spear point.
    const double s = side, y = top + 12;
    toned(
        cr, {suitColour(suit), isRed(suit) ? redShade : blackSheen},
        [&] {
            // The tails reach 10 units out and the cut between them goes back to 6.5. The gold
            // stripe drawn afterwards stops at 5.5, one unit before the cut.
            moveTo(cr, {s * 1.5, y});
            cairo_curve_to(cr, s * 5, y - 1, s * 8, y + 1, s * length, y);
            lineTo(cr, {s * (length - notch), y + height / 2});
            lineTo(cr, {s * length, y + height});
            cairo_curve_to(cr, s * 8, y + height + 1, s * 5, y + height - 1, s * 1.5, y + height);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, s > 0 ? 0 : -length - 1, y + height / 2, length + 1, height); });
    moveTo(cr, {s * 1.5, y + height / 2});
    lineTo(cr, {s * (length - notch - 1), y + height / 2});
    strokeDetail(cr, gold, boldWidth);
}

// The feather has a fixed size and takes no reach: its tip is 60 above the fist wherever the hand
// is. It curls to the side opposite `side`.
void quill(cairo_t* cr, int side, Rgb colour)
{
    // The feather the hand holds by its quill, its tip curling in over the
    // head.
    const double s = -side;
    cairo_new_path(cr);
    moveTo(cr, {0, 6});
    lineTo(cr, {0, -8});
    strokeDetail(cr, figureInk, boldWidth);
    cairo_new_path(cr);
    moveTo(cr, {0, -6});
    cairo_curve_to(cr, s * 7, -20, s * 4, -44, s * 16, -60);
    cairo_curve_to(cr, s * 4, -52, -s * 8, -36, 0, -6);
    cairo_close_path(cr);
    fillAndOutline(cr, colour);
    // The rib shares its two end points with the vane's outline, so moving the foot at (0, -6) or
    // the tip at (16s, -60) means changing both, and the barb formula below as well.
    moveTo(cr, {0, -6});
    cairo_curve_to(cr, s * 2, -24, s * 4, -44, s * 16, -60);
    strokeDetail(cr, figureInk, detailWidth);
    // Barbs start at points close to the rib, on a simpler curve with the same ends: halfway up it
    // gives x = 3.5 where the rib has 4.25. Counting from 1 to 8 leaves out the foot and the tip.
    // The barbs shorten upwards, the longer ones from nearly 4 units to about 2.2, and all go into
    // one path that is stroked once after the loop.
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        const double x = s * (16 * t * t * t + 6 * t * (1 - t)), y = -6 - 54 * t;
        moveTo(cr, {x, y});
        lineTo(cr, {x - s * 4 * (1 - t * 0.5), y + 3});
        moveTo(cr, {x, y});
        lineTo(cr, {x + s * 3 * (1 - t * 0.5), y + 4});
    }
    strokeDetail(cr, figureInk, fineWidth);
}

// ---- flowers: a stem rising from the fist, two leaves, the bloom on top.

constexpr Pt bloomOffset{7, -30};

// The stem ends exactly at the point where flower() centres the bloom, since both mirror
// bloomOffset by `side`. The bloom has to come afterwards to cover that end.
void stemAndLeaves(cairo_t* cr, int side)
{
    const double s = side;
    tube(
        cr,
        [&] {
            moveTo(cr, {0, 6});
            cairo_curve_to(cr, 0, -10, s * 3, -20, s * bloomOffset.x, bloomOffset.y);
        },
        1.6, leafGreen);
    // The lower leaf points away from the stem's bend and the upper one along it. With side = 1
    // they run from (0.8, -12) to (-10.2, -17) and from (2.2, -19) to (13.2, -24). The capture `y
    // = y` is needed because a C++17 lambda cannot capture a structured binding by its plain name.
    for (auto [y, dir] : {std::pair{-12.0, -1.0}, {-19.0, 1.0}}) {
        const double x = s * (y < -15 ? 2.2 : 0.8), d = s * dir;
        // A leaf from the stem to its tip; `belly` bows its upper edge, and
        // the flatter one bounds its shaded lower half.
        auto leaf = [&, x = x, y = y](double belly) {
            moveTo(cr, {x, y});
            cairo_curve_to(cr, x + d * 3, y - belly, x + d * 8, y - belly, x + d * 11, y - 5);
            cairo_curve_to(cr, x + d * 8, y - 1, x + d * 4, y + 1, x, y);
            cairo_close_path(cr);
        };
        toned(
            cr, {leafGreen, leafGreenShade}, [&] { leaf(6); }, [&] { leaf(3.5); });
    }
}

void rose(cairo_t* cr, Pt c, Tones petals)
{
    const Rgb petal = petals.base, shade = petals.shade;
    // The petals go round in steps of 72 degrees from straight up. As y grows downwards, numbers 2
    // and 3, at 54 and 126 degrees, are the two lowest, and these get the shade. The middle circle
    // must follow, as it covers where they overlap.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_new_path(cr);
        cairo_arc(cr, c.x + 4.6 * std::cos(a), c.y + 4.6 * std::sin(a), 4.2, 0, 2 * M_PI);
        fillAndOutline(cr, i >= 2 && i <= 3 ? shade : petal, detailWidth);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 4.2, 0, 2 * M_PI);
    fillAndOutline(cr, petal, detailWidth);
    // The inner petals curl in a spiral.
    moveTo(cr, {c.x - 2.6, c.y + 0.5});
    cairo_curve_to(cr, c.x - 2.4, c.y - 2.8, c.x + 2.6, c.y - 2.8, c.x + 2.4, c.y + 0.4);
    cairo_curve_to(cr, c.x + 2.2, c.y + 2.6, c.x - 1.2, c.y + 2.4, c.x - 1, c.y);
    cairo_curve_to(cr, c.x - 0.8, c.y - 1.2, c.x + 1, c.y - 1.2, c.x + 0.8, c.y + 0.4);
    strokeDetail(cr, shade, featureWidth);
}

void tulip(cairo_t* cr, Pt c, Tones petals)
{
    toned(
        cr, petals,
        [&] {
            // The rim has three points, the outer two at c.y - 6 and the middle one at c.y - 9,
            // and the cup's lowest point is at c.y + 7.
            moveTo(cr, {c.x - 6, c.y - 6});
            cairo_curve_to(cr, c.x - 7, c.y + 2, c.x - 4, c.y + 7, c.x, c.y + 7);
            cairo_curve_to(cr, c.x + 4, c.y + 7, c.x + 7, c.y + 2, c.x + 6, c.y - 6);
            cairo_curve_to(cr, c.x + 4, c.y - 3, c.x + 3, c.y - 3, c.x + 2.2, c.y - 6);
            lineTo(cr, {c.x, c.y - 9});
            lineTo(cr, {c.x - 2.2, c.y - 6});
            cairo_curve_to(cr, c.x - 3, c.y - 3, c.x - 4, c.y - 3, c.x - 6, c.y - 6);
            cairo_close_path(cr);
        },
        [&] { cairo_rectangle(cr, c.x + 1.5, c.y - 10, 8, 18); });
    moveTo(cr, {c.x, c.y - 8.5});
    cairo_curve_to(cr, c.x - 2.5, c.y - 3, c.x - 2, c.y + 3, c.x, c.y + 6.5);
    strokeDetail(cr, figureInk, detailWidth);
}

void lily(cairo_t* cr, Pt c, Tones petals)
{
    const Rgb petal = petals.base, shade = petals.shade;
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 3;
        // The petal is laid out along the x axis and turned about the bloom's centre. Cairo keeps
        // path points already transformed, and restoring does not drop the path, so the petal
        // stays in place when it is filled after the restore.
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        moveTo(cr, {0, 0});
        cairo_curve_to(cr, 3, -2.6, 7, -2.4, 9.5, 0);
        cairo_curve_to(cr, 7, 2.4, 3, 2.6, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillAndOutline(cr, i % 2 ? shade : petal, detailWidth);
    }
    // Three dots fan out about the upright, 0.5 radians apart and 4.5 from the centre. They come
    // after the petals, which would otherwise cover them.
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + (i - 1) * 0.5;
        cairo_new_path(cr);
        cairo_arc(cr, c.x + 4.5 * std::cos(a), c.y + 4.5 * std::sin(a), 0.9, 0, 2 * M_PI);
        setColour(cr, goldDark);
        cairo_fill(cr);
    }
}

void cornflower(cairo_t* cr, Pt c, Tones petals)
{
    const Rgb petal = petals.base, shade = petals.shade;
    // Ten florets at 36 degrees, an even number, so light and shade alternate all the way round.
    // Each begins 2 units from the centre, under the gold disc of radius 3 drawn last, and has a
    // notch cut from 8.5 back to 7.2.
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        moveTo(cr, {2, -1.2});
        lineTo(cr, {8.5, -2.6});
        lineTo(cr, {7.2, 0});
        lineTo(cr, {8.5, 2.6});
        lineTo(cr, {2, 1.2});
        cairo_close_path(cr);
        cairo_restore(cr);
        fillAndOutline(cr, i % 2 ? shade : petal, fineWidth);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, 3, 0, 2 * M_PI);
    fillAndOutline(cr, gold, detailWidth);
}

void flower(cairo_t* cr, Held kind, int side)
{
    stemAndLeaves(cr, side);
    const Pt c{side * bloomOffset.x, bloomOffset.y};
    switch (kind) {
    case Held::rose:
        rose(cr, c, {suitRed, redShade});
        break;
    case Held::tulip:
        tulip(cr, c, {gold, goldShade});
        break;
    case Held::lily:
        lily(cr, c, {lace, laceShade});
        break;
    // The cornflower shares the default, so any kind without a case of its own above is drawn as
    // one.
    default:
        cornflower(cr, c, {royalBlue, royalBlueShade});
        break;
    }
}

}  // namespace

void drawHeld(cairo_t* cr, const HeldDesign& held, int suit)
{
    cairo_save(cr);
    cairo_translate(cr, held.hand.x, held.hand.y);
    // This turns the fixed height into a length above this hand. With the hand at y = 60 the reach
    // is 94, and a tip at local y = -94 comes out at -34. The lean then lowers it by only about
    // 0.2 but moves it some 6.6 sideways.
    const double reach = held.hand.y - topmost;
    // Shafts lean out a little from the upright; the rest stands straight.
    auto leaning = [&] { cairo_rotate(cr, held.side * shaftLean); };
    // The lean has to come after the translation, so that it turns about the fist and not the
    // figure's origin. `side` serves as a sign, 1 or -1, both here and in the mirrored shapes. A
    // value without a case draws nothing.
    switch (held.what) {
    case Held::sword:
        leaning();
        sword(cr, reach);
        break;
    case Held::sceptre:
        leaning();
        sceptre(cr, reach);
        break;
    case Held::halberd:
        leaning();
        halberd(cr, held.side, suit, reach);
        break;
    case Held::lance:
        leaning();
        lance(cr, held.side, suit, reach);
        break;
    case Held::orb:
        orb(cr, suit);
        break;
    case Held::quill:
        quill(cr, held.side, lace);
        break;
    case Held::rose:
    case Held::tulip:
    case Held::lily:
    case Held::cornflower:
        flower(cr, held.what, held.side);
        break;
    }
    cairo_restore(cr);
}
