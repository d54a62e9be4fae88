#!/usr/bin/env bash
# Wins a fixed deal with the keyboard alone — arrows take the focus to each
# card and target of the winning line, Return acts as a click there — and
# checks that the focus frame shows and that the game ends won, banner and
# all.
#   play_keyboard.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

START="2024-05-01 10:01:16"  # seed 1714557677, as the mouse's win
mapfile -t STEPS < <("$DEALINFO" 1714557677 keys)
[ ${#STEPS[@]} -gt 0 ] || fail "dealinfo gave no winning line"

MAGENTA=E600C8
start_game "$START"
xdotool windowfocus --sync "$WID"
shot before
[ "$(count before 0 30 760 592 $MAGENTA)" = 0 ] || fail "a focus frame before any arrow key"
xdotool key Right  # the first arrow shows the focus where it is: the stock
shot_until focus '[ "$(count focus 18 52 92 124 $MAGENTA)" -gt 300 ]' ||
  fail "no focus frame around the stock"

for step in "${STEPS[@]}"; do
  # shellcheck disable=SC2086  # one key name per word
  xdotool key --delay 12 $step
done

# The cards fly; the board stays won under the trail, then the banner.
shot_until won '[ "$(count won 330 58 80 112 006000)" = 0 ]' || fail "the game is not won"
await_banner 40 "the win"
echo "won with ${#STEPS[@]} steps of keys; banner after about ${BANNER_AFTER} s"

stop_game
echo "play keyboard: ok"
