#!/usr/bin/env bash
# Start-up failures of the real executable beyond a missing video driver: a
# video driver that exists but cannot start ends the program at SDL_Init
# with exit code 1 and no message; a window the X server refuses ends it
# with "Window: ..." and exit code 1. No result file is written either way.
#   reliability_startup.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
with_own_display "$@"

# Drivers with nothing to talk to: X11 without a display, Wayland without a
# compositor (an empty runtime folder keeps libwayland quiet as well).
for driver in x11 wayland; do
    mkdir -p "$work/runtime"
    no_leak_check env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
        SDL_VIDEODRIVER=$driver SDL_AUDIODRIVER=dummy \
        timeout 60 "$pelmo" --testmode --log "$work/result.txt" > "$work/out" 2> "$work/err"
    code=$?
    [ $code -eq 1 ] || { cat "$work/err" >&2; fail "$driver without a server: exit code $code, expected 1"; }
    [ ! -s "$work/out" ] && [ ! -s "$work/err" ] ||
        { cat "$work/out" "$work/err" >&2; fail "$driver without a server printed a message"; }
    [ ! -e "$work/result.txt" ] || fail "$driver without a server wrote a result file"
done

# An X visual that does not exist: the window cannot be created.
no_leak_check env SDL_VIDEO_X11_WINDOW_VISUALID=0x7fffffff SDL_AUDIODRIVER=dummy \
    timeout 60 "$pelmo" --testmode --log "$work/result.txt" > "$work/out" 2> "$work/err"
code=$?
[ $code -eq 1 ] || { cat "$work/err" >&2; fail "refused window: exit code $code, expected 1"; }
grep -q '^INFO: Window: ' "$work/err" || { cat "$work/err" >&2; fail "refused window: no \"Window: \" line"; }
[ "$(wc -l < "$work/err")" -eq 1 ] || { cat "$work/err" >&2; fail "refused window: more than the one message"; }
[ ! -e "$work/result.txt" ] || fail "refused window: wrote a result file"
echo ok
