#!/usr/bin/env bash
# pelmo.exe --version under Wine: the version line alone, ended by a line
# feed as on Linux, exit code 0, no window and nothing on the error stream.
source "$(dirname "$0")/common.sh"

printf '0.0.0-9-g69fa6f5\n' > "$work/expected"
for args in "--version" "--testmode --version" "nonsense --version --testmode"; do
  # shellcheck disable=SC2086
  SDL_VIDEODRIVER=nonexistent timeout 60 "$wine" "$pelmo" $args > "$work/out" 2> "$work/err"
  expect_code 0 $? "pelmo.exe $args"
  cmp -s "$work/expected" "$work/out" || { od -c "$work/out" >&2; fail "pelmo.exe $args: wrong output"; }
  [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "pelmo.exe $args: wrote to stderr"; }
done
echo ok
