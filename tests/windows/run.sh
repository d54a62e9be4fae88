#!/usr/bin/env bash
# Runs the tests of a Windows build folder under Wine, on an X server of
# their own (tests/e2e/own_display.sh) that every Windows program of the
# run shares, with one Wine server kept running for all of them. The build
# folder's Wine prefix is made on its first run.
#   run.sh BUILD-FOLDER [ctest arguments...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PELMO_WINDOWS_DISPLAY:-}" ]; then
  PELMO_WINDOWS_DISPLAY=1 exec "$here/../e2e/own_display.sh" "-screen 0 1920x1600x24 -noreset" \
    "$0" "$build" "$@"
fi

wine=$build/windows/wine-run
WINEPREFIX=$(sed -n 's/^export WINEPREFIX="\(.*\)"$/\1/p' "$wine")
export WINEPREFIX
wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=wineserver
start=$SECONDS
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot --init
  "$wineserver" -w
fi
"$wineserver" -p  # stays until it is told to go
trap '"$wineserver" -k 2> /dev/null || true' EXIT
"$wine" cmd /c exit  # the prefix's desktop up on this display
echo "Wine ready in $((SECONDS - start)) s"
ctest --test-dir "$build" "$@"
