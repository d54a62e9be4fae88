#!/usr/bin/env bash
# A result file that cannot be created fails the run, but the log still says
# what the games gave.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"

timeout 120 "$pelmo" --testmode --log "$work/no/such/folder/result.txt" 2> "$work/err"
expect_code 1 $? "pelmo --testmode --log MISSING/FILE"
expect_in "$work/err" "Test mode: passed" "the log"
[ ! -e "$work/no" ] || fail "a folder was created"
echo ok
