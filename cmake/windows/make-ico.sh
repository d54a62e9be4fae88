#!/usr/bin/env bash
# Writes a Windows icon file (.ico) that holds the given PNG images as they
# are, largest first, which Windows (since Vista) and Wine read.
#   make-ico.sh OUT.ico IMAGE.png...
set -euo pipefail
out=$1
shift

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }
# The width and height of a PNG, from its header chunk (bytes 16 to 23).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

{
  le16 0; le16 1; le16 $#  # reserved, type 1 (icon), the number of images
  offset=$((6 + 16 * $#))
  for png; do
    read -r width height < <(png_size "$png")
    bytes=$(stat -c %s "$png")
    # 256 is written as 0; one plane, 32 bits a pixel.
    printf "\\x$(printf %02x $((width & 255)))\\x$(printf %02x $((height & 255)))"
    le16 0; le16 1; le16 32; le32 "$bytes"; le32 "$offset"
    offset=$((offset + bytes))
  done
  cat "$@"
} > "$out.tmp"
mv "$out.tmp" "$out"
