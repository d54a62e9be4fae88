#!/usr/bin/env bash
# The game left alone on the machine's own audio driver (no SDL_AUDIODRIVER,
# as a player starts it): past the sound device's quiet time no thread of
# SDL's audio is left (on a machine without a sound card ALSA's hot-plug
# thread woke ten times a second), and with the clock stopped the game does
# not wake at all, allowing for one stray wake-up a second.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"
unset SDL_AUDIODRIVER

"$pelmo" 2> "$work/err" &
pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Pelmo - Solit' > /dev/null; then
    kill -KILL "$pid" 2> /dev/null
    cat "$work/err" >&2
    fail "no window appeared"
fi
sleep 6  # past the five quiet seconds after which an open device closes

# Wake-ups are the context switches of all the game's threads.
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
names=$(cat /proc/"$pid"/task/*/comm | sort | xargs)
before=$(switches)
sleep 4
after=$(switches)
echo "threads: $names; $((after - before)) wake-ups in 4 s"
grep -Eq '(^| )SDL(Audio|Hotplug)' <<< "$names" && { cat "$work/err" >&2; fail "audio threads left: $names"; }
[ $((after - before)) -le 4 ] || fail "$((after - before)) wake-ups in 4 s idle, clock stopped"

kill -TERM "$pid"
wait "$pid"
expect_code 0 $? "pelmo after SIGTERM"
echo ok
