#!/usr/bin/env bash
# Maximising under a window manager (openbox): the game restores the window
# to the largest board-shaped size that fits and centres it with its frame,
# so the whole frame, title bar included, lies inside the usable area.
#   reliability_maximise.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
with_own_display "$@"
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/window_manager.sh"
wm=
trap 'kill "$wm" 2> /dev/null; rm -rf "$work"' EXIT
start_openbox

start_game
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
if [ -z "$window" ]; then
    cat "$work/err" >&2
    kill -0 "$game" 2> /dev/null && echo "the game runs, display $DISPLAY, waiting in $(cat /proc/"$game"/wchan 2> /dev/null)" >&2
    kill -0 "$wm" 2> /dev/null && echo "openbox runs" >&2
    cat "$work/openbox" >&2
    xdotool search --pid "$game" 2> /dev/null | while read -r w; do xwininfo -id "$w" | grep -E 'Map State|Width|Height'; done >&2
    xwininfo -root -tree | head -30 >&2
    fail "no window appeared"
fi
# Managed by the window manager: it sets WM_STATE then; the frame extents
# come earlier, on SDL's request.
managed() {
    xprop -id "$window" WM_STATE 2> /dev/null | grep -q 'Normal' &&
        xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -q '='
}
wait_until "the window manager did not take the window" managed

# The client's "x y width height", from xwininfo, and the frame extents and
# the usable area, from the window manager.
client() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
read_state() {
    read -r x y w h <<< "$(client)"
    IFS=', ' read -r left right top bottom <<< "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    IFS=', ' read -r ux uy uw uh _ <<< "$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
    frame="frame $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom)) in $ux,$uy to $((ux + uw)),$((uy + uh)), client ${w}x$h"
}
# What the game makes of a maximise, all at once: no longer maximised, the
# board's aspect, the whole frame inside the usable area, and on this
# landscape screen as tall as it fits. The window manager maximises first
# and the game answers on its own time, so a loaded machine may take a
# while to get there; any state on the way misses one of these.
fitted() {
    read_state
    ! xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED &&
        [ "$w" -ne 760 ] &&
        [ $((w * 650 / 760 - h)) -ge -1 ] && [ $((w * 650 / 760 - h)) -le 1 ] &&
        [ $((x - left)) -ge "$ux" ] && [ $((y - top)) -ge "$uy" ] &&
        [ $((x + w + right)) -le $((ux + uw)) ] && [ $((y + h + bottom)) -le $((uy + uh)) ] &&
        { [ $((y + h + bottom)) -eq $((uy + uh)) ] || [ $((y - top)) -eq "$uy" ]; }
}

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
for _ in $(seq 600); do
    fitted && break
    sleep 0.1
done
fitted || { cat "$work/err" >&2; fail "not fitted to the usable area within 60 s: $frame"; }
[ "$top" -gt 0 ] || fail "the window manager reports no title bar: $frame"
stop_game "maximised"
echo ok
