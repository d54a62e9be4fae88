#!/usr/bin/env bash
# The atlas generator, run afresh, draws the committed card atlas, the icons
# and the sheet of the court cards byte for byte: the committed files are
# what the code in tools/atlas makes of them, and `./build.sh atlas` would
# leave them untouched.
#
#   generator_reproduces.sh GENERATOR FONT SOURCE_DIR
set -euo pipefail

generator=$1 font=$2 source=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$generator" "$font" "$out/card_atlas.bmp" "$out/icons" "$out/preview" >"$out/log" 2>&1 ||
  { cat "$out/log" >&2; echo "FAIL: the generator failed" >&2; exit 1; }

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The atlas: name the first card whose pixels differ (54 header bytes, then
# rows of 2080 pixels × 3 bytes from the bottom row up; cells 160 × 224).
committed=$source/assets/card_atlas.bmp
if ! first=$(cmp "$out/card_atlas.bmp" "$committed" 2>&1); then
  byte=$(sed -nE 's/.*(byte|char) ([0-9]+).*/\2/p' <<<"$first")
  if [ -n "$byte" ] && [ "$byte" -gt 54 ]; then
    pixel=$(((byte - 55) / 3))
    x=$((pixel % 2080)) y=$((1119 - pixel / 2080))
    fail "assets/card_atlas.bmp differs from the generator's, first at pixel $x, $y" \
      "(cell row $((y / 224)), column $((x / 160))); ./build.sh atlas redraws it"
  else
    fail "assets/card_atlas.bmp differs from the generator's: $first"
  fi
fi

cmp -s "$out/preview/courts.png" "$source/docs/courts.png" ||
  fail "docs/courts.png differs from the generator's sheet of the court cards"
for file in "$out"/icons/*; do
  name=icons/$(basename "$file")
  cmp -s "$file" "$source/assets/$name" || fail "assets/$name differs from the generator's"
done
for file in "$source"/assets/icons/*; do
  [ -e "$out/icons/$(basename "$file")" ] ||
    fail "assets/icons/$(basename "$file") is no longer drawn by the generator"
done
exit $status
