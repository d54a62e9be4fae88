// Placeholder.
#include "Draw.h"
void flushTextImages() {}
void fill(int, int, int, int, SDL_Color) {}
void line(int, int, int, int, SDL_Color) {}
void text(const std::string&, int, int, SDL_Color, bool) {}
void bevel(int, int, int, int, bool) {}
void card(sol::Card, int, int, bool) {}
int textExtent(int, float) { return 0; }
