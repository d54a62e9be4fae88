// The window's icon is the application icon at 64 × 64 with an alpha
// channel, linked in as a BMP so that SDL decodes it without an image
// library. A window manager scales it for the task bar and the title.
#include "WindowIcon.h"

extern "C" const unsigned char window_icon_bmp[];
extern "C" const unsigned int window_icon_bmp_size;

void setWindowIcon(SDL_Window* w)
{
    SDL_RWops* stream = SDL_RWFromConstMem(window_icon_bmp, static_cast<int>(window_icon_bmp_size));
    SDL_Surface* icon = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!icon)
        return;
    SDL_SetWindowIcon(w, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
}
