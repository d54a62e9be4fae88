#!/usr/bin/env bash
# Backspace deep in a three-card game that has long been lost: the board
# goes back to the last winnable position. Prints how long that took, from
# the key to the changed board.
#   play_wayback.sh PELMO DEALINFO [careless]   (inside an X server)
. "$(dirname "$0")/play_common.sh"

case ${3:-} in
  "")
    # The first deal is seed 1714557677; D deals 1714557678 with three-card
    # draw, which these 80 actions lose for their last 59.
    clock="2024-05-01 10:01:16" seed=1714557678 actions=80 rng=8 ;;
  careless)
    # A careless player's game lost from its 8th action on, whose positions
    # there once took the analysis millions of positions each to decide
    # (now a fraction of a second in all): the way back must never search
    # a position out for long, whatever the analysis needs for it.
    clock="2024-05-01 10:02:11" seed=1714557733 actions=30 rng=11 ;;
  *) fail "unknown case '$3'" ;;
esac
play_random_three_card_game "$clock" "$seed" "$actions" "$rng"
shot deep
sleep 0.3
shot deep2
same_field deep deep2 || fail "the board is still moving"

started=$(now_ms)
xdotool key BackSpace
for _ in $(seq 600); do
  shot back
  same_field back deep || break
  sleep 0.05
done
same_field back deep && fail "Backspace did not move the board within about a minute"
echo "Backspace from $actions actions deep moved the board after $(($(now_ms) - started)) ms"

stop_game
echo "play wayback: ok"
