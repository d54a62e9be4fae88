// Placeholder.
#include "Program.h"
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
TTF_Font* font = nullptr;
TTF_Font* large = nullptr;
int runProgram(int, char**) { return 0; }
