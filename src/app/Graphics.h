// The window, its renderer and the render targets: the card atlas, the
// off-screen frame buffer at the window's pixel size (board aspect), and the
// two fonts at point sizes that follow the frame buffer's scale. Frame
// buffer, fonts, text cache and win trail are rebuilt together when the size
// changes.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern TTF_Font* font;  // small
extern TTF_Font* large;

extern SDL_Texture* cardAtlas;
extern SDL_Texture* frameBuffer;
extern int bufferWidth;  // frame buffer pixels
extern int bufferHeight;
extern float drawingScaleX;  // pixels per board unit
extern float drawingScaleY;

// The win trail is a layer of the frame buffer's size, so it is dropped with
// every new frame buffer; the win animation paints it again from its stamps.
extern SDL_Texture* winTrail;
extern std::size_t paintedWinStamps;  // stamps already in winTrail
void dropWinTrail();

bool initGraphics();
bool resizeGraphics();
void freeGraphics();

// Frame-buffer size and font sizes for a renderer output of w x h pixels.
struct BufferLayout {
    int width;
    int height;
    int smallPoints;
    int largePoints;
};
BufferLayout bufferLayoutFor(int outputWidth, int outputHeight);

// Opens the embedded font at the given size from its own memory stream,
// which the font closes. Null on failure, with SDL's error text set.
TTF_Font* openEmbeddedFont(int points);
