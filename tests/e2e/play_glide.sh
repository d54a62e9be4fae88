#!/usr/bin/env bash
# H shows a hint, H again plays it: its cards glide to their place, so
# between the hint frame and the card at rest the window shows pictures of
# its way. The game runs on a clock five times slower than the real one
# (libfaketime scales its clocks and its sleeps alike), so a glide of a
# fifth of a second lasts a second here and a busy machine's screenshots
# still see it on its way.
#   play_glide.sh PELMO DEALINFO   (inside an X server)
. "$(dirname "$0")/play_common.sh"

HINT_BLUE=5AC8FF
GAME_ENV="FAKETIME_DONT_FAKE_MONOTONIC=0" start_game "@2024-05-01 10:01:16 x0.2"
xdotool windowfocus --sync "$WID"

# The field's pixels (not the bars: the clock ticks there) as one digest,
# as fast as the server gives them.
picture() { shot way && sum way 0 30 760 592; }

xdotool key h
shot_until hint "[ \"\$(count hint 0 30 760 592 $HINT_BLUE)\" -gt 200 ]" || fail "H framed no hint"
framed=$(picture)

# Every picture from the second H until the window has stood still for a
# (real) second.
xdotool key h
pictures=()
last= still=0
for _ in $(seq 200); do
    p=$(picture)
    pictures+=("$p")
    if [ "$p" = "$last" ]; then
        still=$((still + 1))
        [ $still -ge 20 ] && break
    else
        still=0
    fi
    last=$p
    sleep 0.05
done
[ $still -ge 20 ] || fail "the window did not come to rest"
shot rest
[ "$(count rest 0 30 760 592 $HINT_BLUE)" = 0 ] || fail "the hint frame stays after H again"
[ "$last" != "$framed" ] || fail "H again changed nothing"

# Distinct pictures on the way: neither the hint frame nor the rest.
way=$(printf '%s\n' "${pictures[@]}" | grep -v -e "^$framed\$" -e "^$last\$" | sort -u | wc -l)
[ "$way" -ge 3 ] || fail "only $way pictures between the hint frame and the card at rest"
echo "H, H: $way pictures on the way"

stop_game
echo "play glide: ok"
