#!/usr/bin/env bash
# Builds the Windows libraries of pelmo.exe once per build folder: SDL2,
# FreeType, HarfBuzz, SDL2_ttf and GoogleTest from Debian's source packages of exactly
# the versions the Linux build uses (those installed here), cross-compiled
# with MinGW-w64 as static libraries into FOLDER/deps/prefix, with their
# licences in FOLDER/deps/prefix/licences. A folder already built for those
# versions is left as it is.
#   dependencies.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mkdir -p "$1" && cd "$1" && pwd)
deps=$folder/deps
prefix=$deps/prefix
toolchain=$here/mingw-w64-x86_64.cmake
jobs=${PELMO_JOBS:-$(nproc)}

# The source package and version of each installed package the Linux build
# links or tests with.
source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }
sdl=$(source_of libsdl2-dev)
ttf=$(source_of libsdl2-ttf-dev)
freetype=$(source_of libfreetype6)
harfbuzz=$(source_of libharfbuzz0b)
gtest=$(source_of libgtest-dev)
wanted="$sdl $freetype $harfbuzz $ttf $gtest"
if [ "$(cat "$prefix/built-from" 2>/dev/null)" = "$wanted" ]; then
  exit 0
fi

rm -rf "$deps"
mkdir -p "$deps/src" "$prefix/licences"
echo "Windows libraries from the sources of: $wanted"
(cd "$deps/src" && apt-get source --quiet $wanted > "$deps/source.log" 2>&1) ||
  { cat "$deps/source.log" >&2; exit 1; }
# The folder dpkg-source unpacked a source package into.
tree_of() { find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "${1%%=*}-[0-9]*" | head -n 1; }

build() {  # name, source folder, cmake options...
  local name=$1 source=$2
  shift 2
  local log=$deps/$name.log
  echo "Windows libraries: $name"
  { cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPELMO_WINDOWS_PREFIX="$prefix" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$deps/build-$name" -j "$jobs" &&
    cmake --install "$deps/build-$name"; } > "$log" 2>&1 ||
    { tail -n 40 "$log" >&2; echo "FAIL: building $name for Windows, see $log" >&2; exit 1; }
}

build sdl2 "$(tree_of "$sdl")" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# The font engine as the game uses it: TrueType outlines from memory, none
# of the optional compressed or colour formats.
build freetype "$(tree_of "$freetype")" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Text shaping as Debian's SDL2_ttf does it, with HarfBuzz on FreeType: the
# kerning of pairs such as ": T" comes from the font's GPOS table, which
# FreeType alone does not read, and the texts are drawn to the same pixels.
build harfbuzz "$(tree_of "$harfbuzz")" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
build sdl2_ttf "$(tree_of "$ttf")" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF
build googletest "$(tree_of "$gtest")" -DBUILD_GMOCK=OFF

cp "$(tree_of "$sdl")/LICENSE.txt" "$prefix/licences/SDL2-LICENSE.txt"
cp "$(tree_of "$ttf")/LICENSE.txt" "$prefix/licences/SDL2_ttf-LICENSE.txt"
cp "$(tree_of "$freetype")/docs/FTL.TXT" "$prefix/licences/FreeType-LICENSE.txt"
cp "$(tree_of "$harfbuzz")/COPYING" "$prefix/licences/HarfBuzz-LICENSE.txt"
echo "$wanted" > "$prefix/built-from"
