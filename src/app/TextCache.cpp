// The text cache's storage. It is bounded by a wholesale flush rather than by
// per-entry bookkeeping: only the changing labels keep adding entries.
#include "TextCache.h"

std::map<TextKey, TextImage> textImages;

void flushTextImages()
{
    for (auto& entry : textImages)
        SDL_DestroyTexture(entry.second.texture);
    textImages.clear();
}
