// The application icon: the ace of hearts fanned behind the ace of spades,
// drawn with the atlas's own card artwork on a transparent background.
#pragma once

#include <string>

// Writes pelmo.svg, pelmo-48/64/128/256.png and the 64 × 64 window icon
// pelmo-window.bmp into `folder`.
bool writeIcons(const std::string& folder);
