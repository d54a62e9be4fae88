// Jack (B), queen (D) and king (K): a double-ended figure in a thin frame
// between the corner indices, the upper half turned by 180° onto the lower
// as on a printed court card, the suit sign beside each head.
#include "CardArt.h"
#include "Figure.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace {

// The frame, in cell units: between the corner index on the left (which
// ends at x 31) and its turned twin on the right, over the card's height.
constexpr double frameLeft = 37, frameTop = 10;
constexpr double frameRight = cellWidth - frameLeft, frameBottom = cellHeight - frameTop;
constexpr double frameWidth = 1.4;
// The cut between the two ends runs across the card's centre, falling
// slightly to the left.
constexpr double cutDrop = 6;
// The face of the upper figure, and how much larger than their own units the
// figures are drawn, to fill the frame.
constexpr Pt faceCentre{80, 52};
constexpr double figureScale = 1.2;
// The suit sign stands in an upper corner of the frame beside the head, on
// the side the figure holds nothing on.
constexpr double suitSignInset = 12, suitSignY = 23, suitSignSize = 8;
constexpr double cutWidth = 1.2;

constexpr Tones redCloth{suitRed, redShade};
constexpr Tones blackCloth{suitBlack, blackShade};
constexpr Tones goldCloth{gold, goldShade};
constexpr Tones blueCloth{royalBlue, royalBlueShade};
constexpr Tones greenCloth{leafGreen, leafGreenShade};
constexpr Tones whiteCloth{lace, laceShade};

constexpr Tones greyHair{hairGrey, hairGreyShade};
constexpr Tones blondHair{hairBlond, hairBlondShade};
constexpr Tones brownHair{hairBrown, hairBrownShade};
constexpr Tones auburnHair{hairAuburn, hairAuburnShade};
constexpr Tones blackHair{hairBlack, hairBlackShade};

// The arm's pose for each way of holding: a shaft raised beside the head,
// a flower or an orb held before the chest. Poses are given for the right
// hand and mirrored for the left.
struct Pose {
    Pt hand, elbow;
};
constexpr Pose raised{{26, 14}, {46, 44}};
// A lance keeps room for its pennant between the shaft and the frame.
constexpr Pose raisedLance{{22, 14}, {44, 44}};
constexpr Pose atChest{{15, 32}, {46, 50}};

// Each suit dresses its court in its own colours: the robe in the suit's
// colour, the lining and the tunic in two of gold, blue and green.
struct SuitColours {
    Tones mantle, lining, tunic;
    Rgb pattern;  // the motifs on the robes of kings and queens
};

constexpr SuitColours suitColours[4] = {
    {blackCloth, blueCloth, goldCloth, goldShade},
    {redCloth, goldCloth, blueCloth, gold},
    {redCloth, blueCloth, goldCloth, gold},
    {blackCloth, greenCloth, goldCloth, leafGreen},
};

// The grid of the robe's motifs, and of the tunic's finer ones.
constexpr double kingMotifStep = 12, motifStep = 11, tunicMotifStep = 5;

// What sets the court figures of one suit apart, rank by rank.
struct KingLook {
    Tones hair;
    Rgb eyes;
    Beard beard;
    CrownStyle crown;
    Held held;
    Pose pose;
    int side;
    Motif mantle, tunic;
};

struct QueenLook {
    Tones hair;
    Rgb eyes;
    Tones veil;
    Held flower;
    int side;
};

struct JackLook {
    Tones hair;
    Rgb eyes;
    Tones cap, capBand;
    Rgb plume;
    Held held;
    Pose pose;
    int side;
};

// Spades, hearts, diamonds, clubs.
constexpr KingLook kings[4] = {
    {greyHair, eyeBlue, Beard::full, CrownStyle::fleurons, Held::sword, raised, -1, Motif::dots,
     Motif::lattice},
    {brownHair, eyeBrown, Beard::full, CrownStyle::points, Held::sceptre, raised, 1,
     Motif::quatrefoils, Motif::lattice},
    {auburnHair, eyeBlue, Beard::pointed, CrownStyle::arches, Held::halberd, raised, -1,
     Motif::dots, Motif::chevrons},
    {blackHair, eyeBrown, Beard::forked, CrownStyle::points, Held::orb, atChest, 1,
     Motif::quatrefoils, Motif::lattice},
};

constexpr QueenLook queens[4] = {
    {brownHair, eyeBrown, whiteCloth, Held::lily, 1},
    {blondHair, eyeBlue, whiteCloth, Held::rose, 1},
    {auburnHair, eyeBrown, goldCloth, Held::tulip, -1},
    {blackHair, eyeBlue, blueCloth, Held::cornflower, 1},
};

