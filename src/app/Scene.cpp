// Placeholder.
#include "Scene.h"
void render() {}
