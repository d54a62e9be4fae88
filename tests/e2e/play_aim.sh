#!/usr/bin/env bash
# What a player aims at, in the real window: the game menu highlights the
# entry under the mouse and a greyed entry does nothing; H's arrow runs
# from the cards that move to where they go; a card dragged and let go
# beside its target lands there, the target marked during the drag; and
# undo, no longer greyed, takes the move back. SHOTS=DIR keeps the
# screenshots there as PNG.
#   play_aim.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

BLUE=5AC8FF ORANGE=FF7828 LIME=A0FF3C NAVY=000080 GREY=C0C0C0
keep_png() { if [ -n "${SHOTS:-}" ]; then convert "$WORK/$1.ppm" "$SHOTS/$1.png"; fi; }
menu_shows() { [ "$(count "$1" 3 200 255 90 $GREY)" -gt 10000 ]; }
# The highlight of game-menu row J (32 units a row from y 30).
row_lit() { [ "$(count "$1" 5 $((31 + 32 * $2)) 250 29 $NAVY)" -gt 5000 ]; }
lit_rows() {
  local rows=
  for j in 0 1 2 3 4 5 6 7; do row_lit "$1" $j && rows="$rows$j"; done
  echo "$rows"
}

# Seed 1714557677: the ace of spades lies on column 8 (its centre at 268,
# 310), the hint and the first step put it on the first foundation.
start_game "2024-05-01 10:01:16"
xdotool windowfocus --sync "$WID"

# -- The menu: highlight under the mouse, undo and redo greyed on a fresh deal.
press 30 15  # "Spiel"
shot_until menu 'menu_shows menu' || fail "the game menu did not open"
xdotool mousemove --window "$WID" 100 45
shot_until lit0 '[ "$(lit_rows lit0)" = 0 ]' || fail "the entry under the mouse is not highlighted"
keep_png lit0
xdotool mousemove --window "$WID" 100 205
shot_until lit5 '[ "$(lit_rows lit5)" = 5 ]' || fail "the highlight did not follow the mouse"
xdotool mousemove --window "$WID" 100 141
shot_until greyed '[ -z "$(lit_rows greyed)" ]' || fail "the greyed Rueckgaengig is highlighted"
keep_png greyed
[ "$(count greyed 12 135 200 18 808080)" -gt 20 ] || fail "Rueckgaengig is not greyed"
place_press 100 141
place_press 100 173  # Wiederholen, greyed too
sleep 0.3
shot still
menu_shows still || fail "a press on a greyed entry closed the menu"
same_field greyed still || fail "a press on a greyed entry changed the game"
xdotool key Escape
shot_until closed '! menu_shows closed' || fail "Escape did not close the menu"

# -- The hint: an arrow, edged in near-black, from a blue disc on the cards
# that move to its orange head where they go. (For this deal the first
# hint puts the ace on the foundation; the counts hold for any hint.)
EDGE=181818
[ "$(count closed 0 30 760 592 $EDGE)" = 0 ] || fail "arrow-edge pixels before any hint"
xdotool key h
shot_until hint '[ "$(count hint 0 30 760 592 $EDGE)" -gt 300 ]' || fail "H showed no arrow"
keep_png hint
# A frame alone has about 1,300 orange pixels; the arrow adds its
# shaft and head.
[ "$(count hint 0 30 760 592 $ORANGE)" -gt 1700 ] || fail "the arrow is not orange"
if [ "$(pixel hint 268 310)" = "90,200,255" ]; then
  [ "$(pixel hint 319 212)" = "255,120,40" ] || fail "no arrow between the ace and its foundation"
  [ "$(pixel hint 366 121)" = "255,120,40" ] || fail "no arrow head on the foundation"
fi
xdotool key Escape
shot_until unhinted '[ "$(count unhinted 0 30 760 592 $ORANGE)" = 0 ]' || fail "Escape left the hint"

# -- A drop beside the target: the ace let go below the foundation, the
# pointer over no pile, the card's top part over the foundation.
marked() { [ "$(count "$1" 326 54 89 121 $LIME)" -gt 500 ]; }
look_at_drag() { shot drag; }
DRAG_HOOK=look_at_drag drag 268 310 372 196 372 196
keep_png drag
marked drag || fail "the foundation the ace would land on is not marked"
[ "$(count drag 0 200 760 420 $LIME)" = 0 ] || fail "a column is marked too"
shot_until dropped '[ "$(other dropped 340 70 60 90 $GREEN)" -gt 4000 ]' ||
  fail "the ace let go beside its foundation did not land there"
keep_png dropped
[ "$(count dropped 0 30 760 592 $LIME)" = 0 ] || fail "the mark outlived the drag"

# A drag let go over bare table, overlapping nothing that takes it, goes back.
keep dropped before
drag 268 279 600 560
sleep 0.3
shot back
same_field before back || fail "a card let go over bare table did not go back"

# -- Undo can act now: highlighted, and from the menu it takes the ace back.
press 30 15
xdotool mousemove --window "$WID" 100 141
shot_until undo '[ "$(lit_rows undo)" = 3 ]' || fail "Rueckgaengig is not highlighted after a move"
place_press 100 141
shot_until undone 'same_field start undone' || fail "Rueckgaengig from the menu did not take the ace back"
echo "menu highlight and greyed entries, hint arrow, a drop beside its target: ok"

stop_game
echo "play aim: ok"
