#!/usr/bin/env bash
# The self-test's result file when it cannot be written, and the options
# that take a value standing last. Under the dummy video driver: nothing
# here needs a screen.
#   reliability_log.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Unwritable result files, as root too: a folder, a path through a regular
# file, an empty path, and a device that takes no bytes (the failure shows
# only when the file is closed). Each run still logs what the games gave,
# then exits 1.
touch "$work/plain"
targets=("$work" "$work/plain/result.txt" "")
[ -w /dev/full ] && targets+=(/dev/full)
for target in "${targets[@]}"; do
    timeout 120 "$pelmo" --testmode --log "$target" > "$work/out" 2> "$work/err"
    code=$?
    [ $code -eq 1 ] || { cat "$work/err" >&2; fail "--log $target: exit code $code, expected 1"; }
    grep -qx 'INFO: Test mode: passed' "$work/err" ||
        { cat "$work/err" >&2; fail "--log $target: \"Test mode: passed\" not logged"; }
done
[ ! -s "$work/plain" ] || fail "the plain file was written"

# --log and --demo-speed as the very last argument are ignored: the
# self-test passes and writes nothing, the interactive game starts.
mkdir "$work/cwd"
cd "$work/cwd" || fail "no work folder"
for last in --log --demo-speed; do
    timeout 120 "$pelmo" --testmode "$last" > "$work/out" 2> "$work/err"
    code=$?
    [ $code -eq 0 ] || { cat "$work/err" >&2; fail "--testmode $last: exit code $code"; }
    grep -qx 'INFO: Test mode: passed' "$work/err" || { cat "$work/err" >&2; fail "--testmode $last: not passed"; }
    [ -z "$(ls -A .)" ] || fail "--testmode $last created $(ls -A .)"

    start_game --demo-speed 3 "$last"
    wait_for_start "$last last"
    sleep 0.5
    stop_game "$last last"
    if grep -q 'Test mode' "$work/err"; then cat "$work/err" >&2; fail "$last last: the self-test ran"; fi
    [ -z "$(ls -A .)" ] || fail "$last last created $(ls -A .)"
done
echo ok
