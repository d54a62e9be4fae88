// Placeholder until tools/sounds writes the real images.
#include "CardSoundData.h"
const unsigned char cardPlaceWav[14156] = {};
const unsigned char cardDrawWav[12392] = {};
