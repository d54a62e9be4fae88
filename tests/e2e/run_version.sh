#!/usr/bin/env bash
# --version answers before anything of SDL starts: no video driver needed,
# exactly one line, exit 0, wherever the option stands.
set -u
source "$(dirname "$0")/run-common.sh"

printf '0.0.0-9-g69fa6f5\n' > "$work/expected"
for args in "--version" "--testmode --version" "nonsense --version --testmode"; do
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER=nonexistent timeout 10 "$pelmo" $args > "$work/out" 2> "$work/err"
    expect_code 0 $? "pelmo $args"
    cmp -s "$work/expected" "$work/out" || { od -c "$work/out" >&2; fail "pelmo $args: wrong output"; }
    [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "pelmo $args: wrote to stderr"; }
done
echo ok
