// Placeholder.
#include "CardAudio.h"
bool CardAudio::open() { return false; }
void CardAudio::queue(const Uint8*, Uint32) {}
void CardAudio::play() {}
void CardAudio::playDraw() {}
void CardAudio::toggle() { enabled = !enabled; }
void CardAudio::close() {}
