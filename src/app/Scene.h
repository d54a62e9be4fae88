// Draws the scene into the frame buffer and presents it: what changed since
// the last frame, with the pixels a whole redraw would give.
#pragma once

void render();

// The next render draws everything anew, straight into the frame buffer
// as the first frame does, and gives the window the whole frame.
void redrawWhole();

// Tables drawn since start, into the frame buffer or the table picture: a
// frame that changes only in places draws none.
extern int tablesDrawn;
