#!/usr/bin/env bash
# Started with standard input, output or error closed (each alone and all
# three), the game holds their numbers on the null device before it opens
# anything, so its X connection never takes one of them and no log line is
# written into it: the self-test passes and returns, the window appears and
# SIGTERM ends it with 0. Writing to a closed standard output still fails.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"

# Becomes the command with the named standard streams closed: 0, 1, 2 or
# all. Called in a subshell, "( closed ... )" or "closed ... &", which it
# replaces, so that $! is the game's own pid.
closed() {  # which command...
    local which=$1
    shift
    case $which in
        0) exec "$@" <&- ;;
        1) exec "$@" >&- ;;
        2) exec "$@" 2>&- ;;
        all) exec "$@" <&- >&- 2>&- ;;
    esac
}

# The descriptor holds the null device (or, not closed, whatever it had).
expect_null() {  # pid fd what
    local target
    target=$(readlink "/proc/$1/fd/$2")
    [ "$target" = /dev/null ] || fail "$3: descriptor $2 is \"$target\", not the null device"
}

for which in 0 1 2 all; do
    rm -f "$work/result.txt"
    # -k: a game that hangs ignores the first SIGTERM.
    (closed "$which" timeout -k 5 120 "$pelmo" --testmode --log "$work/result.txt")
    expect_code 0 $? "pelmo --testmode with $which closed"
    [ "$(cat "$work/result.txt" 2> /dev/null)" = "Pelmo Test mode: passed" ] ||
        fail "self-test with $which closed: result file \"$(cat "$work/result.txt" 2> /dev/null)\""

    closed "$which" "$pelmo" &
    pid=$!
    if ! timeout 30 xdotool search --sync --onlyvisible --name '^Pelmo - Solit' > /dev/null; then
        kill -KILL "$pid" 2> /dev/null
        fail "window with $which closed: none appeared"
    fi
    case $which in
        all) for fd in 0 1 2; do expect_null "$pid" "$fd" "window with all closed"; done ;;
        *) expect_null "$pid" "$which" "window with $which closed" ;;
    esac
    kill -TERM "$pid"
    for _ in $(seq 100); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        kill -KILL "$pid"
        fail "window with $which closed: still running 10 s after SIGTERM"
    fi
    wait "$pid"
    expect_code 0 $? "window with $which closed, after SIGTERM"
done

# The version text into a closed standard output cannot be written (1);
# with only the others closed it is written as usual (0).
(closed 1 timeout 10 "$pelmo" --version)
expect_code 1 $? "pelmo --version with standard output closed"
for which in 0 2; do
    [ "$(closed "$which" timeout 10 "$pelmo" --version)" = 0.0.0-9-g69fa6f5 ] ||
        fail "pelmo --version with $which closed: no version text"
done
echo ok
