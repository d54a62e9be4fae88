// The keyboard focus: one pile, and in a column one of its face-up cards,
// moved with the arrow keys. Enter acts on it exactly as a single left click
// on its visible part would, through the pointer's own rules. A new deal
// puts it back on the stock.
#pragma once

#include <SDL.h>

extern int focusPile;    // stock, waste, foundations, columns: the pile order
extern int focusIndex;   // the focused card of a column; elsewhere the top card
extern bool focusShown;  // the frame shows: from an arrow key to the next mouse use

void focusNextPile();      // Right: stock, waste, foundations, columns, round again
void focusPreviousPile();  // Left
void focusDeeper();        // Up: one face-up card towards the column's bottom
void focusShallower();     // Down: back towards the column's top card
void activateFocus();      // Enter: a click on the focused card, once the focus shows
// A: the focused card onto a foundation if it fits, as a double-click puts
// it (a card that fits nowhere stays where it is), once the focus shows.
void focusToFoundation();
void hideFocus();  // the mouse or a finger took over

// The card the focus is on now, the piles having changed since: its pile's
// top card when it moved away or turned face down; -1 on an empty pile.
int focusedCard();

// Whether the frame shows now: it hides while the computer plays the game
// and while the cards of a win fly, wherever the focus is.
bool focusFrameShows();

// What the frame marks, in board units: the focused card's visible part
// (the strip a covering card leaves, or the whole top card), or the outline
// of an empty pile.
SDL_Rect focusArea();