constexpr JackLook jacks[4] = {
    {blackHair, eyeBrown, blueCloth, goldCloth, lace, Held::halberd, raised, 1},
    {blondHair, eyeBlue, redCloth, goldCloth, lace, Held::quill, raised, 1},
    {brownHair, eyeBlue, goldCloth, redCloth, lace, Held::sword, raised, -1},
    {auburnHair, eyeBrown, greenCloth, goldCloth, lace, Held::lance, raisedLance, 1},
};

// The jacks' robes are quieter: their motif in the robe's own shadow tone.
DressDesign dressOf(int suit, Court court, Motif mantle, Motif tunic)
{
    const SuitColours& c = suitColours[suit];
    const Pattern onMantle{mantle, court == Court::jack ? c.mantle.shade : c.pattern,
                           court == Court::king ? kingMotifStep : motifStep};
    return {c.mantle, c.lining, c.tunic, onMantle, {tunic, c.tunic.shade, tunicMotifStep}};
}

HeldDesign holding(Held what, Pose pose, int side)
{
    return {what, side, {side * pose.hand.x, pose.hand.y}, {side * pose.elbow.x, pose.elbow.y}};
}

FigureDesign designOf(int suit, int rank)
{
    if (rank == 13) {
        const KingLook& k = kings[suit];
        return {{Court::king, k.hair, k.eyes, k.beard, k.crown, {}, {}, {}},
                dressOf(suit, Court::king, k.mantle, k.tunic),
                holding(k.held, k.pose, k.side)};
    }
    if (rank == 12) {
        const QueenLook& q = queens[suit];
        return {{Court::queen, q.hair, q.eyes, {}, {}, q.veil, {}, {}},
                dressOf(suit, Court::queen, Motif::dots, Motif::stripes),
                holding(q.flower, atChest, q.side)};
    }
    const JackLook& j = jacks[suit];
    return {{Court::jack, j.hair, j.eyes, {}, {}, j.cap, j.capBand, j.plume},
            dressOf(suit, Court::jack, Motif::lattice, Motif::none),
            holding(j.held, j.pose, j.side)};
}

void framePath(cairo_t* cr)
{
    cairo_rectangle(cr, frameLeft, frameTop, frameRight - frameLeft, frameBottom - frameTop);
}

// The upper end's share of the frame: everything above the cut.
void upperHalfPath(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, cellWidth, 0);
    cairo_line_to(cr, cellWidth, cellHeight / 2.0 - cutDrop);
    cairo_line_to(cr, 0, cellHeight / 2.0 + cutDrop);
    cairo_close_path(cr);
}

void drawEnd(cairo_t* cr, const FigureDesign& design, int suit)
{
    cairo_save(cr);
    cairo_new_path(cr);
    framePath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    upperHalfPath(cr);
    cairo_clip(cr);
    cairo_translate(cr, faceCentre.x, faceCentre.y);
    cairo_scale(cr, figureScale, figureScale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawFigure(cr, design, suit);
    cairo_restore(cr);
    const double signX =
        design.held.side > 0 ? frameLeft + suitSignInset : frameRight - suitSignInset;
    drawSuit(cr, suit, signX, suitSignY, suitSignSize);
}

}  // namespace

void drawFigure(cairo_t* cr, const FigureDesign& design, int suit)
{
    const HeadDesign& head = design.head;
    if (head.court == Court::queen)
        drawVeil(cr, head);
    drawHairBehind(cr, head);
    drawRobe(cr, design.dress, head.court);
    drawNeck(cr, head.court);
    drawCollar(cr, design.dress, head.court);
    drawHeld(cr, design.held, suit);
    drawArm(cr, design.held, design.dress);
    drawFace(cr, head);
    drawHairInFront(cr, head);
    drawBeard(cr, head);
    drawHeadwear(cr, head, suit);
}

void drawCourt(cairo_t* cr, int suit, int rank)
{
    const FigureDesign design = designOf(suit, rank);
    cairo_new_path(cr);
    framePath(cr);
    setColour(cr, panelPaper);
    cairo_fill(cr);
    bothEnds(cr, [&] { drawEnd(cr, design, suit); });

    const Rgb ink = suitColour(suit);
    cairo_new_path(cr);
    cairo_move_to(cr, frameLeft, cellHeight / 2.0 + cutDrop);
    cairo_line_to(cr, frameRight, cellHeight / 2.0 - cutDrop);
    setColour(cr, ink);
    cairo_set_line_width(cr, cutWidth);
    cairo_stroke(cr);
    cairo_new_path(cr);
    framePath(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_width(cr, frameWidth);
    cairo_stroke(cr);
}
