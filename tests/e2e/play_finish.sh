#!/usr/bin/env bash
# F on the first deal: the computer plays the game to its win on screen —
# the foundations fill, the cards fly, the won banner follows — and any key
# would have stopped it.
#   play_finish.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"
xdotool key f
shot_until playing '! same start playing' || fail "F played nothing"
for second in $(seq 60); do
  shot later
  [ "$(count later 89 224 582 25 000080)" -gt 10000 ] && break
  [ "$second" = 60 ] && fail "no won banner 60 s after F"
  sleep 1
done
echo "the finisher won; banner after about ${second} s"

stop_game
echo "play finish: ok"
