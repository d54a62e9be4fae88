// Placeholder.
#include "CommandLine.h"
CommandLine parseCommandLine(int, char**) { return {}; }
