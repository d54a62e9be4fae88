#!/usr/bin/env bash
# "--demo-speed --testmode" takes "--testmode" as the skipped value, so the
# game starts interactively: its window maps, it runs until SIGTERM (which
# SDL turns into a quit event) and then shuts down with exit code 0. A --log
# without --testmode touches no file.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"

"$pelmo" --demo-speed --testmode --log "$work/never.txt" 2> "$work/err" &
pid=$!
# xdotool's pattern does not match the umlaut, so the title is compared whole.
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Pelmo - Solit' > "$work/windows"; then
    kill -KILL "$pid" 2> /dev/null
    cat "$work/err" >&2
    fail "no window appeared"
fi
window=$(head -n 1 "$work/windows")
title=$(xdotool getwindowname "$window")
[ "$title" = "Pelmo - Solitär" ] || fail "window title \"$title\""
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry" | grep -q 'Geometry: 760x650' || fail "window is not 760 x 650: $geometry"
sleep 0.5
kill -0 "$pid" 2> /dev/null || fail "the game ended by itself"
kill -TERM "$pid"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || cat "$work/err" >&2
expect_code 0 "$code" "pelmo after SIGTERM"
if grep -qF "Test mode" "$work/err"; then cat "$work/err" >&2; fail "the self-test ran"; fi
[ ! -e "$work/never.txt" ] || fail "--log without --testmode wrote a file"
echo ok
