#!/usr/bin/env bash
# The smallest window under a window manager (openbox): the game asks for a
# minimum of 456 x 390, the board's aspect at six tenths, and the window
# manager keeps to it, whether a program asks for a smaller size or the
# player drags the frame's corner inwards; the game fits what it gets to
# the board's aspect, never below that size.
#   reliability_minimum.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
with_own_display "$@"
export SDL_AUDIODRIVER=dummy

source "$(dirname "$0")/window_manager.sh"
wm=
trap 'kill "$wm" 2> /dev/null; rm -rf "$work"' EXIT
start_openbox

start_game
window=
find_window() { window=$(xdotool search --onlyvisible --pid "$game" 2> /dev/null | head -n 1); [ -n "$window" ]; }
wait_until "no window appeared" find_window
managed() {
    xprop -id "$window" WM_STATE 2> /dev/null | grep -q 'Normal' &&
        xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -q '='
}
wait_until "the window manager did not take the window" managed

asks_minimum() { xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 456 by 390'; }
wait_until "the window asks for no minimum of 456 x 390: $(xprop -id "$window" WM_NORMAL_HINTS)" asks_minimum

client() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
size_is() {  # size_is W H: the client has that size now
    read -r _ _ w h <<< "$(client)"
    [ "$w" = "$1" ] && [ "$h" = "$2" ]
}

# A request for a smaller size: the window manager keeps the minimum.
xdotool windowsize "$window" 200 150
sleep 0.5
wait_until "a request for 200 x 150 left the window at $(client)" size_is 456 390

# Back to the start, then the frame's bottom-right corner dragged far
# inwards with the mouse, as a player would.
xdotool windowsize "$window" 760 650
wait_until "the window did not grow back to 760 x 650: $(client)" size_is 760 650
read -r x y w h <<< "$(client)"
IFS=', ' read -r left right top bottom <<< "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')"
cx=$((x + w + right - 2))
cy=$((y + h + bottom - 2))
xdotool mousemove "$cx" "$cy" mousedown 1
sleep 0.2
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((cx - 60 * step)) $((cy - 50 * step))
    sleep 0.05
done
read -r _ _ held_w held_h <<< "$(client)"
xdotool mouseup 1
[ "$held_w" -ge 456 ] && [ "$held_h" -ge 390 ] ||
    fail "while the corner was dragged the window went down to ${held_w} x $held_h"
wait_until "after the corner drag the window is $(client), not 456 x 390" size_is 456 390
stop_game "at its smallest"
echo "minimum kept: asked 456 x 390, a request for 200 x 150 and a corner drag stop there"
