#!/usr/bin/env bash
# The help and the game menu show the new keys, and a play-help key pressed
# while one of them is open first closes it and then acts in sight: L with
# the help open, H and F with the menu open.
#   play_panels.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

BLUE=5AC8FF
GREY=C0C0C0
hint_shows() { [ "$(count "$1" 0 30 760 592 $BLUE)" -gt 100 ]; }
help_shows() { [ "$(count "$1" 89 224 582 25 000080)" -gt 10000 ]; }
# The menu's panel reaches below its first five entries.
menu_shows() { [ "$(count "$1" 3 200 255 90 $GREY)" -gt 15000 ]; }
status_says() { [ "$(other "$1" 90 626 350 20 $GREY)" -gt 20 ]; }

start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"

xdotool key F1
shot_until help 'help_shows help' || fail "F1 showed no help"
[ "$(other help 100 456 560 120 $GREY)" -gt 300 ] || fail "the help has no second block of keys"
# Below the colour legend, the last line, the panel is bare grey.
[ "$(other help 89 602 582 8 $GREY)" = 0 ] || fail "the help panel does not hold its second block"
[ "$(count help 100 581 560 20 FF7828)" -gt 50 ] || fail "the help has no colour legend"
xdotool key l
shot_until watched '! help_shows watched && status_says watched' ||
  fail "L with the help open: the help stayed or L said nothing"

press 30 15  # "Spiel"
shot_until menu 'menu_shows menu' || fail "the game menu did not open"
[ "$(other menu 12 195 200 95 $GREY)" -gt 200 ] || fail "the menu's new entries have no text"
xdotool key h
shot_until hinted '! menu_shows hinted && hint_shows hinted' ||
  fail "H with the menu open: the menu stayed or no hint showed"

press 30 15
shot_until menu2 'menu_shows menu2' || fail "the game menu did not open again"
xdotool key f
shot_until playing '! menu_shows playing && ! same_field playing hinted' ||
  fail "F with the menu open: the menu stayed or nothing was played"
xdotool key a
echo "help and menu show the new keys, and close before a key of the play help acts"

stop_game
echo "play panels: ok"
