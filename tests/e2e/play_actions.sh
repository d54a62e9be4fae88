#!/usr/bin/env bash
# Plays the opening of a fixed deal with the mouse, each kind of input once:
# a press on the stock, a card clicked and then its target, a run dragged
# onto another column, a double-click and a right-click to a foundation; then
# the game menu's "Erneut geben" and the help panel. Every step is checked in
# screenshots.
#   play_actions.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

START="2024-05-01 10:00:21"  # seed 1714557622: an early run move and foundation moves
mapfile -t STEPS < <("$DEALINFO" 1714557622)
[ ${#STEPS[@]} -gt 0 ] || fail "dealinfo gave no winning line"

start_game "$START"
keep start dealt
[ "$(count dealt 420 100 1 1 $GREEN)" = 1 ] || fail "the table is not green"

# A rectangle's pixels that are not table green: cards lie there.
cards_in() { other "$1" "$2" "$3" "$4" "$5" $GREEN; }

done_draw= done_click= done_drag= done_double= done_right=
all_done() { [ -n "$done_draw" ] && [ -n "$done_click" ] && [ -n "$done_drag" ] &&
  [ -n "$done_double" ] && [ -n "$done_right" ]; }
for step in "${STEPS[@]}"; do
  all_done && break
  read -r kind sx sy dx dy target cards to held <<<"$step"
  shot before
  if [ "$kind" = draw ]; then
    press "$sx" "$sy"
    if [ -z "$done_draw" ]; then
      [ "$(count before 126 58 81 113 004000)" -gt 0 ] || fail "no empty waste before the first draw"
      shot_until after '[ "$(count after 126 58 81 113 004000)" = 0 ]' || fail "the stock press turned no card"
      done_draw=1
    fi
    continue
  fi

  if [ "$target" = foundation ] && [ -z "$done_double" ]; then
    # The first card to reach a foundation is an ace, onto an empty one.
    fx=$((dx - 40))
    [ "$(count before "$fx" 58 80 112 006000)" -gt 0 ] || fail "foundation $to shows no A mark"
    press "$sx" "$sy" 1 2
    shot_until after '[ "$(count after "$fx" 58 80 112 006000)" = 0 ]' || fail "double-click moved no ace to $to"
    done_double=1
  elif [ "$target" = foundation ] && [ -z "$done_right" ]; then
    fx=$((dx - 40))
    press "$sx" "$sy" 3
    foundation_changed() { ! same_in before after "$fx" 58 80 112; }
    shot_until after foundation_changed || fail "right-click moved nothing to foundation $to"
    done_right=1
  elif [ "$target" = column ] && [ "$cards" -ge 2 ] && [ "$held" -gt 0 ] && [ -z "$done_drag" ]; then
    # Drag the run through the empty bottom of the field, where the dragged
    # cards must show under the pointer, then drop it on the target.
    [ "$(cards_in before 345 565 60 20)" = 0 ] || fail "the bottom of the field is not empty"
    mid_drag_check() {
      shot_until middle '[ "$(cards_in middle 345 565 60 20)" -gt 0 ]' ||
        fail "the dragged cards do not follow the pointer"
    }
    DRAG_HOOK=mid_drag_check drag "$sx" "$sy" "$dx" "$dy" 380 570
    shot_until after '[ "$(cards_in after 345 565 60 20)" = 0 ]' || fail "dragged cards left behind"
    [ "$(cards_in before $((dx - 30)) $((dy + 70)) 60 10)" = 0 ] || fail "target band not empty"
    [ "$(cards_in after $((dx - 30)) $((dy + 70)) 60 10)" -gt 0 ] || fail "the run did not land"
    done_drag=1
  elif [ "$target" = column ] && [ "$held" -gt 0 ] && [ -z "$done_click" ]; then
    press "$sx" "$sy"
    shot_until selected '[ "$(count selected $((sx - 40)) "$sy" 1 10 FFD200)" -gt 0 ]' || fail "no selection frame"
    place_press "$dx" "$dy"
    shot_until after '[ "$(count after 0 30 760 592 FFD200)" = 0 ]' || fail "the selection outlived the move"
    [ "$(cards_in before $((dx - 30)) $((dy + 70)) 60 10)" = 0 ] || fail "target band not empty"
    [ "$(cards_in after $((dx - 30)) $((dy + 70)) 60 10)" -gt 0 ] || fail "the card did not land"
    done_click=1
  else
    press "$sx" "$sy"
    place_press "$dx" "$dy"
  fi
done
all_done || fail "the opening lacks a kind of move"

# The game menu: "Spiel" opens it, "Erneut geben" deals the same game again.
settle; shot played
same played dealt && fail "the moves changed nothing"
press 30 15
shot_until menu '[ "$(count menu 10 180 200 10 C0C0C0)" -gt 1000 ]' || fail "the game menu did not open"
press 40 75
shot_until again 'same again dealt' || fail "\"Erneut geben\" did not restore the dealt game"

# Help: "Hilfe" shows the panel, any press hides it and does nothing else.
press 180 15
shot_until help '[ "$(count help 89 224 582 25 000080)" -gt 10000 ]' || fail "no help panel"
press 64 108  # on the stock: swallowed, no draw
shot_until closed 'same closed dealt' || fail "closing the help changed the board"

stop_game
echo "play actions: ok"
