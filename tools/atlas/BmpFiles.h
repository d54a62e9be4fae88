// Writers of the two BMP layouts the game embeds.
#pragma once

#include <cairo.h>

#include <string>

// The card atlas: 24 bits per pixel (blue, green, red), 40-byte header,
// rows bottom first, 3780 pixels per metre, from an RGB24 image surface.
bool writeBmp24(cairo_surface_t* image, const std::string& path);

// The window icon: 32 bits per pixel with straight (not premultiplied)
// alpha, a BITMAPV5HEADER whose bit masks name the alpha channel, rows bottom
// first, from an ARGB32 image surface.
bool writeBmp32(cairo_surface_t* image, const std::string& path);
