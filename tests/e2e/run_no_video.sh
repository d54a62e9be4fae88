#!/usr/bin/env bash
# Without a usable video driver start-up ends at SDL_Init: exit code 1, no
# message, no result file.
set -u
source "$(dirname "$0")/run-common.sh"

SDL_VIDEODRIVER=nonexistent timeout 30 "$pelmo" --testmode --log "$work/result.txt" \
    > "$work/out" 2> "$work/err"
expect_code 1 $? "pelmo without video"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || { cat "$work/out" "$work/err" >&2; fail "printed a message"; }
[ ! -e "$work/result.txt" ] || fail "wrote a result file"
echo ok
