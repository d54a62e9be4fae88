// Placeholder.
#include "Geometry.h"
int px(int) { return 0; }
int py(int, int) { return 0; }
int gap(int) { return 25; }
int wasteSlot(int, int, int) { return 0; }
