#!/usr/bin/env bash
# Two builds of one commit give the same zip, byte for byte: a second build
# folder of the same sources (with the first's Windows libraries) builds
# pelmo.exe and its zip again, which must equal the first build's. The PE
# header holds no time stamp and the zip's files carry the commit's time.
#   zip_reproducible.sh SOURCE-FOLDER BUILD-FOLDER
set -euo pipefail
source=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
second=$(mktemp -d)
trap 'rm -rf "$second"' EXIT

(cd "$build" && cpack > "$second/first.log") || { cat "$second/first.log" >&2; fail "cpack failed"; }
first=$(ls "$build"/pelmo-*-windows-x86_64.zip)
prefix=$(sed -n 's/^PELMO_WINDOWS_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
{ cmake -S "$source" -B "$second/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELMO_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPELMO_WINDOWS_PREFIX="$prefix" &&
  cmake --build "$second/build" -j "${PELMO_JOBS:-2}" &&
  (cd "$second/build" && cpack); } > "$second/build.log" 2>&1 ||
  { tail -n 30 "$second/build.log" >&2; fail "the second build failed"; }
again=$second/build/$(basename "$first")
[ -f "$again" ] || fail "the second build wrote no $(basename "$first")"
cmp "$first" "$again" || fail "the two builds' zips differ"
cmp "$build/src/pelmo.exe" "$second/build/src/pelmo.exe" || fail "the two builds' pelmo.exe differ"
echo ok
