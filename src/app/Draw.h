// Drawing primitives in board units. They draw with `renderer` into the
// current render target and rely on the renderer's scale being the drawing
// scale, so they do no arithmetic of their own. Texts are rasterised once
// per (string, colour, size) and kept in the text cache.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "Geometry.h"
#include "Solitaire.h"

constexpr SDL_Color black{0, 0, 0, 255};
constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color tableGreen{0, 128, 0, 255};
constexpr SDL_Color bevelFace{192, 192, 192, 255};
constexpr SDL_Color bevelDark{64, 64, 64, 255};
constexpr SDL_Color bevelSunkenLight{96, 96, 96, 255};
constexpr SDL_Color selectionGold{255, 210, 0, 255};
constexpr SDL_Color focusMagenta{230, 0, 200, 255};  // the keyboard focus
constexpr SDL_Color hintBlue{90, 200, 255, 255};     // the cards a hint moves
constexpr SDL_Color hintOrange{255, 120, 40, 255};   // where they go
constexpr SDL_Color dropLime{160, 255, 60, 255};     // where dragged cards would land
constexpr SDL_Color warningRed{160, 0, 0, 255};      // warnings on the grey bars (4.6:1)

constexpr SDL_Color arrowEdge{24, 24, 24, 255};

// A thick arrow along `path` (board units, at least two points) in the
// colour `head`, its head at the last point, starting from a disc in the
// colour `tail`; all of it edged in arrowEdge.
void arrow(const std::vector<SDL_FPoint>& path, SDL_Color tail, SDL_Color head);
// The part of the board the arrow along `path` covers.
SDL_Rect arrowBounds(const std::vector<SDL_FPoint>& path);

// A frame `thickness` units wide around r, `distance` units outside it.
void frameAround(const SDL_Rect& r, int distance, int thickness, SDL_Color c);

void fill(int x, int y, int w, int h, SDL_Color c);
void line(int x, int y, int xx, int yy, SDL_Color c);
void text(const std::string& s, int x, int y, SDL_Color c, bool big);
// The width of s in board units as text() draws it.
int textWidth(const std::string& s, bool big);
void bevel(int x, int y, int w, int h, bool sunken);
// A card at (x, y); a `width` below a card's squeezes it sideways.
void card(sol::Card c, int x, int y, bool sel, int width = CW);

// round(pixels / scale) in single precision, halves away from zero: the
// board size that makes a text texture land on its own pixel size.
int textExtent(int pixels, float scale);
