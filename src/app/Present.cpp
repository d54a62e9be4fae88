// Presenting. A whole present clears the window (the margins beside the
// board) and copies the frame buffer onto it through the renderer's logical
// size. A partial one copies rectangles of the frame buffer pixel for pixel
// onto the same pixels of the window, which needs the window to show the
// previous frame still and the logical size to map the buffer one to one.
#include "Present.h"

#include <SDL.h>

#include "Draw.h"
#include "Geometry.h"
#include "Graphics.h"
#include "RendererChoice.h"

Uint32 lastPresentTicks = 0;
int framesPresented = 0;
int wholeFramesPresented = 0;

namespace {

// Where the frame buffer lands in the window's pixels.
struct Placement {
    int outputWidth = 0, outputHeight = 0;
    SDL_Point origin{0, 0};
    bool oneToOne = false;  // the buffer's region lands on as many pixels
    bool operator==(const Placement& o) const
    {
        return outputWidth == o.outputWidth && outputHeight == o.outputHeight &&
               origin.x == o.origin.x && origin.y == o.origin.y && oneToOne == o.oneToOne;
    }
};

bool windowHoldsLastFrame = false;
Placement lastPlacement;
unsigned presentedGeneration = 0;  // of the graphics the last present showed

// With the window as the render target, where the logical size puts the
// board. Window coordinates are pixels only where the window has as many
// of them as its output (no high-DPI scaling).
Placement placement()
{
    Placement p;
    SDL_GetRendererOutputSize(renderer, &p.outputWidth, &p.outputHeight);
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    int right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(renderer, 0.0f, 0.0f, &p.origin.x, &p.origin.y);
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(W), static_cast<float>(H), &right,
                              &bottom);
    p.oneToOne = windowWidth == p.outputWidth && windowHeight == p.outputHeight &&
                 right - p.origin.x == bufferWidth && bottom - p.origin.y == bufferHeight;
    return p;
}

bool keepsPixels()
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name)
        return false;
    // Read again only for new graphics: the GL string needs the renderer's
    // context, which a new renderer may have at the same address.
    static SDL_Renderer* askedFor = nullptr;
    static unsigned askedAt = 0;
    static bool keeps = false;
    if (askedFor != renderer || askedAt != graphicsGeneration) {
        askedFor = renderer;
        askedAt = graphicsGeneration;
        const char* driver = SDL_GetCurrentVideoDriver();
        keeps = windowKeepsPixels(info.name, currentGlRenderer(window), driver ? driver : "");
    }
    return keeps;
}

void presentWhole()
{
    // The window keeps its logical board size, so the copy is letterboxed at
    // the board's aspect and the clear colour fills the margins. Only the
    // buffer's region of the texture is the scene.
    SDL_SetRenderDrawColor(renderer, tableGreen.r, tableGreen.g, tableGreen.b, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect scene = bufferRegion();
    SDL_RenderCopy(renderer, frameBuffer, &scene, nullptr);
}

// In window pixels for the while: no logical size, scale 1, the whole
// output as the viewport; then the logical size again, as events need it.
void presentParts(const std::vector<SDL_Rect>& changed, SDL_Point origin)
{
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    for (const SDL_Rect& part : changed) {
        const SDL_Rect onto{part.x + origin.x, part.y + origin.y, part.w, part.h};
        SDL_RenderCopy(renderer, frameBuffer, &part, &onto);
    }
    SDL_RenderSetLogicalSize(renderer, W, H);
}

}  // namespace

bool windowKeepsPixels(std::string_view rendererName, std::string_view glRenderer,
                       std::string_view videoDriver)
{
    if (rendererName == "software")
        return true;
    return (videoDriver == "x11" || videoDriver == "offscreen") && rasterisesOnTheCpu(glRenderer);
}

void forgetWindowContents() { windowHoldsLastFrame = false; }

void presentFrame(const std::vector<SDL_Rect>& changed)
{
    SDL_SetRenderTarget(renderer, nullptr);
    const Placement now = placement();
    // New graphics (a new size, or a new start) show in a window whose
    // margins may have moved.
    const bool holds =
        windowHoldsLastFrame && now == lastPlacement && presentedGeneration == graphicsGeneration;
    if (holds && changed.empty())
        return;
    if (holds && now.oneToOne && keepsPixels()) {
        presentParts(changed, now.origin);
    } else {
        presentWhole();
        ++wholeFramesPresented;
    }
    SDL_RenderPresent(renderer);
    windowHoldsLastFrame = true;
    lastPlacement = now;
    presentedGeneration = graphicsGeneration;
    lastPresentTicks = SDL_GetTicks();
    ++framesPresented;
}
