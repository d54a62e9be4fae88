#!/usr/bin/env bash
# The self-test writes exactly one LF-terminated line, replacing what the
# file held; with two --log options only the second path is written.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"

printf 'left over from an earlier run\nand a second, longer line\r\n' > "$work/result.txt"
timeout 120 "$pelmo" --testmode --log "$work/result.txt" 2> "$work/err"
expect_code 0 $? "pelmo --testmode --log FILE"
printf 'Pelmo Test mode: passed\n' > "$work/expected"
cmp -s "$work/expected" "$work/result.txt" || { od -c "$work/result.txt" >&2; fail "wrong result file"; }
expect_in "$work/err" "Test mode: passed" "the log"

timeout 120 "$pelmo" --log "$work/first.txt" --testmode --log "$work/second.txt" 2> "$work/err"
expect_code 0 $? "two --log options"
[ ! -e "$work/first.txt" ] || fail "the first --log path was written"
cmp -s "$work/expected" "$work/second.txt" || fail "the second --log path holds the wrong text"
echo ok
