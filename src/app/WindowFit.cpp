// Placeholder.
#include "WindowFit.h"
int fittedWidth = 760;
int fittedHeight = 650;
SDL_Rect windowedBounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 760, 650};
void fitWindowToField() {}
void toggleFullscreen() {}
FitResult fitWindow(const FitInput& in) { return {in.width, in.height, in.x, in.y}; }
