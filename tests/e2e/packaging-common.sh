# Shared by the packaging scripts: the source tree, a scratch folder removed
# on exit, and the check that a tree holds exactly the files of
# packaging-files.txt and those named besides.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# expect_files <root> <file>...: regular files and links under <root>, those
# of packaging-files.txt and the ones named, nothing more or less.
expect_files() {
  local root=$1 actual
  shift
  actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
  if ! diff -u <({ cat "$here/packaging-files.txt"; printf '%s\n' "$@"; } | LC_ALL=C sort) \
               <(echo "$actual"); then
    fail "the installed files differ from packaging-files.txt and $* (- expected, + found)"
  fi
}

# expect_icons <root>: the hicolor PNGs are PNGs of their folder's size.
expect_icons() {
  local size info
  for size in 48 64 128 256; do
    info=$(file -b "$1/usr/share/icons/hicolor/${size}x${size}/apps/de.pelmo.Solitaer.png")
    [[ $info == "PNG image data, $size x $size,"* ]] || fail "${size}px icon is: $info"
  done
  file -b "$1/usr/share/icons/hicolor/scalable/apps/de.pelmo.Solitaer.svg" | grep -q SVG \
    || fail "the scalable icon is no SVG"
}
