// Keeps the window at the board's aspect inside its display's usable area,
// and switches between a window and desktop fullscreen.
#pragma once

#include <SDL.h>

extern int fittedWidth;  // client size the last fit produced
extern int fittedHeight;
extern SDL_Rect windowedBounds;  // restored on leaving fullscreen

void fitWindowToField();
void toggleFullscreen();

// The arithmetic of a fit, free of the window so it can be tested alone.
struct FitInput {
    int width, height;              // client size now
    int fittedWidth, fittedHeight;  // size of the previous fit
    bool maximized;
    int top, left, bottom, right;  // border sizes
    bool usableKnown;
    SDL_Rect usable;  // display's usable bounds
    int x, y;         // window position now
};
struct FitResult {
    int width, height;  // client size to set
    int x, y;           // position to move to (equal to the input's if unchanged)
};
FitResult fitWindow(const FitInput& in);

// The smallest share of the board's size at which menu bar, status bar,
// help and game menu stay readable: the small font at 10 points.
inline constexpr double minimumScale = 0.6;

// The smallest client size a fit gives and the window manager is asked to
// keep: the board at minimumScale, or, on a usable area too small for it,
// the largest board-shaped client that fits there.
SDL_Point minimumClientSize(const FitInput& in);

// Where a window of the given client size goes: the client's position such
// that its frame, borders included, lies inside the usable area (the
// input's position clamped), or centred in it when it was maximised. The
// input's position when the usable area is not known.
SDL_Point placeWindow(const FitInput& in, int width, int height);
