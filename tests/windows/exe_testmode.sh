#!/usr/bin/env bash
# pelmo.exe --testmode --log FILE under Wine: the two fixed deals replayed
# to a win, the result line replacing what the file held, exit code 0; a
# result file that cannot be written gives exit code 1.
source "$(dirname "$0")/common.sh"

printf 'left over from an earlier run\nand a second, longer line\r\n' > "$work/result.txt"
timeout 120 "$wine" "$pelmo" --testmode --log "$work/result.txt" 2> "$work/err"
expect_code 0 $? "pelmo.exe --testmode --log FILE"
printf 'Pelmo Test mode: passed\n' > "$work/expected"
cmp -s "$work/expected" "$work/result.txt" || { od -c "$work/result.txt" >&2; fail "wrong result file"; }
grep -qF "Test mode: passed" "$work/err" || { cat "$work/err" >&2; fail "no \"Test mode: passed\" in the log"; }

timeout 120 "$wine" "$pelmo" --testmode --log "$work/missing/result.txt" 2> "$work/err"
expect_code 1 $? "pelmo.exe --testmode --log MISSING-FOLDER/FILE"
echo ok
