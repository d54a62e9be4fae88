#!/usr/bin/env bash
# Output into a pipe whose reader has gone: the failed write is reported with
# exit code 1, as for any output that cannot be written, and SIGPIPE does
# not end the program (exit status 141). SIGPIPE is set to its default for
# the game, since a test runner may start us with it ignored.
set -u
source "$(dirname "$0")/run-common.sh"
export SDL_VIDEODRIVER=dummy  # the self-test needs no screen

# Runs the arguments with standard output on a pipe whose read end is
# already closed: the reader closes it, then lets the writer start.
into_closed_pipe() {
    rm -f "$work/ready"
    mkfifo "$work/ready"
    { read -r _ < "$work/ready"; exec env --default-signal=PIPE "$@"; } 2> "$work/err" |
        { exec 0<&-; echo closed > "$work/ready"; }
    return "${PIPESTATUS[0]}"
}

into_closed_pipe timeout 10 "$pelmo" --version
expect_code 1 $? "pelmo --version into a closed pipe"

into_closed_pipe timeout 120 "$pelmo" --testmode --log /dev/stdout
code=$?
[ "$code" -eq 1 ] || cat "$work/err" >&2
expect_code 1 "$code" "pelmo --testmode --log /dev/stdout into a closed pipe"
expect_in "$work/err" "Test mode: passed" "the log"
echo ok
