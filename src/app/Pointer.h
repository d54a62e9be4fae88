// Pointer logic: presses, moves and releases of the left button or a finger
// become selections, moves, drags, draws and menu commands. Board units only.
#pragma once

#include <SDL.h>

extern int selected;       // pile of the selection, -1 none
extern int indexSelected;  // lowest selected card in that pile
extern int mx, my;         // latest pointer position
extern int downX, downY;   // latest press
extern int grabX, grabY;   // pointer offset from the grabbed card's corner
extern int dragGap;        // vertical step of the dragged cards
extern bool dragging;
extern bool help;  // help text shown
extern bool menu;  // game menu open

void hit(int x, int y, int& p, int& i);
void down(int x, int y, int clicks);
void up(int x, int y);
void motion(int x, int y, bool pressed);
SDL_Point draggedPosition(int relativeIndex);
void cancelDrag();
