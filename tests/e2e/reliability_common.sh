# Shared by the reliability_*.sh scripts: a work folder, failure messages,
# a private X server on demand, and a game run in the background that is
# ended by SIGTERM (which SDL turns into a quit event).
#   source reliability_common.sh PELMO [more arguments]
pelmo=${1:?usage: $0 path/to/pelmo ...}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Re-runs the calling script under an X server of its own unless inside one.
with_own_display() {
    if [ -z "${RELIABILITY_XVFB:-}" ]; then
        RELIABILITY_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" bash "$0" "$@"
    fi
}

# Start-up failures end the program without its shutdown, so what SDL and
# the drivers allocated is still held at exit by design: leak detection off
# for exactly those runs (a sanitizer finding of any other kind still exits
# with its own code, never 1).
no_leak_check() { ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$@"; }

# Runs the game in the background with the given arguments; `game` holds
# its pid. stdout and stderr go to $work/out and $work/err.
start_game() {
    "$pelmo" "$@" > "$work/out" 2> "$work/err" &
    game=$!
}

# Waits until the game started by start_game has come up as far as its
# sound (SDL's audio thread runs: the dummy driver is always there), so a
# SIGTERM reaches SDL's handler rather than a process still starting.
wait_for_audio_thread() {  # what
    for _ in $(seq 300); do
        grep -qs '^SDLAudio' /proc/"$game"/task/*/comm && return 0
        kill -0 "$game" 2> /dev/null || { cat "$work/err" >&2; fail "$1: the game ended while starting"; }
        sleep 0.1
    done
    cat "$work/err" >&2
    fail "$1: no audio thread within 30 s"
}

# Ends the game started by start_game with SIGTERM and checks that it was
# still running and then shut down normally (exit code 0).
stop_game() {  # what
    kill -0 "$game" 2> /dev/null || { cat "$work/err" >&2; fail "$1: the game ended by itself"; }
    kill -TERM "$game"
    local waited=0
    while kill -0 "$game" 2> /dev/null && [ $waited -lt 300 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$game" 2> /dev/null; then
        kill -KILL "$game"
        fail "$1: the game did not end on SIGTERM"
    fi
    wait "$game"
    local code=$?
    [ $code -eq 0 ] || { cat "$work/err" >&2; fail "$1: exit code $code after SIGTERM"; }
}
