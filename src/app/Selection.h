// What the player holds: the selected cards, the pointer's position and the
// drag in progress. The pointer logic sets it, the scene draws from it, and
// every operation that changes the game clears it.
#pragma once

#include <SDL.h>

extern int selected;       // pile of the selection, -1 none
extern int indexSelected;  // lowest selected card in that pile
extern int mx, my;         // latest pointer position, board units
extern int downX, downY;   // latest press
extern int grabX, grabY;   // pointer offset from the grabbed card's corner
extern int dragGap;        // vertical step of the dragged cards
extern bool dragging;
extern bool pointerInWindow;  // the mouse is over the window (the menu follows it)

// Where the dragged card `relativeIndex` places above the grabbed one is
// drawn (0 = the grabbed card).
SDL_Point draggedPosition(int relativeIndex);

// Where the dragged cards would land if let go with the pointer at `pointer`
// (-1: they would go back, or no drag); the scene marks it, the release
// goes there.
int dropTargetAt(SDL_Point pointer);

// Ends a drag and releases the mouse capture; the selection stays.
void cancelDrag();

// Drops the selection and any drag with it.
void clearSelection();
