#!/usr/bin/env bash
# F on the first deal: the computer plays the game to its win on screen —
# its cards glide to their places, the foundations fill, the cards fly, the
# won banner follows — within 30 s, and any key would have stopped it.
#   play_finish.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"
pressed=$(now_ms)
xdotool key f
shot_until playing '! same start playing' || fail "F played nothing"

# The clock runs from the first step and stands still at the win, so the
# game was won within a second of the time label's last change: the one
# after which it stays the same for longer than a second.
label() { sum clock 622 628 130 18; }
shot clock
first=$(label) last=$first changed=0
while [ $(($(now_ms) - pressed)) -lt 60000 ]; do
  shot clock
  now=$(label)
  if [ "$now" != "$last" ]; then
    last=$now changed=$(now_ms)
  elif [ "$changed" != 0 ] && [ $(($(now_ms) - changed)) -gt 1500 ]; then
    break
  fi
  sleep 0.2
done
[ "$changed" != 0 ] && [ "$last" != "$first" ] || fail "the clock never ran"
won=$(((changed - pressed) / 1000 + 1))
[ "$won" -le 30 ] || fail "the finisher won only after about $won s"

await_banner 60 F
echo "the finisher won within about $won s; banner after about ${BANNER_AFTER} s more"

stop_game
echo "play finish: ok"
