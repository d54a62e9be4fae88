// Placeholder.
#include "WindowIcon.h"
void setWindowIcon(SDL_Window*) {}
