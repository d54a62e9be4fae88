// What the renderer choice reads from the machine, and the one setting it
// leaves for a CPU rasteriser: each operating system answers in its own file.
#pragma once

#include <SDL.h>

// A device that OpenGL can run on: a DRM render node (/dev/dri/renderD*) or
// NVIDIA's own driver (/dev/nvidiactl).
bool gpuDevicePresent();

// Whether the display server of `window` lets clients render directly on its
// GPU (under X11: it offers DRI3, DRI2 or NVIDIA's NV-GLX). True where
// nothing is known against it.
bool serverRendersDirectly(SDL_Window* window);

// Before an OpenGL renderer is created: where Mesa's llvmpipe may rasterise,
// it gets no threads of its own unless the player set LP_NUM_THREADS.
void fewCpuRasteriserThreads();
