// Draws the card atlas and the application icon.
//
//   pelmo_atlas FONT ATLAS.bmp ICON_FOLDER PREVIEW_FOLDER
//
// FONT is the TrueType file of the corner indices. PREVIEW_FOLDER receives
// the atlas as PNG at full and half size, and courts.png, the court cards at
// both sizes (the picture docs/courts.png). The output is the same, byte for
// byte, on every run.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Atlas.h"
#include "BmpFiles.h"
#include "Icon.h"
#include "IndexFont.h"

namespace {

bool writePng(cairo_surface_t* image, const std::string& path)
{
    if (cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS)
        return true;
    std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s FONT ATLAS.bmp ICON_FOLDER PREVIEW_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string font = argv[1], atlasPath = argv[2], icons = argv[3], previews = argv[4];
    if (!loadIndexFont(font))
        return 1;
    std::error_code error;
    std::filesystem::create_directories(icons, error);
    std::filesystem::create_directories(previews, error);

    // The icons first: cairo numbers the surfaces of a run, and the SVG icon
    // carries its number, which then depends on nothing drawn before it.
    bool ok = writeIcons(icons);
    cairo_surface_t* atlas = renderAtlas();
    ok = writeBmp24(atlas, atlasPath) && ok;
    ok = writePng(atlas, previews + "/card_atlas.png") && ok;
    cairo_surface_t* half = scaledCopy(atlas, 0.5);
    ok = writePng(half, previews + "/card_atlas_half.png") && ok;
    cairo_surface_destroy(half);
    cairo_surface_t* courts = courtsSheet(atlas);
    ok = writePng(courts, previews + "/courts.png") && ok;
    cairo_surface_destroy(courts);
    cairo_surface_destroy(atlas);
    return ok ? 0 : 1;
}
