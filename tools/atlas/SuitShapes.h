// The four suit symbols as vector paths.
#pragma once

#include <cairo.h>

enum Suit { spades = 0, hearts = 1, diamonds = 2, clubs = 3 };

// Appends the outline of `suit` to the current path: centred on (cx, cy),
// `size` from the centre to the widest side (the symbols are about as tall
// as they are wide), pointing up, or turned by 180° when `turned`.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size, bool turned = false);

// Fills the symbol in its suit's colour.
void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size, bool turned = false);
