# Shared by the exe_*.sh scripts: pelmo.exe started through the build's Wine
# runner (windows/wine-run: its prefix, the software renderer), small checks
# that say what went wrong.
#   exe_NAME.sh WINE-RUN PELMO.EXE [WINSHOT]
set -u
wine=${1:?usage: $0 WINE-RUN PELMO.EXE [WINSHOT]}
pelmo=${2:?usage: $0 WINE-RUN PELMO.EXE [WINSHOT]}
winshot=${3:-}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

expect_code() {  # expected actual what
  [ "$1" -eq "$2" ] || fail "$3: exit code $2, expected $1"
}

# The id of the game's window, once one named as the game shows (at most
# 60 s). Searched again and again rather than with `xdotool search --sync`:
# Wine makes and destroys helper windows while the program starts, and a
# search that meets one as it goes fails with BadWindow and gives up.
game_window() {
  local wid _
  for _ in $(seq 600); do
    wid=$(xdotool search --name '^Pelmo - Solit' 2> /dev/null | head -n 1)
    [ -n "$wid" ] && { echo "$wid"; return 0; }
    sleep 0.1
  done
  return 1
}
