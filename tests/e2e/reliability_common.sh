# Shared by the reliability_*.sh scripts: a work folder, failure messages,
# a private X server on demand, waits for a state, and a game run in the
# background that is ended by SIGTERM (which SDL turns into a quit event).
#   source reliability_common.sh PELMO [more arguments]
pelmo=${1:?usage: $0 path/to/pelmo ...}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Re-runs the calling script under an X server of its own unless inside one.
with_own_display() {
    if [ -z "${RELIABILITY_XVFB:-}" ]; then
        RELIABILITY_XVFB=1 exec "$(dirname "$0")/own_display.sh" "-screen 0 1920x1600x24 -noreset" bash "$0" "$@"
    fi
}

# Start-up failures end the program without its shutdown, so what SDL and
# the drivers allocated is still held at exit by design: leak detection off
# for exactly those runs (a sanitizer finding of any other kind still exits
# with its own code, never 1).
no_leak_check() { ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$@"; }

# Runs the game in the background with the given arguments and with its
# signals as a terminal leaves them (a script's background jobs start with
# SIGINT and SIGQUIT ignored); `game` holds its pid. stdout and stderr go
# to $work/out and $work/err. $game_signals may name more for env(1), such
# as --ignore-signal=HUP for a game started under nohup.
start_game() {
    # shellcheck disable=SC2086
    env --default-signal=INT,QUIT ${game_signals:-} "$pelmo" "$@" > "$work/out" 2> "$work/err" &
    game=$!
}

# Runs the command until it succeeds, every 0.1 s for at most 60 s (the
# machine may be loaded; a state that never comes fails the test all the
# same), and fails with "what" and the game's log if it never does.
wait_until() {  # what command...
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    cat "$work/err" >&2
    fail "$what"
}

# Waits until the game started by start_game has logged its renderer: SDL
# is up by then, with its handlers of SIGINT and SIGTERM, so a signal is
# taken as a quit rather than ending a process still starting.
wait_for_start() {  # what
    started() {
        kill -0 "$game" 2> /dev/null || { cat "$work/err" >&2; fail "$1: the game ended while starting"; }
        grep -qs '^INFO: Renderer: ' "$work/err"
    }
    wait_until "$1: no renderer within 60 s" started "$1"
}

# Sends the signal to the game started by start_game, which must still be
# running, and checks that it then ends with the exit code.
signal_game() {  # what signal code
    kill -0 "$game" 2> /dev/null || { cat "$work/err" >&2; fail "$1: the game ended by itself"; }
    kill -s "$2" "$game"
    ended() { ! kill -0 "$game" 2> /dev/null; }
    for _ in $(seq 600); do
        ended && break
        sleep 0.1
    done
    if ! ended; then
        kill -KILL "$game"
        fail "$1: the game did not end on SIG$2 within 60 s"
    fi
    wait "$game"
    local code=$?
    [ $code -eq "$3" ] || { cat "$work/err" >&2; fail "$1: exit code $code after SIG$2, expected $3"; }
}

# Ends the game started by start_game with SIGTERM and checks that it was
# still running and then shut down normally (exit code 0).
stop_game() { signal_game "$1" TERM 0; }
