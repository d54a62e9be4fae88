// The typeface of the corner indices, loaded from a font file (never picked
// by fontconfig, so every machine draws the same glyphs).
#pragma once

#include <cairo.h>

#include <string>

// Loads the font file; false with a message on standard error when it fails.
// The face stays loaded until the program ends.
bool loadIndexFont(const std::string& path);

// Appends the glyph outlines of `text` to the current path, its ink centred
// horizontally on `cx`, the top of its capitals and digits at `top`, scaled
// so that they are `capHeight` tall. Glyphs are set ink to ink `spacing`
// apart and squeezed to at most `maxWidth`, which keeps "10" as narrow as
// the one-character ranks.
void indexTextPath(cairo_t* cr, const std::string& text, double cx, double top, double capHeight,
                   double spacing, double maxWidth);
