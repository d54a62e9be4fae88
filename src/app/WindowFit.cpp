// Window fitting. The aspect is restored along the edge the user dragged, as
// told by comparing the client size with the size of the previous fit; a
// corner drag or a maximise scales to the smaller of the two ratios. The
// result is capped so that the window plus its borders fits the display's
// usable area. All of it in double precision: the cap on a display narrower
// than the board is a ratio below 1.
#include "WindowFit.h"

#include <algorithm>
#include <cmath>

#include "Geometry.h"
#include "Graphics.h"
#include "Selection.h"

int fittedWidth = W;
int fittedHeight = H;
SDL_Rect windowedBounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, W, H};

namespace {

int roundAtLeastOne(double value) { return std::max(1, static_cast<int>(std::lround(value))); }

int floorAtLeastOne(double value) { return std::max(1, static_cast<int>(std::floor(value))); }

bool fullscreen()
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// The largest scale at which the window, borders included, fits the
// usable area.
double usableLimit(const FitInput& in)
{
    const double room = std::max(1, in.usable.w - in.left - in.right);
    const double headroom = std::max(1, in.usable.h - in.top - in.bottom);
    return std::min(room / W, headroom / H);
}

}  // namespace

SDL_Point minimumClientSize(const FitInput& in)
{
    if (in.usableKnown && usableLimit(in) < minimumScale) {
        const double limit = usableLimit(in);
        return {floorAtLeastOne(limit * W), floorAtLeastOne(limit * H)};
    }
    return {roundAtLeastOne(minimumScale * W), roundAtLeastOne(minimumScale * H)};
}

FitResult fitWindow(const FitInput& in)
{
    const double width = in.width;
    const double height = in.height;
    int nextWidth = in.width;
    int nextHeight = in.height;
    if (in.width != in.fittedWidth && in.height == in.fittedHeight && !in.maximized) {
        nextHeight = roundAtLeastOne(width * H / W);
    } else if (in.height != in.fittedHeight && in.width == in.fittedWidth && !in.maximized) {
        nextWidth = roundAtLeastOne(height * W / H);
    } else {
        const double scale = std::min(width / W, height / H);
        nextWidth = roundAtLeastOne(scale * W);
        nextHeight = roundAtLeastOne(scale * H);
    }

    // Both are board-shaped, so the aspect holds.
    const SDL_Point least = minimumClientSize(in);
    if (nextWidth < least.x || nextHeight < least.y) {
        nextWidth = least.x;
        nextHeight = least.y;
    }
    if (in.usableKnown) {
        const double limit = usableLimit(in);
        if (std::min(static_cast<double>(nextWidth) / W, static_cast<double>(nextHeight) / H) >
            limit) {
            nextWidth = floorAtLeastOne(limit * W);
            nextHeight = floorAtLeastOne(limit * H);
        }
    }

    const SDL_Point place = placeWindow(in, nextWidth, nextHeight);
    return {nextWidth, nextHeight, place.x, place.y};
}

SDL_Point placeWindow(const FitInput& in, int width, int height)
{
    if (!in.usableKnown)
        return {in.x, in.y};
    // The position is the client's; its frame reaches the borders further
    // out, and all of the frame belongs inside the usable area.
    const SDL_Rect& u = in.usable;
    const int firstX = u.x + in.left;
    const int firstY = u.y + in.top;
    const int lastX = std::max(firstX, u.x + u.w - width - in.right);
    const int lastY = std::max(firstY, u.y + u.h - height - in.bottom);
    if (in.maximized)
        return {firstX + (lastX - firstX) / 2, firstY + (lastY - firstY) / 2};
    return {std::max(firstX, std::min(in.x, lastX)), std::max(firstY, std::min(in.y, lastY))};
}

namespace {

// A window manager announces a maximise before the new size arrives, and the
// loop wakes at the first of the two: fitted at its old size, the window
// would be restored where it was. So a maximised window still at its last
// fitted size waits a moment for the size that follows; one that never
// comes (the window was as large as it can be) is fitted as it is.
void awaitMaximisedSize(int& width, int& height)
{
    constexpr Uint32 patience = 150;  // ms
    constexpr Uint32 step = 5;
    for (Uint32 waited = 0; waited < patience && width == fittedWidth && height == fittedHeight;
         waited += step) {
        SDL_Delay(step);
        SDL_PumpEvents();
        SDL_GetWindowSize(window, &width, &height);
    }
}

}  // namespace

void fitWindowToField()
{
    if (!window || fullscreen())
        return;
    FitInput in{};
    SDL_GetWindowSize(window, &in.width, &in.height);
    if (in.width <= 0 || in.height <= 0)
        return;
    in.maximized = (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (in.maximized)
        awaitMaximisedSize(in.width, in.height);
    in.fittedWidth = fittedWidth;
    in.fittedHeight = fittedHeight;
    // Platforms that cannot tell the borders (dummy, offscreen, some window
    // managers before mapping) count as borderless.
    if (SDL_GetWindowBordersSize(window, &in.top, &in.left, &in.bottom, &in.right) != 0)
        in.top = in.left = in.bottom = in.right = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    in.usableKnown = display >= 0 && SDL_GetDisplayUsableBounds(display, &in.usable) == 0;

    // The window manager keeps the window from being made smaller than a
    // fit would leave it; a fit alone would let it flicker through the
    // smaller sizes while an edge is dragged.
    SDL_Point asked{0, 0};
    SDL_GetWindowMinimumSize(window, &asked.x, &asked.y);
    if (const SDL_Point least = minimumClientSize(in); least.x != asked.x || least.y != asked.y)
        SDL_SetWindowMinimumSize(window, least.x, least.y);

    const FitResult fit = fitWindow(in);
    if (in.maximized)
        SDL_RestoreWindow(window);
    if (fit.width != in.width || fit.height != in.height || in.maximized)
        SDL_SetWindowSize(window, fit.width, fit.height);
    fittedWidth = fit.width;
    fittedHeight = fit.height;

    if (in.usableKnown) {
        // The position after the restore and the resize is the one to keep
        // inside the usable area.
        SDL_GetWindowPosition(window, &in.x, &in.y);
        const SDL_Point place = placeWindow(in, fit.width, fit.height);
        if (place.x != in.x || place.y != in.y)
            SDL_SetWindowPosition(window, place.x, place.y);
    }
}

void toggleFullscreen()
{
    clearSelection();
    if (fullscreen()) {
        if (SDL_SetWindowFullscreen(window, 0) != 0)
            return;
        SDL_SetWindowSize(window, windowedBounds.w, windowedBounds.h);
        SDL_SetWindowPosition(window, windowedBounds.x, windowedBounds.y);
        fittedWidth = windowedBounds.w;
        fittedHeight = windowedBounds.h;
        fitWindowToField();
    } else {
        SDL_GetWindowSize(window, &windowedBounds.w, &windowedBounds.h);
        SDL_GetWindowPosition(window, &windowedBounds.x, &windowedBounds.y);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}
