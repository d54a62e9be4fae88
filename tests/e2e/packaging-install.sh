#!/usr/bin/env bash
# cmake --install into a DESTDIR puts exactly the expected files under the
# prefix, with the program executable.
#   packaging-install.sh <build folder>
source "$(dirname "$0")/packaging-common.sh"
build=$1

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/log" \
  || { cat "$scratch/log"; fail "cmake --install failed"; }
expect_files "$scratch/root"
expect_icons "$scratch/root"
[ -x "$scratch/root/usr/bin/pelmo" ] || fail "usr/bin/pelmo is not executable"
echo "install: $(wc -l <"$here/packaging-files.txt") files as expected"
