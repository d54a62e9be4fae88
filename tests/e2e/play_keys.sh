#!/usr/bin/env bash
# A new deal by accident taken back, and A putting the focused card up, as a
# player sees them in the window: F2 and the menu's "Neues Spiel" undone by
# Ctrl+Z and "Rueckgaengig" bring back the cards, the score and the clock
# as they were, with a message; a draw in the new deal forgets the old one.
#   play_keys.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

GREY=C0C0C0
MAGENTA=E600C8
status_says() { [ "$(other "$1" 90 626 350 20 $GREY)" -gt 20 ]; }
score_as() { same_in "$1" "$2" 456 624 160 24; }
clock_as() { same_in "$1" "$2" 618 624 140 24; }
menu_row() { press 30 15; settle; place_press 100 $((30 + 32 * $1 + 16)); }

start_game "2024-05-01 10:01:16"  # seed 1714557677, as the mouse's win
xdotool windowfocus --sync "$WID"

# A played game: its first move onto a foundation (+10), two draws, the
# clock running.
read -r _ sx sy dx dy _ < <("$DEALINFO" 1714557677 | head -n 1)
press "$sx" "$sy"
place_press "$dx" "$dy"
xdotool key space space
sleep 2.2

# The clock goes on from where it stood: the seconds on the new deal do not
# count. A second may tick between the screenshot before F2 and the key,
# or after Ctrl+Z, so a picture of the clock that differs is tried again;
# a clock that counted the time away (1.5 s) differs every time.
clock_kept=
for attempt in 1 2 3 4; do
  shot before
  xdotool key F2
  shot_until dealt '! same_field dealt before' || fail "F2 dealt no new game"
  sleep 1.5
  xdotool key ctrl+z
  shot_until back 'same_field back before' || fail "Ctrl+Z did not bring back the game"
  score_as back before || fail "the score did not come back"
  status_says back || fail "no message that the game came back"
  if clock_as back before; then
    clock_kept=$attempt
    break
  fi
  shot later
  clock_as later before || echo "attempt $attempt: the clock shows another second"
done
[ -n "$clock_kept" ] || fail "the clock did not stand where the game was left"
echo "F2, Ctrl+Z: cards, score, clock and message back (attempt $clock_kept)"

# Two deals in a row: the game the player was playing comes back.
shot before
xdotool key F2
shot_until first '! same_field first before' || fail "F2 dealt no new game"
xdotool key F2
shot_until second '! same_field second first' || fail "the second F2 dealt no new game"
xdotool key ctrl+z
shot_until back2 'same_field back2 before' || fail "Ctrl+Z after two deals: not the played game"

# The menu's entries do as the keys.
menu_row 0  # "Neues Spiel"
shot_until menudealt '! same_field menudealt before' || fail "Neues Spiel dealt no new game"
menu_row 3  # "Rueckgaengig"
shot_until menuback 'same_field menuback before && status_says menuback' ||
  fail "Rueckgaengig did not bring back the game"
echo "two deals in a row and the menu: the played game back"

# A draw in the new deal forgets the old game: Ctrl+Z takes back the draw.
xdotool key F2
shot_until fresh '! same_field fresh before' || fail "F2 dealt no new game"
xdotool key space
shot_until drawn '! same_field drawn fresh' || fail "Space drew nothing"
xdotool key ctrl+z
shot_until undrawn 'same_field undrawn fresh' || fail "Ctrl+Z did not take back the draw"
xdotool key ctrl+z
settle
shot still
same_field still fresh || fail "a second Ctrl+Z brought back the old game after a draw"
echo "a draw in the new deal forgets the old game"
stop_game

# A: the first press shows the focus, on the stock; once the focus frames
# a card that fits, A puts it on a foundation.
start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"
shot before
xdotool key a
shot_until shown '[ "$(count shown 18 52 92 124 $MAGENTA)" -gt 300 ]' ||
  fail "A did not show the focus"
same_in shown before 0 200 760 420 || fail "A with the focus hidden moved a card"
# The winning line's first step, keyed: its arrows take the focus to the
# card, and A instead of taking it to the target.
read -r -a keys < <("$DEALINFO" 1714557677 keys | head -n 1)
pick=()
for k in "${keys[@]}"; do
  [ "$k" = Return ] && break
  pick+=("$k")
done
xdotool key --delay 12 "${pick[@]}" a
shot_until up '[ "$(count up 330 58 80 112 $GREEN)" -lt 1000 ]' ||
  fail "A did not put the focused card on the first foundation"
! same_in up shown 456 624 160 24 || fail "the score did not change"
echo "A: the focused card on its foundation"

stop_game
echo "play keys: ok"
