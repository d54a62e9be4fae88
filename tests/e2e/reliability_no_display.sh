#!/usr/bin/env bash
# Without a display (DISPLAY unset, or naming a server that is not there)
# SDL falls back to its offscreen driver. The interactive game then says
# "No display available" and ends with exit code 1 instead of running
# unseen; the self-test needs no window and passes there. Asked for by
# SDL_VIDEODRIVER, the offscreen driver runs the game as before.
#   reliability_no_display.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
export SDL_AUDIODRIVER=dummy
mkdir -p "$work/runtime"
# No Wayland either: an empty runtime folder keeps libwayland quiet.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime")

# A display number with no server behind it.
dead=:77
while [ -e "/tmp/.X11-unix/X${dead#:}" ]; do dead=:$((${dead#:} + 1)); done

for display in unset "$dead"; do
    what="interactive, DISPLAY $display"
    if [ "$display" = unset ]; then run=("${headless[@]}"); else run=("${headless[@]}" DISPLAY="$display"); fi
    timeout 60 "${run[@]}" "$pelmo" > "$work/out" 2> "$work/err"
    code=$?
    [ $code -eq 1 ] || { cat "$work/err" >&2; fail "$what: exit code $code, expected 1"; }
    grep -qx 'INFO: No display available' "$work/err" ||
        { cat "$work/err" >&2; fail "$what: no \"No display available\" line"; }
done

timeout 120 "${headless[@]}" "$pelmo" --testmode > "$work/out" 2> "$work/err"
code=$?
[ $code -eq 0 ] || { cat "$work/err" >&2; fail "self-test without a display: exit code $code"; }
grep -qx 'INFO: Test mode: passed' "$work/err" || { cat "$work/err" >&2; fail "self-test without a display: not passed"; }
if grep -q 'No display' "$work/err"; then cat "$work/err" >&2; fail "the self-test missed a display"; fi

# shellcheck disable=SC2030,SC2031
(
    unset DISPLAY WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR=$work/runtime SDL_VIDEODRIVER=offscreen
    start_game
    wait_for_start "offscreen asked for"
    sleep 0.5
    stop_game "offscreen asked for"
) || exit 1
if grep -q 'No display' "$work/err"; then cat "$work/err" >&2; fail "offscreen asked for: no display reported"; fi
echo ok
