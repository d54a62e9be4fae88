// The stand-ins for closed standard streams on POSIX systems: the null device.
#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

void openClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;  // open, or not ours to judge
        // Read-only for all three: a write to the stand-in fails with EBADF as
        // on the closed stream, so "--version >&-" still ends with exit code 1.
        const int standIn = open("/dev/null", O_RDONLY);
        if (standIn < 0)
            return;  // no null device: nothing can hold the numbers
        // open takes the lowest free number, which is this one since the
        // streams below it are open by now; dup2 makes sure of it all the same.
        if (standIn != stream) {
            dup2(standIn, stream);
            close(standIn);
        }
    }
}
