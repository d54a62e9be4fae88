// Placeholder.
#include "Actions.h"
Uint32 startTicks = 0;
Uint32 winTicks = 0;
void reset(bool) {}
void changed() {}
bool moveCard(int, int, int) { return false; }
bool autoMoveCard(int, int) { return false; }
void drawFromStock() {}
void undo() {}
Uint32 clockSeconds(Uint32, Uint32, Uint32) { return 0; }
