# Shared by the play_*.sh scripts: start the game on a faked clock inside the
# X server of its own (own_display.sh), press like a player with xdotool, and read
# pixels of the window back from screenshots (winshot, built beside
# dealinfo). Positions are board units; the window opens at 760 x 650, where
# one pixel is one unit.
set -euo pipefail

PELMO=$1
DEALINFO=$2
WINSHOT=$(dirname "$DEALINFO")/winshot
WORK=$(mktemp -d)
PID=
trap 'if [ -n "$PID" ]; then kill -TERM "$PID" 2>/dev/null || true; fi; rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_game "YYYY-MM-DD hh:mm:ss" (UTC): the first deal is seeded with that
# second + 1. The calendar clock stands still at that second (only the seed
# reads it; the game's clock runs on the real monotonic one), so a start-up
# slowed by a busy machine cannot deal another game. GAME_ENV adds variables
# to the game's environment. Sets PID and WID.
start_game() {
  env TZ=UTC FAKETIME_DONT_FAKE_MONOTONIC=1 SDL_AUDIODRIVER=dummy ${GAME_ENV:-} \
    faketime -f "$1" "$PELMO" >"$WORK/pelmo.log" 2>&1 &
  # Searched again and again, at most 60 s, rather than with a search that
  # waits: on a busy machine the start can take longer than its limit, and
  # a failed search in an assignment ended the script without a word.
  local _
  WID=
  for _ in $(seq 600); do
    WID=$(xdotool search --name '^Pelmo - Solit' 2>/dev/null | head -n 1) || true
    [ -n "$WID" ] && break
    sleep 0.1
  done
  [ -n "$WID" ] || fail "no game window within 60 s"
  # faketime runs the game as its child: the window names the real process.
  PID=$(xdotool getwindowpid "$WID")
  [ "$(xdotool getwindowgeometry --shell "$WID" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')" \
    = "WIDTH=760 HEIGHT=650 " ] || fail "window is not 760 x 650"
  # The first frame: the status bar's bevel face has been drawn.
  for _ in $(seq 50); do
    shot start
    [ "$(pixel start 300 640)" = "192,192,192" ] && return 0
    sleep 0.1
  done
  fail "no first frame"
}

stop_game() {
  kill -TERM "$PID"
  for _ in $(seq 50); do kill -0 "$PID" 2>/dev/null || { PID=; return 0; }; sleep 0.1; done
  fail "the game did not end on SIGTERM"
}

# shot NAME: the window's client area as $WORK/NAME.ppm (the scripts take
# thousands of them).
shot() {
  "$WINSHOT" grab "$WID" "$WORK/$1.ppm"
}

# pixel NAME X Y -> "r,g,b"
pixel() {
  "$WINSHOT" pixel "$WORK/$1.ppm" "$2" "$3"
}

# count NAME X Y W H HEX: pixels of exactly that colour in the rectangle.
count() {
  "$WINSHOT" count "$WORK/$1.ppm" "$2" "$3" "$4" "$5" "$6"
}

# sum NAME X Y W H: a checksum of the rectangle, to tell pictures apart.
sum() {
  "$WINSHOT" sum "$WORK/$1.ppm" "$2" "$3" "$4" "$5"
}

# keep NAME COPY: screenshot NAME also as COPY.
keep() {
  cp "$WORK/$1.ppm" "$WORK/$2.ppm"
}

# other NAME X Y W H HEX: pixels of any other colour in the rectangle.
other() {
  local all=$(($4 * $5))
  echo $((all - $(count "$@")))
}

same() {  # same A B: the two screenshots are identical
  [ "$("$WINSHOT" differ "$WORK/$1.ppm" "$WORK/$2.ppm")" = 0 ]
}

same_in() {  # same_in A B X Y W H: the two screenshots agree in the rectangle
  [ "$("$WINSHOT" differ "$WORK/$1.ppm" "$WORK/$2.ppm" "$3" "$4" "$5" "$6")" = 0 ]
}

