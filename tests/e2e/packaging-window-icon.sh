#!/usr/bin/env bash
# The running game's window carries the 64 × 64 application icon, so that
# task bars and window switchers show it (_NET_WM_ICON on X11), and the
# class that the desktop entry's StartupWMClass names, so that desktops tie
# the window to its launcher.
#   packaging-window-icon.sh <pelmo executable>
set -euo pipefail
if [ -z "${PELMO_ICON_DISPLAY:-}" ]; then
  export PELMO_ICON_DISPLAY=1
  exec "$(dirname "$0")/own_display.sh" "-screen 0 1920x1600x24 -noreset" "$0" "$@"
fi
pelmo=$1
export SDL_AUDIODRIVER=dummy

"$pelmo" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=
for _ in $(seq 100); do
  window=$(xdotool search --pid "$pid" --name "Pelmo - Solit" 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: pelmo ended before showing a window" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no pelmo window within 10 s" >&2; exit 1; }

icon=$(xprop -id "$window" _NET_WM_ICON | sed -n 1,2p)  # sed reads on: no SIGPIPE under pipefail
if ! grep -q "Icon (64 x 64)" <<<"$icon"; then
  echo "FAIL: the window has no 64 x 64 icon: $icon" >&2
  exit 1
fi
echo "window icon: 64 x 64"

entry=$(dirname "$0")/../../packaging/de.pelmo.Solitaer.desktop
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || { echo "FAIL: the desktop entry names no StartupWMClass" >&2; exit 1; }
# WM_CLASS(STRING) = "instance", "class"
actual=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
if [ "$actual" != "$class" ]; then
  echo "FAIL: the window's class is \"$actual\", the desktop entry's StartupWMClass \"$class\"" >&2
  exit 1
fi
echo "window class: $actual, as StartupWMClass says"
