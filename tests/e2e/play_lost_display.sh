#!/usr/bin/env bash
# The X server dies while the play help searches: the game must end at once
# (Xlib ends it through exit(), which cancels the search before the worker
# is joined) rather than after the search. Runs its own X server, since it
# kills it; prints how long the game took to end and whether a search was
# running then.
#   play_lost_display.sh PELMO DEALINFO
. "$(dirname "$0")/play_common.sh"

Xvfb -displayfd 3 -screen 0 1920x1600x24 -noreset -ardelay 60000 3>"$WORK/display" \
  2>"$WORK/xvfb.log" &
XVFB=$!
trap 'kill -KILL "$XVFB" 2>/dev/null || true
      if [ -n "$PID" ]; then kill -TERM "$PID" 2>/dev/null || true; fi; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "no X server"
export DISPLAY=:$(cat "$WORK/display")

# The first deal is seed 1714557711; D deals 1714557712 with three-card
# draw, where these 150 actions end in one of the slowest positions to
# analyse that random play reached (some 0.4 s on a fast core). L asks
# about it, and the server dies once "…" shows that the search runs.
mapfile -t STEPS < <("$DEALINFO" 1714557712 random 3 150 1)
[ ${#STEPS[@]} = 150 ] || fail "dealinfo gave ${#STEPS[@]} actions, not 150"

GREY=C0C0C0
# Exit through Xlib leaves everything allocated: no leak report in the
# sanitizer build.
GAME_ENV="ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_game "2024-05-01 10:01:50"
GAME_JOB=$!
xdotool windowfocus --sync "$WID"
xdotool key d
shot_until dealt '! same_field start dealt' || fail "D dealt no three-card game"
xdotool key Right
for step in "${STEPS[@]}"; do
  # shellcheck disable=SC2086  # one key name per word
  xdotool key --delay 12 $step
done
settle
xdotool key l
# "…" in the status bar: a few dots of ink where "lösbar" would be more.
searching=no
for _ in $(seq 20); do
  shot watch
  ink=$(other watch 90 626 350 20 $GREY)
  if [ "$ink" -gt 0 ] && [ "$ink" -lt 40 ]; then searching=yes; break; fi
  [ "$ink" -ge 40 ] && break
  sleep 0.05
done

killed=$(now_ms)
kill -KILL "$XVFB"
for _ in $(seq 500); do kill -0 "$PID" 2>/dev/null || break; sleep 0.01; done
ended=$(now_ms)
kill -0 "$PID" 2>/dev/null && fail "the game still runs 5 s after its X server died"
set +e
wait "$GAME_JOB"
code=$?
set -e
PID=
echo "the X server died with a search running: $searching; the game ended after" \
  "$((ended - killed)) ms with exit code $code"
[ "$code" = 1 ] || { cat "$WORK/pelmo.log" >&2; fail "exit code $code, expected 1"; }
[ $((ended - killed)) -lt 5000 ] || fail "the game took longer than 5 s to end"
echo "play lost display: ok"
