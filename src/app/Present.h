// The frame buffer onto the window. Where the window keeps its pixels from
// one present to the next and the copy is one to one, only the parts of the
// frame that changed are copied on; otherwise the window is cleared and
// gets the whole frame buffer, letterboxed at the board's aspect.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

extern Uint32 lastPresentTicks;   // SDL's ticks at the latest present
extern int framesPresented;       // since start
extern int wholeFramesPresented;  // of them, those copied on whole

// Presents the frame buffer; `changed` are the rectangles of it, in its
// pixels, that differ from the frame presented before. Nothing changed and
// the window still showing that frame: nothing is presented.
void presentFrame(const std::vector<SDL_Rect>& changed);

// The window may no longer show the last frame (a window event: exposed,
// resized, shown): the next present gives it the whole frame.
void forgetWindowContents();

// Whether what a renderer presents stays in the window's buffer for the
// next frame to draw on. SDL's software renderer draws into the window's
// own surface. Mesa's CPU rasterisers under X11 and on the offscreen driver
// draw into one back buffer and copy it out at each present; a GPU's
// swap chain hands back another buffer, so its frames are always whole.
bool windowKeepsPixels(std::string_view rendererName, std::string_view glRenderer,
                       std::string_view videoDriver);
