// One end of a court card's figure: head and shoulders of a jack, queen or
// king, built from parts. Every part is drawn about the centre of the face,
// x to the viewer's right, y downwards, in cell units; the card places,
// clips and turns the whole.
#pragma once

#include <cairo.h>

#include "FigureKit.h"

enum class Court { jack, queen, king };

enum class Beard { full, pointed, forked };
enum class CrownStyle { fleurons, points, arches };

// What a figure holds in its hand.
enum class Held { sword, sceptre, orb, halberd, lance, quill, rose, tulip, lily, cornflower };

struct HeadDesign {
    Court court;
    Tones hair;
    Rgb eyes;
    Beard beard = Beard::full;              // kings
    CrownStyle crown = CrownStyle::points;  // kings
    Tones headCloth{};                      // the jack's cap, the queen's veil
    Tones capBand{};                        // round the jack's cap
    Rgb plume{};                            // the feather of the jack's cap
};

struct DressDesign {
    Tones mantle;  // the robe over the shoulders: the suit's colour
    Tones lining;  // its turned-back front edges and the cuffs
    Tones tunic;   // what shows in the front opening, and the sleeves
    Pattern mantlePattern;
    Pattern tunicPattern;
};

struct HeldDesign {
    Held what;
    int side;  // −1 the hand on the viewer's left, +1 on the right
    Pt hand;   // the centre of the fist
    Pt elbow;  // where the sleeve comes from
};

struct FigureDesign {
    HeadDesign head;
    DressDesign dress;
    HeldDesign held;
};

// The parts, back to front. Each draws in the figure's coordinates.
void drawHairBehind(cairo_t* cr, const HeadDesign& head);
void drawVeil(cairo_t* cr, const HeadDesign& head);
void drawRobe(cairo_t* cr, const DressDesign& dress, Court court);
void drawNeck(cairo_t* cr, Court court);
void drawCollar(cairo_t* cr, const DressDesign& dress, Court court);
void drawHeld(cairo_t* cr, const HeldDesign& held, int suit);
void drawArm(cairo_t* cr, const HeldDesign& held, const DressDesign& dress);
void drawFist(cairo_t* cr, Pt centre);
void drawFace(cairo_t* cr, const HeadDesign& head);
void drawHairInFront(cairo_t* cr, const HeadDesign& head);
void drawBeard(cairo_t* cr, const HeadDesign& head);
void drawHeadwear(cairo_t* cr, const HeadDesign& head, int suit);

// The whole figure, in the order above.
void drawFigure(cairo_t* cr, const FigureDesign& design, int suit);
