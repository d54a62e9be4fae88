#!/usr/bin/env bash
# cpack -G DEB builds a package that holds the expected files, its program
# in /usr/games as a game's, depends on the SDL2 and SDL2_ttf runtime
# libraries, whose program answers --version and is hardened as Debian's
# are, which ships its Debian changelog, states its licences and names a
# home page only when one was configured, and on which lintian finds no
# error and no warning.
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
expect_files "$scratch/root" usr/games/pelmo usr/share/doc/pelmo/changelog.Debian.gz \
  usr/share/lintian/overrides/pelmo
expect_icons "$scratch/root"
[ ! -e "$scratch/root/usr/bin" ] || fail "the package has a usr/bin"
program=$scratch/root/usr/games/pelmo
version=$("$program" --version) || fail "pelmo --version exited with $?"
[ "$version" = "0.0.0-9-g69fa6f5" ] || fail "pelmo --version printed '$version'"

# Hardened as dpkg-buildflags asks, where the build applied the flags (not
# with the sanitizers, not in a Debug build): a position-independent
# executable, its relocations read-only after they are all bound at the
# start (full RELRO), the stack protector's check and fortified functions
# in use. In every build no .comment section, as Debian's strip leaves none.
readelf -hW "$program" | grep -q 'Type: *DYN' || fail "the program is no PIE"
if grep -qx 'PELMO_HARDENED:INTERNAL=ON' "$build/CMakeCache.txt" &&
   ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
  readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
  readelf -dW "$program" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' \
    || fail "the program binds lazily: RELRO is not full"
  symbols=$(readelf --dyn-syms -W "$program")
  grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program uses no stack protector"
  grep -Eq ' __[a-z_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
  hardened=yes
else
  hardened="no (this build leaves the flags out)"
fi
readelf -SW "$program" | grep -q ' \.comment ' && fail "the program has a .comment section"

# The Debian changelog: one entry for this version and revision, dated
# with the package's time stamp (the last commit, or SOURCE_DATE_EPOCH).
changelog=$(gzip -dc "$scratch/root/usr/share/doc/pelmo/changelog.Debian.gz")
package_version=$(dpkg-deb -f "$deb" Version)
[ "$(head -n1 <<<"$changelog")" = "pelmo ($package_version) unstable; urgency=medium" ] \
  || fail "the changelog starts with: $(head -n1 <<<"$changelog")"
stamp=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time ./usr/games/pelmo | awk '{ print $4, $5 }')
[ "$(tail -n1 <<<"$changelog")" = \
  " -- $(dpkg-deb -f "$deb" Maintainer)  $(LC_ALL=C TZ=UTC date -d "$stamp UTC" -R)" ] \
  || fail "the changelog's trailer: $(tail -n1 <<<"$changelog")"

# lintian, where it is installed: no error and no warning; the tags it
# still reports are informational (or overridden, with the reason, in
# /usr/share/lintian/overrides/pelmo).
if command -v lintian >/dev/null; then
  lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian" 2>&1 \
    || { cat "$scratch/lintian"; fail "lintian found errors or warnings"; }
  grep -E '^[EW]: ' "$scratch/lintian" && fail "lintian: errors or warnings"
  echo "lintian: no error, no warning; informational: $(sed -n "s/^I: pelmo: //p" "$scratch/lintian" | xargs)"
fi

# The licences: named in the description that `dpkg-deb -I` shows, in the
# same SPDX expression as the metainfo, and given in full in copyright.
info=$(dpkg-deb -I "$deb")
grep -qF " License: MIT AND CC0-1.0 AND OFL-1.1 " <<<"$info" \
  || { echo "$info"; fail "dpkg-deb -I does not show the licence"; }
# The home page only when one was configured, never a placeholder.
homepage=$(sed -n 's/^PELMO_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] \
  || fail "Homepage is '$(dpkg-deb -f "$deb" Homepage)', configured: '$homepage'"

# copyright in Debian's machine-readable format: every licence a Files
# paragraph names has a paragraph of its own holding the text of the file
# it comes from, and every Files pattern matches a file of the source tree.
copyright=$scratch/root/usr/share/doc/pelmo/copyright
[ "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "copyright does not start with the format line"
licence_text() {  # short name: the stand-alone License paragraph's text, unindented
  awk -v name="$1" '
    BEGIN { start = 1 }
    /^[ \t]*$/ { start = 1; on = 0; next }  # blank, or spaces only, ends a paragraph
    start { start = 0; on = ($0 == "License: " name); next }
    /^[^ ]/ { on = 0; next }
    on { line = substr($0, 2); print (line == "." ? "" : line) }' "$copyright"
}
used=$(awk '/^[ \t]*$/ { files = 0 } /^Files:/ { files = 1 } files && sub(/^License: /, "")' "$copyright" | sort -u)
[ "$used" = "$(printf '%s\n' CC0-1.0 Expat OFL-1.1)" ] || fail "copyright's Files name the licences: $used"
while read -r name file first; do
  expected=$(sed -n "/^$first/,\$p" "$source_dir/$file")
  actual=$(licence_text "$name" | sed -n "1,$(wc -l <<<"$expected")p")
  [ -n "$expected" ] && [ "$actual" = "$expected" ] || {
    diff <(echo "$expected") <(echo "$actual") || true
    fail "copyright's $name text is not that of $file (- the file, + copyright)"
  }
done <<'TABLE'
Expat    LICENSE                           MIT License
CC0-1.0  assets/ARTWORK-LICENSE.txt        Pelmo - Solitär: card artwork
OFL-1.1  assets/LiberationSans-LICENSE.txt This Font Software is licensed
TABLE
grep -qF "/usr/share/common-licenses/CC0-1.0" "$copyright" && [ -f /usr/share/common-licenses/CC0-1.0 ] \
  || fail "copyright does not point to Debian's CC0-1.0 text"
read -ra patterns <<<"$(sed -n 's/^Files: //p' "$copyright" | xargs)"
for pattern in "${patterns[@]}"; do
  (cd "$source_dir" && compgen -G "$pattern" >/dev/null) || fail "Files: $pattern matches nothing"
done
echo "deb: $(basename "$deb") ok, hardened: $hardened"
