// The entry function: everything else is behind runProgram.
#include <SDL.h>

#include "app/Program.h"
#include "platform/StandardStreams.h"

int main(int argc, char** argv)
{
    openClosedStandardStreams();  // before SDL opens its first file or connection
    return runProgram(argc, argv);
}
