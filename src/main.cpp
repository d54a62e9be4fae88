// The entry function: everything else is behind runProgram.
#include <SDL.h>

#include "app/Program.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }
