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
await_banner 60 F
echo "the finisher won; banner after about ${BANNER_AFTER} s"

stop_game
echo "play finish: ok"
