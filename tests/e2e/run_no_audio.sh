#!/usr/bin/env bash
# Without a usable audio driver the game says so once and plays silently;
# the self-test passes all the same.
set -u
source "$(dirname "$0")/run-common.sh"
with_own_display "$@"

SDL_AUDIODRIVER=nonexistent timeout 120 "$pelmo" --testmode 2> "$work/err"
expect_code 0 $? "pelmo --testmode without audio"
expect_in "$work/err" "Audio unavailable: " "the log"
expect_in "$work/err" "Test mode: passed" "the log"
echo ok
