#!/usr/bin/env bash
# Screenshot of the game on a fixed deal, under a private X server.
#
#   tools/screenshot.sh [options] OUTPUT.png [XDOTOOL-COMMAND ...]
#
#   --pelmo PATH      the executable (default: build/src/pelmo)
#   --size WxH        client size to give the window (default 760x650); the
#                     game keeps the board's aspect, so the result may differ
#   --fullscreen      press F11 first (desktop fullscreen, green letterbox);
#                     takes effect only where a window manager that honours
#                     fullscreen requests is running on the display
#   --time STAMP      the clock the deal's seed is taken from
#                     (default "2024-05-01 12:00:00")
#   --screen WxH      size of the X screen (default 1920x1600)
#   --root            keep the whole screen instead of cropping to the window
#
# Each XDOTOOL-COMMAND is one xdotool command line run against the game's
# window after it has settled, for example "key F1", "key space" or
# "mousemove --window %w 60 120 click 1" (%w is replaced by the window id).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
pelmo=$here/build/src/pelmo
size=760x650
fullscreen=0
stamp="2024-05-01 12:00:00"
screen=1920x1600
root=0
while [ $# -gt 0 ]; do
  case "$1" in
    --pelmo) pelmo=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --fullscreen) fullscreen=1; shift ;;
    --time) stamp=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --root) root=1; shift ;;
    -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    --) shift; break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || { echo "usage: $0 [options] OUTPUT.png [XDOTOOL-COMMAND ...]" >&2; exit 2; }
output=$(realpath -m "$1"); shift
[ -x "$pelmo" ] || { echo "no executable at $pelmo (build first)" >&2; exit 1; }
for tool in xvfb-run xdotool import faketime; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

if [ -z "${PELMO_SCREENSHOT_INNER:-}" ]; then
  export PELMO_SCREENSHOT_INNER=1
  exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" --pelmo "$pelmo" --size "$size" \
    --time "$stamp" --screen "$screen" $([ $fullscreen = 1 ] && echo --fullscreen) \
    $([ $root = 1 ] && echo --root) -- "$output" "$@"
fi

# Inside the X server. The seed is the calendar time at start-up, so a fixed
# start time gives a fixed deal; "@" lets the clock run on from there, and
# the monotonic clock (SDL's ticks) stays real.
log=$(mktemp)
SDL_AUDIODRIVER=dummy FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "@$stamp" "$pelmo" 2>"$log" &
game=$!
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -f "$log"' EXIT

if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Pelmo'); then
  echo "the game's window did not appear" >&2
  cat "$log" >&2
  exit 1
fi
window=${window%%$'\n'*}
settle() { sleep "${1:-0.6}"; }
settle
if [ $fullscreen = 1 ]; then
  xdotool key --window "$window" F11
else
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
fi
settle
for action in "$@"; do
  # shellcheck disable=SC2086  # one xdotool command line, split into words
  xdotool ${action//%w/$window}
  settle 0.3
done
settle

if [ $root = 1 ] || [ $fullscreen = 1 ]; then
  import -window root "$output"
else
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
fi
echo "$output: $(identify -format '%w x %h' "$output")"
