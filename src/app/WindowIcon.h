// The application icon on the window, from an embedded image.
#pragma once

#include <SDL.h>

// Sets the icon of `w`; a failure leaves the window without one.
void setWindowIcon(SDL_Window* w);
