#!/usr/bin/env bash
# A version text that cannot be written is a failure, as for any command-line
# tool: standard output on a full device gives exit code 1.
set -u
source "$(dirname "$0")/run-common.sh"

[ -w /dev/full ] || { echo "no /dev/full here"; exit 0; }
SDL_VIDEODRIVER=nonexistent timeout 10 "$pelmo" --version > /dev/full 2> "$work/err"
expect_code 1 $? "pelmo --version > /dev/full"
echo ok
