#!/usr/bin/env bash
# L on a position that the analysis cannot decide on its budget: the status
# bar says "lösbar?" in black, not "lösbar" nor the red "nicht mehr lösbar",
# and L off takes it away. Prints how long the answer took.
#   play_watch.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

GREY=C0C0C0
# At 760 x 650 the text starts at x 88 and its ink ends at x 128 for
# "lösbar", 136 for "lösbar?" and 206 for "nicht mehr lösbar"; the checks
# allow three pixels either way.
says_anything() { [ "$(other "$1" 88 626 360 20 $GREY)" -gt 0 ]; }
says_unknown() {
  [ "$(other "$1" 88 626 41 20 $GREY)" -gt 150 ] &&  # "lösbar", not "…"
    [ "$(other "$1" 133 626 4 20 $GREY)" -gt 5 ] &&  # the "?"
    [ "$(other "$1" 140 626 308 20 $GREY)" = 0 ] &&  # and nothing after it
    [ "$(count "$1" 88 626 360 20 000000)" -gt 0 ]   # black: no warning
}
# Ink reaching past the "…" of a running search: some answer.
says_answer() { [ "$(other "$1" 88 626 41 20 $GREY)" -gt 150 ]; }

# The careless player's three-card game of play_wayback.sh: its 8th action
# ends in a position lost with a proof of some 15 million positions, five
# times the budget of an analysis that L asks for.
play_random_three_card_game "2024-05-01 10:02:11" 1714557733 8 11
shot played
says_anything played && fail "the status bar speaks before L"

# The analysis gives up after its budget: some seconds here, many more in
# the sanitizer build.
started=$(now_ms)
xdotool key l
searching=no
while shot watched && ! says_answer watched; do
  if says_anything watched; then
    searching=yes
  elif [ $searching = yes ]; then
    fail "the search's \"…\" went and L said nothing, as if it were off"
  fi
  [ $(($(now_ms) - started)) -lt 240000 ] || fail "L gave no answer within 4 minutes"
  sleep 0.2
done
[ $searching = yes ] || fail "no \"…\" while the analysis searched"
# The shot that first had its ink may have caught the frame half drawn.
shot_until watched 'says_unknown watched' || fail "L did not say \"lösbar?\" (ink to x 136, black)"
echo "L said \"lösbar?\" after $(($(now_ms) - started)) ms"

xdotool key l
shot_until off '! says_anything off' || fail "L off left the status bar's text"

stop_game
echo "play watch: ok"
