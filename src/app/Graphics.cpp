// Placeholder.
#include "Graphics.h"
SDL_Texture* cardAtlas = nullptr;
SDL_Texture* frameBuffer = nullptr;
int bufferWidth = 760;
int bufferHeight = 650;
float drawingScaleX = 1.0f;
float drawingScaleY = 1.0f;
bool initGraphics() { return true; }
bool resizeGraphics() { return true; }
void freeGraphics() {}
BufferLayout bufferLayoutFor(int w, int h) { return {w, h, 16, 28}; }
TTF_Font* openEmbeddedFont(int) { return nullptr; }
