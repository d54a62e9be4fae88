// Draws the whole scene into the frame buffer and presents it.
#pragma once

void render();
