#!/usr/bin/env bash
# L on a position that the analysis needs a visible while for: the status
# bar shows the search's "…", then the red "nicht mehr lösbar" (not
# "lösbar", nor "lösbar?"), and L off takes it away. Prints how long the
# answer took.
#   play_watch.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

GREY=C0C0C0
# At 760 x 650 the text starts at x 88 and its ink ends at x 128 for
# "lösbar", 136 for "lösbar?" and 206 for "nicht mehr lösbar"; the checks
# allow three pixels either way.
says_anything() { [ "$(other "$1" 88 626 360 20 $GREY)" -gt 0 ]; }
says_lost() {
  [ "$(other "$1" 200 626 9 20 $GREY)" -gt 5 ] &&    # ink to x 206
    [ "$(other "$1" 212 626 236 20 $GREY)" = 0 ] &&  # and nothing after it
    [ "$(count "$1" 88 626 360 20 A00000)" -gt 0 ]   # in the warning red
}
# Ink reaching past the "…" of a running search: some answer.
says_answer() { [ "$(other "$1" 88 626 41 20 $GREY)" -gt 150 ]; }

# A careless player's three-card game: eleven actions, and the position is
# lost with a proof of some 470,000 positions (about half a second alone,
# more under the test's load; the "…" shows from 150 ms on). Found among
# the games of 240 deals after 3 to 14 random actions as the one whose
# proof was longest.
play_random_three_card_game "2024-05-01 10:00:38" 1714557640 11 2
shot played
says_anything played && fail "the status bar speaks before L"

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
  sleep 0.05
done
[ $searching = yes ] || fail "no \"…\" while the analysis searched"
# The shot that first had its ink may have caught the frame half drawn.
shot_until watched 'says_lost watched' || fail "L did not say \"nicht mehr lösbar\" (ink to x 206, red)"
echo "L said \"nicht mehr lösbar\" after $(($(now_ms) - started)) ms"

xdotool key l
shot_until off '! says_anything off' || fail "L off left the status bar's text"

stop_game
echo "play watch: ok"
