#!/usr/bin/env bash
# Maximising under a window manager (openbox): the game restores the window
# to the largest board-shaped size that fits and centres it with its frame,
# so the whole frame, title bar included, lies inside the usable area.
#   reliability_maximise.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
with_own_display "$@"
export SDL_AUDIODRIVER=dummy

openbox --sm-disable > "$work/openbox" 2>&1 &
wm=$!
trap 'kill "$wm" 2> /dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
done

start_game
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
[ -n "$window" ] || { cat "$work/err" >&2; fail "no window appeared"; }
# Managed by the window manager (it sets WM_STATE then; the frame extents
# come earlier, on SDL's request), and past the game's first fits.
for _ in $(seq 100); do
    xprop -id "$window" WM_STATE 2> /dev/null | grep -q 'Normal' &&
        xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -q '=' && break
    sleep 0.1
done
sleep 0.5

# "x y width height" of the client, from xwininfo.
client() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
# Until the fit has settled: a new size, unchanged for half a second.
last=$(client)
for _ in $(seq 100); do
    sleep 0.5
    now=$(client)
    [ "$now" = "$last" ] && [ "${now#* * }" != "760 650" ] && break
    last=$now
done

read -r x y w h <<< "$now"
IFS=', ' read -r left right top bottom <<< "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')"
IFS=', ' read -r ux uy uw uh _ <<< "$(xprop -root _NET_WORKAREA | sed 's/.*= //')"
frame="frame $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom)) in $ux,$uy to $((ux + uw)),$((uy + uh))"
[ "$top" -gt 0 ] || fail "the window manager reports no title bar: $frame"
[ $((x - left)) -ge "$ux" ] && [ $((y - top)) -ge "$uy" ] || fail "frame outside the usable area: $frame"
[ $((x + w + right)) -le $((ux + uw)) ] && [ $((y + h + bottom)) -le $((uy + uh)) ] ||
    fail "frame outside the usable area: $frame"
# The height decides on a landscape screen: the frame fills it.
[ $((y + h + bottom)) -eq $((uy + uh)) ] || [ $((y - top)) -eq "$uy" ] || fail "not as large as fits: $frame"
[ $((w * 650 / 760 - h)) -ge -1 ] && [ $((w * 650 / 760 - h)) -le 1 ] || fail "not at the board's aspect: ${w}x$h"
if xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED; then fail "left maximised"; fi
stop_game "maximised"
echo ok
