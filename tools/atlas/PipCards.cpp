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

// The aces' ornament: a double ring round the centre and a laurel wreath
// whose two branches rise from the foot. The ace of spades, the deck's
// signature card, wears it in full; the other aces a finer one of the same
// family, so that the four read as one deck.
struct AceOrnament {
    double outerRing, outerRingWidth, innerRing, innerRingWidth;
    double wreath, stemWidth;
    double stemFrom, stemTo;     // the branches, in radians from the foot
    int leaves;                  // pairs of leaves on each branch
    double firstLeaf, leafStep;  // where the pairs sit, in radians from the foot
    double leafLength, leafWidth;
    double leafSpread;  // how far a pair opens off the stem, in radians
};

constexpr AceOrnament spadesOrnament{.outerRing = 52,
                                     .outerRingWidth = 1.6,
                                     .innerRing = 48,
                                     .innerRingWidth = 0.8,
                                     .wreath = 60,
                                     .stemWidth = 1.1,
                                     .stemFrom = 0.35,
                                     .stemTo = 2.85,
                                     .leaves = 11,
                                     .firstLeaf = 0.45,
                                     .leafStep = 0.235,
                                     .leafLength = 8.5,
                                     .leafWidth = 2.6,
                                     .leafSpread = 0.6};
// The finer ornament: closer rings, and a wreath only round the lower half.
constexpr AceOrnament fineOrnament{.outerRing = 40,
                                   .outerRingWidth = 1.1,
                                   .innerRing = 37,
                                   .innerRingWidth = 0.6,
                                   .wreath = 46,
                                   .stemWidth = 0.8,
                                   .stemFrom = 0.3,
                                   .stemTo = 1.75,
                                   .leaves = 6,
                                   .firstLeaf = 0.4,
                                   .leafStep = 0.24,
                                   .leafLength = 6.5,
                                   .leafWidth = 2.0,
                                   .leafSpread = 0.6};
constexpr double fineAcePip = 24;

void drawAceOrnament(cairo_t* cr, int suit, const AceOrnament& o)
{
    constexpr double cx = cellWidth / 2.0, cy = cellHeight / 2.0;
    setColour(cr, suitColour(suit));
    cairo_new_path(cr);
    cairo_set_line_width(cr, o.outerRingWidth);
    cairo_arc(cr, cx, cy, o.outerRing, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, o.innerRingWidth);
    cairo_arc(cr, cx, cy, o.innerRing, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_set_line_width(cr, o.stemWidth);
        if (side > 0)
            cairo_arc(cr, cx, cy, o.wreath, M_PI / 2 + o.stemFrom, M_PI / 2 + o.stemTo);
        else
            cairo_arc_negative(cr, cx, cy, o.wreath, M_PI / 2 - o.stemFrom, M_PI / 2 - o.stemTo);
        cairo_stroke(cr);
        for (int i = 0; i < o.leaves; ++i) {
            const double a = M_PI / 2 + side * (o.firstLeaf + i * o.leafStep);
            for (int out : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, cx + o.wreath * std::cos(a), cy + o.wreath * std::sin(a));
                // Tangent toward the top of the wreath, tilted off the stem.
                cairo_rotate(cr, a + side * M_PI / 2 - side * out * o.leafSpread);
                leaf(cr, o.leafLength, o.leafWidth);
                cairo_restore(cr);
                cairo_fill(cr);
            }
        }
    }
}

// The spade of the ace of spades: large, with an engraved ivory contour
// and a small lozenge at its heart.
void drawSignatureSpade(cairo_t* cr)
{
    constexpr double cx = cellWidth / 2.0, cy = cellHeight / 2.0;
    drawSuit(cr, spades, cx, cy - 2, 38);
    cairo_new_path(cr);
    suitPath(cr, spades, cx, cy - 4, 29);
    setColour(cr, ivory);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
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
    if (suit == spades) {
        drawAceOrnament(cr, suit, spadesOrnament);
        drawSignatureSpade(cr);
    } else {
        drawAceOrnament(cr, suit, fineOrnament);
        drawSuit(cr, suit, cellWidth / 2.0, cellHeight / 2.0, fineAcePip);
    }
}
