#!/usr/bin/env bash
# The Debian package is reproducible: two builds under different umasks, in
# different folders, give the same bytes; every archive member carries the
# last commit's time, or SOURCE_DATE_EPOCH when the builder sets it; the
# data members are sorted and owned by root.
#   packaging-reproducible.sh <build folder>
source "$(dirname "$0")/packaging-common.sh"
build=$1
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
commit_time=$(git -C "$source_dir" log -1 --format=%ct)

package() {  # folder, umask, SOURCE_DATE_EPOCH (empty: not set)
  (
    umask "$2"
    if [ -n "$3" ]; then export SOURCE_DATE_EPOCH=$3; else unset SOURCE_DATE_EPOCH; fi
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/$1" >"$scratch/$1.log" 2>&1 \
      || { cat "$scratch/$1.log"; fail "cpack in $1 failed"; }
  )
}
package first 022 "" &
first=$!
package second 077 "" &
second=$!
package fixed 022 1000000000 &
fixed=$!
failed=0
for job in "$first" "$second" "$fixed"; do wait "$job" || failed=1; done
[ "$failed" -eq 0 ] || fail "a package build failed"
deb() { local debs=("$scratch/$1"/*.deb); echo "${debs[0]}"; }

# ar_listing, tar_listing <deb>: the ar members, the members of the control
# and the data archive; verbose, with times in UTC
ar_listing() { TZ=UTC LC_ALL=C ar tv "$1"; }
tar_listing() {
  dpkg-deb --ctrl-tarfile "$1" | TZ=UTC tar -tv --full-time
  dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time
}
listing() { ar_listing "$1"; tar_listing "$1"; }
if ! cmp "$(deb first)" "$(deb second)"; then
  diff <(listing "$(deb first)") <(listing "$(deb second)") || true
  fail "two builds of one commit differ"
fi

# expect_stamps <deb> <epoch>: every member of every archive has that time
expect_stamps() {
  local stamps expected
  stamps=$({ ar_listing "$1" | awk '{ print "ar", $4, $5, $6, $7 }'
             tar_listing "$1" | awk '{ print "tar", $4, $5 }'; } | sort -u)
  expected=$(printf 'ar %s\ntar %s\n' "$(TZ=UTC LC_ALL=C date -d "@$2" '+%b %-d %H:%M %Y')" \
                                       "$(TZ=UTC date -d "@$2" '+%F %T')")
  [ "$stamps" = "$expected" ] || { echo "$stamps"; fail "$(basename "$1"): members not stamped $expected"; }
}
expect_stamps "$(deb first)" "$commit_time"
expect_stamps "$(deb fixed)" 1000000000

members=$(dpkg-deb --fsys-tarfile "$(deb first)" | tar -t)
[ "$members" = "$(LC_ALL=C sort <<<"$members")" ] || fail "the data members are not sorted"
owners=$(dpkg-deb --fsys-tarfile "$(deb first)" | tar -tv --numeric-owner | awk '{ print $2 }' | sort -u)
[ "$owners" = "0/0" ] || fail "data members owned by: $owners"
echo "reproducible: $(sha256sum "$(deb first)" | cut -c1-16)… twice, stamped $(TZ=UTC date -d "@$commit_time" '+%F %T')"
