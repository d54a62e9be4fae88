#!/usr/bin/env bash
# Hints on screen, after the finisher was stopped: H frames a hint, F plays
# for a moment and a key stops it, then pairs of H (frame, play) win the
# deal, the board changing with every pair. DRAW 3 plays the deal D gives.
#   play_hints.sh PELMO DEALINFO DRAW   (inside an X server)
. "$(dirname "$0")/play_common.sh"
DRAW=${3:-1}

BLUE=5AC8FF
hint_shows() { [ "$(count "$1" 0 30 760 592 $BLUE)" -gt 100 ]; }
# poll NAME CONDITION: as shot_until, at a quicker pace (a pair of H takes
# four of them) and for up to 10 s.
poll() {
  local until=$(($(now_ms) + 10000))
  while [ "$(now_ms)" -lt $until ]; do
    shot "$1"
    eval "$2" && return 0
    sleep 0.02
  done
  return 1
}
banner_shows() { [ "$(count "$1" 89 224 582 25 000080)" -gt 10000 ]; }

start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"
if [ "$DRAW" = 3 ]; then
  xdotool key d
  shot_until dealt '! same_field start dealt' || fail "D dealt no three-card game"
fi

xdotool key h
shot_until hint 'hint_shows hint' || fail "H framed no hint"
xdotool key f
sleep 0.7
xdotool key a  # any key stops the finisher
settle
shot stopped
sleep 0.4
shot still
same_field stopped still || fail "the finisher did not stop"
hint_shows still && fail "the hint of before F is still framed"

pairs=0
keep still board
while :; do
  xdotool key h
  if ! poll hint 'hint_shows hint'; then
    # No hint: the game is won, its cards fly; Escape shows the banner.
    xdotool key Escape
    shot_until won 'banner_shows won' || fail "after $pairs pairs: H framed no hint, and no win"
    break
  fi
  xdotool key h
  poll played '! same_field played hint && ! same_field played board' ||
    fail "pair $((pairs + 1)): the second H changed nothing"
  hint_shows played && fail "pair $((pairs + 1)): a hint frame after the hint was played"
  keep played board
  pairs=$((pairs + 1))
  [ $pairs -lt 600 ] || fail "no win after 600 pairs"
done
echo "won the $DRAW-card deal with $pairs pairs of H after F"

stop_game
echo "play hints: ok"
