// Files linked into the executable (see cmake/EmbedAsset.cmake).
#pragma once

extern "C" {
extern const unsigned char font_ttf[];
extern const unsigned int font_ttf_size;
extern const unsigned char card_atlas_bmp[];
extern const unsigned int card_atlas_bmp_size;
}
