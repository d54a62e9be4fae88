#!/usr/bin/env bash
# pelmo.exe under Wine draws as the Linux build does: the menu bar, the
# status bar and the open help panel (texts in both fonts, the bevels) are
# the same pixels in both, on the same X server under openbox. A font
# engine built otherwise (no HarfBuzz: the font's kerning of ": T" lost;
# other hinting or filtering) moves or blurs the letters.
#   exe_looks.sh WINE-RUN PELMO.EXE WINSHOT LINUX-PELMO
source "$(dirname "$0")/common.sh"
linux=${4:-}
[ -x "$winshot" ] || fail "no winshot at '$winshot' (build the Linux tree's target winshot)"
[ -x "$linux" ] || fail "no Linux pelmo at '$linux' (build the Linux tree)"

wm= game=
trap 'for p in $game $wm; do kill "$p" 2> /dev/null; done; rm -rf "$work"' EXIT
source "$(dirname "$0")/../e2e/window_manager.sh"
start_openbox

# shoot NAME COMMAND...: starts the game, opens the help with F1, takes
# NAME.ppm once the panel shows, and ends the game.
shoot() {
  local name=$1
  shift
  SDL_RENDER_DRIVER=software "$@" > "$work/$name.log" 2>&1 &
  game=$!
  local wid
  wid=$(game_window)
  [ -n "$wid" ] || { cat "$work/$name.log" >&2; fail "$name: no window"; }
  for _ in $(seq 100); do
    "$winshot" grab "$wid" "$work/$name.ppm" &&
      [ "$("$winshot" pixel "$work/$name.ppm" 300 640)" = "192,192,192" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$wid" key F1
  for _ in $(seq 100); do  # the panel's blue title strip
    sleep 0.1
    "$winshot" grab "$wid" "$work/$name.ppm" &&
      [ "$("$winshot" count "$work/$name.ppm" 90 225 580 20 000080)" -gt 5000 ] && break
  done
  kill "$game"
  wait "$game" 2> /dev/null
  game=
  [ "$("$winshot" count "$work/$name.ppm" 90 225 580 20 000080)" -gt 5000 ] ||
    fail "$name: no help panel"
}
shoot linux "$linux"
shoot windows "$wine" "$pelmo"

differ() { "$winshot" differ "$work/linux.ppm" "$work/windows.ppm" "$@"; }
[ "$(differ 0 0 760 30)" = 0 ] || fail "the menu bar differs from Linux's in $(differ 0 0 760 30) pixels"
[ "$(differ 0 622 760 28)" = 0 ] || fail "the status bar differs from Linux's in $(differ 0 622 760 28) pixels"
# The panel itself, inside its frame (the cards of the deal show around it).
[ "$(differ 90 225 580 340)" = 0 ] ||
  fail "the help panel differs from Linux's in $(differ 90 225 580 340) pixels"
echo ok
