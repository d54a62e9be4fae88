// Placeholder.
#include "WinAnimation.h"
bool winAnimating = false;
unsigned int winStep = 0;
Uint32 winLastTick = 0;
float winRemainder = 0;
SDL_Texture* winTrail = nullptr;
std::size_t paintedWinStamps = 0;
void startWinAnimation(Uint32) {}
void advanceWinAnimation(Uint32) {}
void renderWinTrail() {}
void clearWinAnimation() {}
void dropWinTrail() {}
