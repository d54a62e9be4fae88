// The board's coordinates: one fixed logical board of W x H units, origin
// top-left, y downwards. Drawing, hit-testing and the win animation all read
// the numbers here, so a card is drawn exactly where a press finds it.
#pragma once

#include <SDL.h>

#include <vector>

#include "Solitaire.h"

constexpr int W = 760;   // board width in units
constexpr int H = 650;   // board height in units
constexpr int CW = 80;   // card width
constexpr int CH = 112;  // card height

// Bands of the board (x, y, w, h).
constexpr SDL_Rect board{0, 0, W, H};
constexpr SDL_Rect menuBar{0, 0, W, 30};
constexpr SDL_Rect field{0, 30, W, 592};
constexpr SDL_Rect statusBar{0, 622, W, 28};

// Pile anchors and fans.
constexpr int stockX = 24;
constexpr int foundationX = 330;  // the first of the four, pitch columnPitch
constexpr int tableauX = 24;      // the first of the seven columns
constexpr int topRowY = 58;       // stock, waste and foundations
constexpr int tableauY = 204;     // first card of every column
constexpr int columnPitch = 102;  // a card width plus 22
constexpr int wasteX = 126;
constexpr int wasteFanStep = 16;  // the waste's newest cards, side by side
constexpr int maxColumnGap = 25;
constexpr int columnSpread = 300;  // a column's last card is at most this far down

// Menu bar: label positions, and the right edges of the "Spiel" and
// "Zurueck" button bands (the "Hilfe" band runs from the second edge + 1 on).
constexpr SDL_Point spielLabel{12, 6};
constexpr SDL_Point zurueckLabel{80, 6};
constexpr SDL_Point hilfeLabel{170, 6};
constexpr int spielButtonRight = 71;
constexpr int zurueckButtonRight = 157;
constexpr int menuBarBottom = 29;  // last row of the menu bar

// Status bar labels.
constexpr SDL_Point drawModeLabel{12, 628};
constexpr SDL_Point scoreLabel{460, 628};
constexpr SDL_Point timeLabel{622, 628};
// The free part of the status bar, between the first label (`labelWidth`
// units wide, as drawn) and the score, keeps this far from both.
constexpr int statusGap = 12;
SDL_Rect statusRoom(int labelWidth);

// Game menu: the panel overlaps the menu bar's bottom row. Entry j has its
// text at (12, 39 + 32 j); presses pick entry j by rows 32 units high from
// y = 30, the last row reaching down to gameMenuBottom. Each entry past the
// first five adds a row below them, so the panel grows by a pitch.
constexpr int gameMenuEntries = 8;
constexpr int gameMenuTextX = 12;
constexpr int gameMenuTextY = 39;
constexpr int gameMenuPitch = 32;
constexpr int gameMenuRowsTop = 30;
constexpr int gameMenuRight = 257;
constexpr int gameMenuBottom = 197 + gameMenuPitch * (gameMenuEntries - 5);
constexpr SDL_Rect gameMenu{3, 29, 255, gameMenuBottom - 30};
// The entry whose row holds (x, y), -1 none (outside the menu's rows).
int gameMenuRow(int x, int y);
// A row's highlight, inside the panel's bevel.
SDL_Rect gameMenuRowArea(int row);

// Info panel (help text and won banner).
constexpr SDL_Rect infoPanel{85, 220, 590, 235};
constexpr SDL_Rect titleStrip{89, 224, 582, 25};
constexpr SDL_Point titleText{100, 228};
constexpr SDL_Point bannerLine1{164, 280};
constexpr SDL_Point bannerLine2{164, 322};
constexpr int helpTextX = 100;
constexpr int helpTextY = 264;
constexpr int helpPitch = 25;
// The help's second block, the keys of the play help and the keyboard and,
// last, what the frames' colours mean: the panel reaches down below the
// seven lines for it, a rule between them.
constexpr int helpKeyLines = 6;
constexpr int helpRuleY = 446;
constexpr int helpKeysY = 456;
constexpr SDL_Rect helpPanel{infoPanel.x, infoPanel.y, infoPanel.w,
                             helpKeysY + helpPitch*(helpKeyLines - 1) + 33 - infoPanel.y};
// The colour legend's squares: their size and how far they sit below the
// line's top, and the room after a square and after its word.
constexpr int legendSwatch = 13;
constexpr int legendSwatchDrop = 3;
constexpr int legendAfterSwatch = 5;
constexpr int legendAfterWord = 18;

// Empty-pile mark: an outline one unit wider and taller than a card (lines
// from the anchor to anchor + (CW, CH)), and a letter on the stock and on
// the foundations, both relative to the pile anchor.
constexpr SDL_Point stockMarkLetter{28, 37};
constexpr SDL_Point foundationMarkLetter{30, 38};

// x of pile p (0 ... 12).
int px(int p);
// y of card i (0 = bottom) of pile p; columns fan by gap(p).
int py(int p, int i);
// Vertical step between the cards of column p, from its current size.
int gap(int p);
// Vertical step between the cards of a column of `cards` cards: the fan
// shrinks so that a long column stays above the status bar.
int columnGap(int cards);
// Fan slot of waste card j when the waste holds n cards and drawCount cards
// are turned per draw: the newest min(drawCount, n) cards stand side by side,
// everything below them shares slot 0.
int wasteSlot(int j, int n, int drawCount);

// Top-left corner of card i of pile p in `state` (with `drawCount` cards
// per draw), whether or not a card above hides it.
SDL_Point cardCorner(const sol::State& state, int drawCount, int p, int i);

// Where card i of pile p can be seen and pressed: the whole card when it is
// on top (or on the stock, waste and foundations, where only the top shows),
// the strip the card above leaves in a column; with i < 0, the empty pile's
// outline.
SDL_Rect visibleCard(int p, int i);

// A hint's two areas: the cards its step moves (a column's run down to the
// bottom edge of its top card; for a draw the stock's top card, or, when
// the stock is empty and the draw turns the waste over, the waste's fan)
// and where they go (the target's top card or empty outline; for a draw
// the waste's fan as it will be, or the empty stock).
struct HintAreas {
    SDL_Rect from;
    SDL_Rect to;
    SDL_Rect start;  // what shows of the first card that moves (of a run: its strip)
};
HintAreas hintAreas(const sol::Game::Step& step);

// The arrow that shows a hint's way, its head at the last point: straight
// from the middle of what shows of the first card that moves (`start` of
// the hint's areas) to the middle of where it goes (`to`); a turnover of
// the waste arches up from the waste and comes down into the empty stock,
// as the cards go back round. Board units.
std::vector<SDL_FPoint> hintArrow(const SDL_Rect& start, const SDL_Rect& to, bool turnover);
