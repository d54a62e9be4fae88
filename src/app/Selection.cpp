// The selection and the drag. Only a card that starts a movable run is ever
// selected; later changes may leave the selection pointing at something
// that no longer moves, which is harmless because every move is checked
// again by the rules.
#include "Selection.h"

#include "Drop.h"
#include "Geometry.h"
#include "ProgramState.h"

int selected = -1;
int indexSelected = -1;
int mx = 0, my = 0;
int downX = 0, downY = 0;
int grabX = 0, grabY = 0;
int dragGap = maxColumnGap;
bool dragging = false;
bool pointerInWindow = true;

SDL_Point draggedPosition(int relativeIndex)
{
    return {mx - grabX, my - grabY + relativeIndex * dragGap};
}

int dropTargetAt(SDL_Point pointer)
{
    if (!dragging || selected < 0)
        return -1;
    // The grabbed card keeps its offset from the pointer.
    const SDL_Rect lead{pointer.x - grabX, pointer.y - grabY, CW, CH};
    return dropTarget(game, selected, indexSelected, lead, pointer);
}

void cancelDrag()
{
    dragging = false;
    SDL_CaptureMouse(SDL_FALSE);
}

void clearSelection()
{
    selected = -1;
    cancelDrag();
}
