// The application icon: a small fan of cards, at every size the desktop asks for.
#include "Icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BmpFiles.h"
#include "CardArt.h"
#include "SuitShapes.h"

namespace {

constexpr double designSize = 256;

struct FannedCard {
    int suit;
    double degrees;  // turn about the fan's pivot below the cards
};

constexpr FannedCard fan[2] = {{hearts, -12}, {spades, 8}};
constexpr double cardScale = 0.74;
constexpr double pivotX = 128, pivotY = 330;

// Places one card of the fan: cell units to icon design units.
void cardTransform(cairo_t* cr, const FannedCard& card)
{
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, card.degrees * M_PI / 180);
    cairo_translate(cr, -cellWidth * cardScale / 2, -pivotY + 30);
    cairo_scale(cr, cardScale, cardScale);
}

// Scales and centres the fan so that its cards (shadows included) fill the
// square up to a small margin.
void fitFan(cairo_t* cr)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* probe = cairo_create(scratch);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const FannedCard& card : fan) {
        cairo_identity_matrix(probe);
        cardTransform(probe, card);
        for (double x : {0.0, cellWidth + 5.0})
            for (double y : {0.0, cellHeight + 6.0}) {
                double u = x, v = y;
                cairo_user_to_device(probe, &u, &v);
                left = std::min(left, u), right = std::max(right, u);
                top = std::min(top, v), bottom = std::max(bottom, v);
            }
    }
    cairo_destroy(probe);
    cairo_surface_destroy(scratch);
    constexpr double margin = 4;
    const double scale = (designSize - 2 * margin) / std::max(right - left, bottom - top);
    cairo_translate(cr, designSize / 2, designSize / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(left + right) / 2, -(top + bottom) / 2);
}

void drawIcon(cairo_t* cr, double size)
{
    cairo_scale(cr, size / designSize, size / designSize);
    fitFan(cr);
    for (const FannedCard& card : fan) {
        cairo_save(cr);
        cardTransform(cr, card);
        // A soft shadow lifts the card off any panel colour.
        cairo_save(cr);
        cairo_translate(cr, 3, 4);
        cardOutlinePath(cr, 0);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
        cairo_fill(cr);
        cairo_restore(cr);
        // At least one pixel of border, so the cards stand out on a light panel.
        double borderX = 1.2, borderY = 0;
        cairo_device_to_user_distance(cr, &borderX, &borderY);
        drawCardFace(cr, card.suit, 1, std::max(2.0, std::hypot(borderX, borderY)));
        cairo_restore(cr);
    }
}

bool writePng(int size, const std::string& path)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(image);
    drawIcon(cr, size);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    if (!ok)
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

bool writeIcons(const std::string& folder)
{
    const std::string svg = folder + "/pelmo.svg";
    cairo_surface_t* vector = cairo_svg_surface_create(svg.c_str(), designSize, designSize);
    cairo_svg_surface_restrict_to_version(vector, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(vector, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(vector);
    drawIcon(cr, designSize);
    cairo_destroy(cr);
    cairo_surface_finish(vector);
    bool ok = cairo_surface_status(vector) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(vector);
    if (!ok)
        std::fprintf(stderr, "Cannot write %s\n", svg.c_str());

    for (int size : {48, 64, 128, 256})
        ok = writePng(size, folder + "/pelmo-" + std::to_string(size) + ".png") && ok;

    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cr = cairo_create(window);
    drawIcon(cr, 64);
    cairo_destroy(cr);
    ok = writeBmp32(window, folder + "/pelmo-window.bmp") && ok;
    cairo_surface_destroy(window);
    return ok;
}
