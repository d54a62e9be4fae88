// The machine facts of the renderer choice on Windows. SDL's video driver
// there is "windows", for which the choice keeps SDL's accelerated renderer
// (Direct3D) and falls back to software only when it fails, so nothing is
// probed; and Direct3D has no llvmpipe to hold back.
#include "platform/RendererMachine.h"

bool gpuDevicePresent() { return true; }

bool serverRendersDirectly(SDL_Window*) { return true; }

void fewCpuRasteriserThreads() {}
