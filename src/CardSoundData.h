// The two card sounds as complete RIFF WAVE images (PCM, mono, 44100 Hz,
// 16-bit), written by tools/sounds.
#pragma once

#include <cstddef>

extern const unsigned char cardPlaceWav[14156];
extern const unsigned char cardDrawWav[12392];
