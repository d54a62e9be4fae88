// Colours of the printed deck, as cairo source colours (0–1 per channel).
#pragma once

#include <cairo.h>

struct Rgb {
    double r, g, b;
};

constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The table green of the board: every atlas pixel outside a card's outline.
constexpr int tableGreen[3] = {0, 128, 0};

constexpr Rgb ivory = rgb8(253, 251, 243);
constexpr Rgb border = rgb8(84, 84, 90);
constexpr Rgb suitRed = rgb8(206, 18, 38);
constexpr Rgb suitBlack = rgb8(24, 24, 30);
constexpr Rgb gold = rgb8(232, 180, 48);
constexpr Rgb goldDark = rgb8(142, 96, 18);
constexpr Rgb leafGreen = rgb8(46, 128, 64);
constexpr Rgb panelPaper = rgb8(250, 242, 220);
constexpr Rgb backBlue = rgb8(20, 42, 110);
constexpr Rgb backLine = rgb8(96, 128, 200);
constexpr Rgb backPale = rgb8(190, 206, 240);

// The court figures: the suit colours and gold above, and these for skin,
// hair, cloth, steel and wood. Each comes with the tone of its shadowed side.
constexpr Rgb skin = rgb8(250, 216, 184);
constexpr Rgb skinShade = rgb8(228, 170, 132);
constexpr Rgb blush = rgb8(242, 160, 146);
constexpr Rgb lips = rgb8(196, 40, 52);
constexpr Rgb redShade = rgb8(148, 12, 30);
constexpr Rgb blackSheen = rgb8(70, 74, 96);
constexpr Rgb blackShade = rgb8(50, 52, 68);
constexpr Rgb royalBlue = rgb8(34, 78, 164);
constexpr Rgb royalBlueShade = rgb8(20, 48, 112);
constexpr Rgb leafGreenShade = rgb8(26, 86, 42);
constexpr Rgb goldShade = rgb8(196, 138, 30);
constexpr Rgb lace = rgb8(255, 255, 252);
constexpr Rgb laceShade = rgb8(206, 208, 218);
constexpr Rgb steel = rgb8(214, 222, 232);
constexpr Rgb steelShade = rgb8(150, 162, 180);
constexpr Rgb wood = rgb8(150, 96, 48);
constexpr Rgb hairGrey = rgb8(226, 226, 230);
constexpr Rgb hairGreyShade = rgb8(168, 170, 184);
constexpr Rgb hairBlond = rgb8(240, 196, 92);
constexpr Rgb hairBlondShade = rgb8(196, 140, 46);
constexpr Rgb hairBrown = rgb8(126, 74, 36);
constexpr Rgb hairBrownShade = rgb8(84, 46, 20);
constexpr Rgb hairAuburn = rgb8(184, 84, 34);
constexpr Rgb hairAuburnShade = rgb8(128, 50, 18);
constexpr Rgb hairBlack = rgb8(52, 44, 42);
constexpr Rgb hairBlackShade = rgb8(24, 20, 20);
constexpr Rgb eyeBlue = rgb8(52, 100, 170);
constexpr Rgb eyeBrown = rgb8(96, 58, 30);

inline void setColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Suits in the order of the model's Card: spades, hearts, diamonds, clubs.
inline bool isRed(int suit) { return suit == 1 || suit == 2; }
inline Rgb suitColour(int suit) { return isRed(suit) ? suitRed : suitBlack; }
