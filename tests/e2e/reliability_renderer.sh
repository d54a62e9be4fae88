#!/usr/bin/env bash
# Without an accelerated renderer the game falls back to the software one
# and plays on: under the dummy video driver (no GL at all) the self-test
# passes; under X with the GL library unloadable the window shows the game,
# and a drag sleeps out the rest of each display refresh (Xvfb names no
# rate: 60 Hz, 17 ms) between its frames, since nothing waits for the
# display.
#   reliability_renderer.sh PELMO C-COMPILER
set -u
source "$(dirname "$0")/reliability_common.sh"
cc=${2:?usage: $0 PELMO C-COMPILER}
with_own_display "$@"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 "$pelmo" --testmode > "$work/out" 2> "$work/err"
code=$?
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "dummy video: exit code $code"; }
grep -qx 'INFO: Test mode: passed' "$work/err" || { cat "$work/err" >&2; fail "dummy video: the self-test did not pass"; }
# The dummy audio driver works, so the game must not go silent.
if grep -q 'Audio unavailable' "$work/err"; then cat "$work/err" >&2; fail "dummy audio unavailable"; fi

"$cc" -shared -fPIC -O2 -o "$work/delay_log.so" "$(dirname "$0")/reliability_delay_log.c" -ldl ||
    fail "cannot build the delay logger"
export DELAY_LOG=$work/delays
# libasan must come first among the libraries of a sanitizer build.
asan=$(ldd "$pelmo" | awk '/libasan/ {print $3}')
LD_PRELOAD="${asan:+$asan }$work/delay_log.so" SDL_OPENGL_LIBRARY=/nonexistent SDL_AUDIODRIVER=dummy \
    start_game
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelmo - Solit' | head -n 1)
[ -n "$window" ] || { cat "$work/err" >&2; fail "no window appeared"; }
# The first frame: the status bar's bevel face is drawn.
drawn=
for _ in $(seq 600); do
    import -window "$window" "$work/shot.png" 2> /dev/null &&
        [ "$(convert "$work/shot.png" -format '%[pixel:p{300,640}]' info: 2> /dev/null)" = "srgb(192,192,192)" ] &&
        { drawn=1; break; }
    sleep 0.1
done
[ -n "$drawn" ] || { cat "$work/err" >&2; fail "the software renderer drew no frame"; }

# Drag the top card of the first column (always face up) around until the
# game has slept 4 ms ten times (a loaded machine may batch many moves into
# one frame), or for at most 400 moves.
xdotool mousemove --window "$window" 64 254
sleep 0.3
before=$(wc -l < "$DELAY_LOG")
xdotool mousedown 1
paced() { tail -n +$((before + 1)) "$DELAY_LOG" | awk '$1 >= 1 && $1 <= 17' | wc -l; }
during=0
for step in $(seq 400); do
    xdotool mousemove --window "$window" $((64 + 3 * (step % 40))) $((254 + 2 * (step % 40)))
    during=$(paced)
    [ "$during" -ge 10 ] && break
    sleep 0.02
done
longer=$(tail -n +$((before + 1)) "$DELAY_LOG" | awk '$1 > 17' | wc -l)
xdotool mouseup 1
stop_game "software renderer"
[ "$during" -ge 10 ] || fail "a drag on the software renderer paced its frames only $during times in 400 moves"
[ "$longer" -eq 0 ] || fail "a drag on the software renderer slept longer than a refresh $longer times"
grep -qx 8 "$DELAY_LOG" || fail "the idle loop never slept 8 ms"
echo ok
