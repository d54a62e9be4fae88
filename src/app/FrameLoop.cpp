// Placeholder.
#include "FrameLoop.h"
bool running = true;
bool rendererVsync = false;
void frame() {}
void runMainLoop() {}
void keyCommand(const SDL_Keysym&) {}
