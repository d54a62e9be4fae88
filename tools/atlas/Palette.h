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

inline void setColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Suits in the order of the model's Card: spades, hearts, diamonds, clubs.
inline bool isRed(int suit) { return suit == 1 || suit == 2; }
inline Rgb suitColour(int suit) { return isRed(suit) ? suitRed : suitBlack; }
