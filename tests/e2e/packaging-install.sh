#!/usr/bin/env bash
# cmake --install into a DESTDIR puts exactly the expected files under the
# prefix, with the program executable in bin/ (the Debian package alone has
# it in games/) and the manual page compressed.
#   packaging-install.sh <build folder>
source "$(dirname "$0")/packaging-common.sh"
build=$1

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/log" \
  || { cat "$scratch/log"; fail "cmake --install failed"; }
expect_files "$scratch/root" usr/bin/pelmo
expect_icons "$scratch/root"
[ -x "$scratch/root/usr/bin/pelmo" ] || fail "usr/bin/pelmo is not executable"
echo "install: $(($(wc -l <"$here/packaging-files.txt") + 1)) files as expected"

# The manual page as `gzip -9n` stores it: no file name and no time stamp in
# the header (which would make every build differ), best compression, and
# the page itself unchanged; man reads it without a single warning.
page=$scratch/root/usr/share/man/man6/pelmo.6.gz
header=$(od -An -tx1 -N10 "$page" | xargs)
[ "$header" = "1f 8b 08 00 00 00 00 00 02 03" ] || fail "pelmo.6.gz starts with: $header"
gzip -dc "$page" | cmp -s - "$source_dir/packaging/pelmo.6" || fail "pelmo.6.gz does not hold packaging/pelmo.6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" >"$scratch/page" 2>"$scratch/warnings" \
  || fail "man -l pelmo.6.gz exited with $?"
[ ! -s "$scratch/warnings" ] || { cat "$scratch/warnings"; fail "man warned on pelmo.6.gz"; }
grep -q "^PELMO(6)" "$scratch/page" || fail "man -l pelmo.6.gz printed no manual page"
echo "manual page: pelmo.6.gz reproducible and read without warnings"
