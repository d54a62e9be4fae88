// The text cache: every text is rasterised once per string, colour and size
// and then only copied. It owns the textures in it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;  // pixels
};

// (text, red, green, blue, big); alpha is not part of the key.
using TextKey = std::tuple<std::string, int, int, int, bool>;

// At most textCacheLimit entries.
extern std::map<TextKey, TextImage> textImages;
constexpr std::size_t textCacheLimit = 256;

// Destroys every cached texture and empties the cache.
void flushTextImages();
