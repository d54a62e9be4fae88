#!/usr/bin/env bash
# Wins a fixed deal by playing its winning line with single clicks — the
# stock, then every card and its target — and checks that the win animation
# paints its trail and that the won banner follows once it has ended.
#   play_win.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

START="2024-05-01 10:01:16"  # seed 1714557677: a short winning line
mapfile -t STEPS < <("$DEALINFO" 1714557677)
[ ${#STEPS[@]} -gt 0 ] || fail "dealinfo gave no winning line"

# Single clicks only: the media layer counts a click as a double-click by
# the time it handles it, so a game lagging behind a burst of our clicks
# could merge two of them; a double-click time of 0 rules that out.
GAME_ENV=SDL_MOUSE_DOUBLE_CLICK_TIME=0 start_game "$START"
for step in "${STEPS[@]}"; do
  read -r kind sx sy dx dy _ <<<"$step"
  place_press "$sx" "$sy"
  [ "$kind" = draw ] || place_press "$dx" "$dy"
done

# Below the empty columns a won board is bare table, until the trail covers
# it; the banner waits for the last card to leave.
trail_pixels() { other "$1" 0 470 760 150 $GREEN; }
banner_pixels() { count "$1" 89 224 582 25 000080; }
# Under load the game may still be working through the last presses.
shot_until won '[ "$(count won 330 58 80 112 006000)" = 0 ]' || fail "the game is not won"
[ "$(banner_pixels won)" = 0 ] || fail "the banner shows while the cards fly"
[ "$(count won 0 200 760 420 FFD200)" = 0 ] || fail "a card is still selected: a move was lost"
for second in $(seq 40); do
  sleep 1
  shot later
  [ "$(banner_pixels later)" -gt 10000 ] && break
  [ "$second" = 40 ] && fail "no won banner 40 s after the win"
done
[ "$(trail_pixels later)" -gt 20000 ] || fail "no trail under the banner"
[ "$(trail_pixels later)" -gt "$(trail_pixels won)" ] || fail "the trail did not grow"
echo "won banner after about ${second} s"

stop_game
echo "play win: ok"