same_field() {  # same_field A B: the field (the piles, without the bars) is the same
  same_in "$1" "$2" 0 30 760 592
}

GREEN=008000

LAST_X=-1000 LAST_Y=-1000 LAST_T=0
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# press X Y [BUTTON] [REPEAT]: a click. A single click on a card waits out
# the double-click time when it falls near the last press (a second click
# would send the card to a foundation instead of selecting it); a target or
# the stock takes no harm from a double-click: place_press skips the wait.
press() {
  local x=$1 y=$2 button=${3:-1} repeat=${4:-1}
  local dx=$((x - LAST_X)) dy=$((y - LAST_Y))
  if [ "$repeat" = 1 ] && [ -z "${ANY_CLICKS:-}" ] && [ ${dx#-} -le 32 ] && [ ${dy#-} -le 32 ]; then
    local wait=$((600 - ($(now_ms) - LAST_T)))
    [ $wait -gt 0 ] && sleep "$(printf '0.%03d' $wait)"
  fi
  if [ "$repeat" = 1 ]; then
    xdotool mousemove --window "$WID" "$x" "$y" mousedown "$button" mouseup "$button"
  else
    xdotool mousemove --window "$WID" "$x" "$y" click --repeat "$repeat" --delay 120 "$button"
  fi
  LAST_X=$x LAST_Y=$y LAST_T=$(now_ms)
  sleep 0.03
}

place_press() { ANY_CLICKS=1 press "$@"; }

# drag SX SY DX DY [MIDX MIDY]: press, move through an optional middle point
# (where the caller may look at the dragged cards: the hook runs there) and
# release over the target.
drag() {
  xdotool mousemove --window "$WID" "$1" "$2" mousedown 1
  sleep 0.05
  xdotool mousemove --window "$WID" $(($1 + 1)) "$2"
  sleep 0.05
  if [ $# -ge 6 ]; then
    xdotool mousemove --window "$WID" "$5" "$6"
    sleep 0.3
    ${DRAG_HOOK:-true}
  fi
  xdotool mousemove --window "$WID" "$3" "$4"
  sleep 0.05
  xdotool mouseup 1
  LAST_X=$3 LAST_Y=$4 LAST_T=$(now_ms)
  sleep 0.05
}

# settle: give the game a moment to handle the input and present a frame.
settle() { sleep 0.3; }

# shot_until NAME CONDITION: takes screenshot NAME again and again until the
# shell condition holds on it, for up to 10 s: under load (a sanitizer
# build, a busy machine) the game may present its answer to an input late.
shot_until() {
  local name=$1 condition=$2
  for _ in $(seq 100); do
    shot "$name"
    eval "$condition" && return 0
    sleep 0.1
  done
  return 1
}

# await_banner SECONDS WHAT: waits for the won banner (its blue title strip)
# for up to SECONDS, taking screenshot "later"; fails naming WHAT. Sets
# BANNER_AFTER to the seconds it took.
await_banner() {
  for BANNER_AFTER in $(seq "$1"); do
    shot later
    [ "$(count later 89 224 582 25 000080)" -gt 10000 ] && return 0
    sleep 1
  done
  fail "no won banner $1 s after $2"
}

# Starts the game with its calendar clock held at CLOCK, deals a three-card
# game with D and plays the random legal actions `dealinfo SEED random 3 N
# RNG` gives, as keys (Right first shows the focus on the stock).
play_random_three_card_game() {  # clock seed actions rng
  local steps
  mapfile -t steps < <("$DEALINFO" "$2" random 3 "$3" "$4")
  [ ${#steps[@]} = "$3" ] || fail "dealinfo gave ${#steps[@]} actions, not $3"
  start_game "$1"
  xdotool windowfocus --sync "$WID"
  xdotool key d
  shot_until dealt '! same_field start dealt' || fail "D dealt no three-card game"
  xdotool key Right
  local step
  for step in "${steps[@]}"; do
    # shellcheck disable=SC2086  # one key name per word
    xdotool key --delay 12 $step
  done
  settle
}
