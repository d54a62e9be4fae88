#!/usr/bin/env bash
# cpack -G DEB builds a package that holds the expected files, depends on the
# SDL2 and SDL2_ttf runtime libraries, whose program answers --version, and
# which names a home page only when one was configured.
#   packaging-deb.sh <build folder>
source "$(dirname "$0")/packaging-common.sh"
build=$1

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/log" 2>&1 \
  || { cat "$scratch/log"; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = pelmo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0; do
  grep -Eq "(^|, )$library( \(>= [^)]+\))?(,|$)" <<<"$depends" || fail "Depends lacks $library"
done

dpkg -x "$deb" "$scratch/root"
expect_files "$scratch/root"
expect_icons "$scratch/root"
version=$("$scratch/root/usr/bin/pelmo" --version) || fail "pelmo --version exited with $?"
[ "$version" = "0.0.0-9-g69fa6f5" ] || fail "pelmo --version printed '$version'"

# The home page only when one was configured, never a placeholder.
homepage=$(sed -n 's/^PELMO_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] \
  || fail "Homepage is '$(dpkg-deb -f "$deb" Homepage)', configured: '$homepage'"
echo "deb: $(basename "$deb") ok"
