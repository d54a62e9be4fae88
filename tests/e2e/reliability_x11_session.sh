#!/usr/bin/env bash
# The real executable on a real X server, renderer and all: the self-test
# with sound, and an interactive session without any usable sound device
# (it says so once and plays on silently) fed a burst of random mouse and
# keyboard input through xdotool (clicks, double and right clicks, drags,
# the keys of the key table, fullscreen, resizes), ended by SIGTERM. Both
# must end with exit code 0; in the sanitizer build a leak or any other
# finding at exit turns that into 66 or 67.
#   reliability_x11_session.sh PELMO [EVENTS]
set -u
source "$(dirname "$0")/reliability_common.sh"
events=${2:-400}
with_own_display "$@"

SDL_AUDIODRIVER=dummy timeout 120 "$pelmo" --testmode > "$work/out" 2> "$work/err"
code=$?
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "--testmode: exit code $code"; }
grep -qx 'INFO: Test mode: passed' "$work/err" || { cat "$work/err" >&2; fail "--testmode did not pass"; }

SDL_AUDIODRIVER=nonexistent start_game
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelmo - Solit' | head -n 1)
[ -n "$window" ] || { cat "$work/err" >&2; fail "no window appeared"; }
sleep 0.5
RANDOM=8
keys=(space space ctrl+z ctrl+z s F1 Escape F2 F3 d F11 z ctrl+shift+z a)
for _ in $(seq "$events"); do
    kill -0 "$game" 2> /dev/null || break  # the menu's "Beenden" may end it
    x=$((RANDOM % 790)) y=$((RANDOM % 680))
    case $((RANDOM % 10)) in
        0 | 1 | 2) xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
        3) xdotool mousemove --window "$window" "$x" "$y" click --repeat 2 --delay 30 1 ;;
        4) xdotool mousemove --window "$window" "$x" "$y" click 3 ;;
        5 | 6)
            xdotool mousemove --window "$window" "$x" "$y" mousedown 1
            for step in 1 2 3; do
                xdotool mousemove --window "$window" $((x + 15 * step)) $((y + 25 * step))
            done
            xdotool mouseup 1 ;;
        7 | 8) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" ;;
        9) xdotool windowsize "$window" $((300 + RANDOM % 1200)) $((250 + RANDOM % 1000)) ;;
    esac
done 2> /dev/null
if kill -0 "$game" 2> /dev/null; then
    stop_game "interactive session"
    echo "the session ran to the end"
else
    echo "the game menu ended the session"
    wait "$game"
    code=$?
    [ $code -eq 0 ] || { cat "$work/err" >&2; fail "interactive session: exit code $code"; }
fi
if grep -q 'Sanitizer' "$work/err"; then cat "$work/err" >&2; fail "a sanitizer report"; fi
[ "$(grep -c '^INFO: Audio unavailable: ' "$work/err")" -eq 1 ] ||
    { cat "$work/err" >&2; fail "no single \"Audio unavailable\" line"; }
echo ok
