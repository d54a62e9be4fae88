// The font of the corner indices, loaded through FreeType for cairo.
#include "IndexFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Loads one font file into state shared by the whole module and appends text set in it to a
// caller's path. loadIndexFont must succeed first: it wraps the FreeType face for cairo and
// measures the capital height that indexTextPath uses to choose the em size.
FT_Library library = nullptr;
FT_Face face = nullptr;
cairo_font_face_t* fontFace = nullptr;
// cairo identifies user data by the address of the key, so its contents do not matter.
const cairo_user_data_key_t faceKey{};

// Cap height of the face as a fraction of the em, from its "H".
double capHeightPerEm = 0.7;

void useFont(cairo_t* cr, double emSize)
{
    cairo_set_font_face(cr, fontFace);
    cairo_set_font_size(cr, emSize);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would round shapes and metrics to the pixel grid; without it, proportions measured
    // at one size hold at others.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

bool loadIndexFont(const std::string& path)
{
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "FreeType could not start\n");
        return false;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "Cannot load the font %s\n", path.c_str());
        return false;
    }
    fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // cairo may keep the face beyond our last use; it tells us when it is done.
    cairo_font_face_set_user_data(fontFace, &faceKey, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    useFont(cr, 1000);
    cairo_text_extents_t h;
    cairo_text_extents(cr, "H", &h);
    // y_bearing is negative above the baseline, so -700 gives 0.7.
    capHeightPerEm = -h.y_bearing / 1000;
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return true;
}

void indexTextPath(cairo_t* cr, const std::string& text, double cx, double top, double capHeight,
                   double spacing, double maxWidth)
{
    cairo_save(cr);
    // A capital height of 14 at 0.7 per em needs an em of 20.
    useFont(cr, capHeight / capHeightPerEm);

    std::vector<cairo_text_extents_t> ink(text.size());
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each byte becomes a string of its own, so the text must be ASCII.
        const char glyph[2] = {text[i], 0};
        cairo_text_extents(cr, glyph, &ink[i]);
        width += ink[i].width + (i ? spacing : 0);
    }
    // Ink widths 4 and 6 with spacing 1 make 11; a maxWidth of 8.8 squeezes that by 0.8.
    const double squeeze = std::min(1.0, maxWidth / width);

    cairo_translate(cr, cx - width * squeeze / 2, top + capHeight);
    cairo_scale(cr, squeeze, 1);
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char glyph[2] = {text[i], 0};
        // Taking off the left bearing starts the ink, not the glyph's origin, at x.
        cairo_move_to(cr, x - ink[i].x_bearing, 0);
        cairo_text_path(cr, glyph);
        x += ink[i].width + spacing;
    }
    // Restores the matrix and font; the path is not part of the saved state, so the outlines stay.
    cairo_restore(cr);
}
