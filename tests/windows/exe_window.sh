#!/usr/bin/env bash
# pelmo.exe's window under Wine, on the X server run.sh started, with a
# window manager as on a desktop: it opens named as the game at 760 x 650,
# shows the table with its cards, a press on the stock draws, F2 deals
# anew, and closing the window ends the game with exit code 0, as Ctrl+C in
# its console does. Checked in screenshots that the Linux build's winshot
# takes.
source "$(dirname "$0")/common.sh"
[ -x "$winshot" ] || fail "no winshot at '$winshot' (build the Linux tree's target winshot)"

wm= game=
trap 'for p in $game $wm; do kill "$p" 2> /dev/null; done; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/window_manager.sh"
start_openbox

"$wine" "$pelmo" > "$work/pelmo.log" 2>&1 &
game=$!
wid=$(game_window)
[ -n "$wid" ] || { cat "$work/pelmo.log" >&2; fail "no window named as the game"; }
[ "$(xdotool getwindowname "$wid")" = "Pelmo - Solitär" ] ||
  fail "the window is named '$(xdotool getwindowname "$wid")'"
[ "$(xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')" \
  = "WIDTH=760 HEIGHT=650 " ] || fail "the window is not 760 x 650"

shot() { "$winshot" grab "$wid" "$work/$1.ppm"; }
pixel() { "$winshot" pixel "$work/$1.ppm" "$2" "$3"; }
count() { "$winshot" count "$work/$1.ppm" "$2" "$3" "$4" "$5" "$6"; }
other() { echo $(($4 * $5 - $(count "$@"))); }  # pixels not of that colour
until_shot() {  # NAME CONDITION: screenshots for up to 20 s until it holds
  for _ in $(seq 200); do
    shot "$1" && eval "$2" && return 0
    sleep 0.1
  done
  return 1
}
green=008000
waste_empty() { [ "$(count "$1" 126 58 81 113 004000)" -gt 0 ]; }  # its outline shows

# The first frame: the grey status bar, the green table, the stock's back,
# and a face-up card on each of the seven columns.
until_shot start '[ "$(pixel start 300 640)" = "192,192,192" ]' || fail "no first frame"
until_shot start '[ "$(pixel start 420 100)" = "0,128,0" ]' || fail "the table is not green"
[ "$(other start 25 58 80 112 $green)" -gt 8000 ] || fail "no stock shown"
for column in 0 1 2 3 4 5 6; do
  x=$((25 + column * 102))
  [ "$(other start "$x" 205 80 250 $green)" -gt 8000 ] || fail "column $((column + 1)) shows no cards"
done
waste_empty start || fail "the waste is not empty at the start"

xdotool mousemove --window "$wid" 64 108 mousedown 1 mouseup 1
until_shot drawn '! waste_empty drawn' || fail "a press on the stock drew no card"

xdotool windowfocus --sync "$wid" key F2
until_shot dealt 'waste_empty dealt' || fail "F2 left the drawn card on the waste"
[ "$("$winshot" differ "$work/start.ppm" "$work/dealt.ppm" 0 200 760 400)" -gt 0 ] ||
  fail "F2 dealt the same columns again"

ends_with_zero() {  # WHAT: the game ends within 20 s, with exit code 0
  for _ in $(seq 200); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$game" 2> /dev/null && fail "the game still runs 20 s after $1"
  wait "$game"
  local code=$?
  game=
  expect_code 0 $code "$1"
}
wmctrl -i -c "$wid"
ends_with_zero "its window was closed"

# Ctrl+C in the console it was started from: Wine hands the terminal's
# SIGINT to the program as the console's Ctrl+C.
"$wine" "$pelmo" > "$work/pelmo.log" 2>&1 &
game=$!
game_window > /dev/null || fail "no second window"
kill -INT "$game"
ends_with_zero "Ctrl+C"
echo ok
