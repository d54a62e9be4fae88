// The window, its renderer and the render targets: the card atlas, the
// off-screen frame buffer at the window's pixel size (board aspect), and the
// two fonts at point sizes that follow the frame buffer's scale. Fonts, text
// cache and the win trail's painting are rebuilt together when the size
// changes, the textures when the renderer's sizing asks for others.
//
// On SDL's OpenGL renderers the render-target textures (frame buffer and
// win trail) are as large as the largest buffer the display can ask for,
// and only grow: those renderers keep memory for every size a target
// texture ever had, so a texture per window size would grow the game with
// every resize. The scene uses the top-left bufferWidth x bufferHeight
// pixels.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>

extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern TTF_Font* font;  // small
extern TTF_Font* large;

extern SDL_Texture* cardAtlas;
extern SDL_Texture* frameBuffer;  // at least bufferWidth x bufferHeight
extern int bufferWidth;           // frame buffer pixels in use
extern int bufferHeight;
extern float drawingScaleX;  // pixels per board unit
extern float drawingScaleY;

// The part of the frame buffer (and of the win trail) that the scene draws
// into and that is copied on.
inline SDL_Rect bufferRegion() { return {0, 0, bufferWidth, bufferHeight}; }

// Makes `target` (the frame buffer or the win trail) the render target,
// with the viewport on the buffer's region and the drawing scale. Drawing
// into a larger texture then computes exactly as in one of the region's
// size, so the pixels do not depend on how large the texture is.
void drawIntoBuffer(SDL_Texture* target);

// Gives the buffer's region of the current target the colour, as
// SDL_RenderClear would all of the texture, and leaves the draw blend mode
// at SDL_BLENDMODE_NONE.
void clearBuffer(SDL_Color colour);

// Render-target textures made since start, frame buffers and trails alike.
extern int renderTargetsCreated;

// Counts the replacements of the frame buffer, its size in use or the
// fonts: whatever was drawn before one is no longer what a redraw would
// draw.
extern unsigned graphicsGeneration;

// The table under the cards that move (a drag), kept while they move so
// that only they are drawn anew: a render target the frame buffer's texture
// size, made on first use. Its contents are undefined until drawn; null on
// failure, with SDL's error text set.
SDL_Texture* tablePicture();

// The win trail is a layer of the frame buffer's size. A new buffer size
// drops its painting; the win animation paints it again from its stamps.
extern SDL_Texture* winTrail;
extern std::size_t paintedWinStamps;  // stamps already in winTrail
// Sets winTrail to null and paintedWinStamps to 0, and keeps the texture for
// the next newWinTrail, so a resize while the trail shows makes no texture.
void dropWinTrail();
// Destroys the trail texture, also the one dropWinTrail kept.
void releaseWinTrail();
// A blended render target the frame buffer's texture size for the trail:
// the one dropWinTrail kept, or a new one. Its contents are undefined; null
// on failure, with SDL's error text set.
SDL_Texture* newWinTrail();

bool initGraphics();
bool resizeGraphics();
void freeGraphics();

struct PixelSize {
    int width;
    int height;
    bool operator==(const PixelSize&) const = default;
};

// How a renderer's render targets are sized. Exact: always the buffer's
// size, a new texture for every new size. Grow-only, for renderers that keep
// memory per target size (SDL's OpenGL ones): from the first on as large as
// the display's buffer, so every window on the display shares one texture;
// replaced only by a larger one.
enum class TargetSizing { exact, growOnly };

// The texture size for a render target that must hold `need` pixels, now
// `have` (0 x 0: none yet). Exact sizing gives the need. Grow-only keeps a
// texture that holds the need; otherwise each direction becomes at least
// the buffer that fills the display (`displayBuffer`, 0 x 0 if unknown) or,
// for a need past that, the need rounded up to a whole step, within the
// renderer's `limit` (0: none) where the need allows.
PixelSize renderTargetSize(TargetSizing sizing, PixelSize have, PixelSize need,
                           PixelSize displayBuffer, PixelSize limit);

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
