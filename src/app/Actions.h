// The application's operations around the game model, and the commands that
// keys and menus run. They keep selection, drag, game clock, sound and win
// animation consistent with the game; keyboard, pointer and menus change the
// game only through them.
#pragma once

#include <SDL.h>

extern bool running;       // the main loop goes on while it is true
extern bool help;          // help text shown
extern bool menu;          // game menu open
extern Uint32 startTicks;  // clock start, 0 = not started
extern Uint32 winTicks;    // moment of the win, 0 = not won (else >= 1)
// Names the game on the table: every deal gets a new number, and a game
// that undo brings back has its own number again. Numbers are never reused.
extern unsigned gameNumber;
// Counts the games undo has brought back, so that whoever shows messages
// can say so.
extern unsigned gamesBroughtBack;

void reset(bool same);
void changed();
bool moveCard(int from, int index, int to);
bool autoMoveCard(int from, int index);
void drawFromStock();
// Takes back the last change of the game; right after a deal, before
// anything is played in it, brings back the game that deal replaced.
void undo();
void redo();     // plays again what undo took back
bool canUndo();  // undo has something to take back
bool canRedo();  // redo has something to play again

// The number of the game that a new deal replaced and undo can still bring
// back (0: none). The first change of the new deal forgets it.
unsigned replacedGame();

// Commands shared by the keys and the game menu.
void newGame();
void sameGame();
void toggleDrawCount();  // 1 <-> 3 cards, then a new game
void toggleHelp();
void toggleSound();
void escape();  // closes help and menu, drops selection and drag, stops the win animation
void quit();

// The game clock in whole seconds at tick `now`, in unsigned 32-bit
// arithmetic so it stays right across a wrap of the tick counter.
Uint32 clockSeconds(Uint32 start, Uint32 win, Uint32 now);
