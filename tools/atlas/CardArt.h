// Drawing of one card in the coordinates of its atlas cell: 160 × 224 units,
// origin top-left. Nothing is drawn outside the card's rounded outline, so
// the caller's background shows there untouched.
#pragma once

#include <cairo.h>

constexpr int cellWidth = 160;
constexpr int cellHeight = 224;
constexpr double cornerRadius = 10;

// Appends the card's rounded outline, `inset` units inside the cell edges.
void cardOutlinePath(cairo_t* cr, double inset, double radius = cornerRadius);

// suit 0–3 (spades, hearts, diamonds, clubs), rank 1–13 (ace to king).
// `borderWidth` in cell units; icons widen it so the edge stays a pixel wide.
void drawCardFace(cairo_t* cr, int suit, int rank, double borderWidth = 2);
void drawCardBack(cairo_t* cr);

// The parts of a face, each drawn on the ivory card inside the clip.
void drawPips(cairo_t* cr, int suit, int rank);  // 2–10
void drawAce(cairo_t* cr, int suit);
void drawCourt(cairo_t* cr, int suit, int rank);  // 11–13

// Runs `part` once upright and once turned by 180° about the card's centre,
// the way the two ends of a printed card mirror each other.
template <typename Part>
void bothEnds(cairo_t* cr, Part part)
{
    part();
    cairo_save(cr);
    cairo_translate(cr, cellWidth, cellHeight);
    cairo_rotate(cr, 3.14159265358979323846);
    part();
    cairo_restore(cr);
}
