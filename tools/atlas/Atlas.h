// The card atlas: 13 × 5 cells of 160 × 224 pixels, suits in rows 0–3 in the
// model's order, ranks ace to king in columns 0–12, the back in row 4
// column 0, table green everywhere outside the cards.
#pragma once

#include <cairo.h>

constexpr int atlasColumns = 13;
constexpr int atlasRows = 5;

// An RGB24 image surface of 2080 × 1120 pixels; the caller destroys it.
cairo_surface_t* renderAtlas();

// The same picture scaled by `factor` with bilinear filtering, as the game
// shows it when a card is drawn at board size.
cairo_surface_t* scaledCopy(cairo_surface_t* image, double factor);

// The twelve court cards on the table green, as the game shows them at a
// window of 760 × 650 (half the cell size) in one row, and at twice that
// (the cells themselves) below, jack, queen and king of each suit side by
// side. The caller destroys it.
cairo_surface_t* courtsSheet(cairo_surface_t* atlas);
