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
