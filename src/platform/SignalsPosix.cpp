// Signals on POSIX systems. SDL turns SIGINT and SIGTERM into a quit event,
// and so into the normal shutdown and exit code 0; a hang-up and a broken
// pipe are this file's.
#include "platform/Signals.h"

#include <csignal>

namespace {

// A reader that has gone makes a write fail with EPIPE, as a full disk does,
// instead of ending the program by SIGPIPE: the failure is then reported
// through the exit code like any other output that cannot be written.
void reportBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

// A hang-up (the terminal or the session went away) is passed on as SIGTERM
// to the same thread, so it ends the game the same way in every phase, and
// the wait that it interrupts sees SDL's quit at once. A hang-up that the
// parent ignores (nohup) stays ignored, as SDL leaves an ignored SIGTERM
// alone.
void endOnHangUp()
{
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = [](int) { raise(SIGTERM); };
    hangUp.sa_flags = SA_RESTART;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

}  // namespace

void handleSignals()
{
    reportBrokenPipes();
    endOnHangUp();
}
