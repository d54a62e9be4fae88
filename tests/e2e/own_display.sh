#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb) and ends the server after
# it, with the command's exit code. The server picks a free display number
# itself (-displayfd), so tests started at the same moment never share one:
# xvfb-run -a looks for a free number and starts the server after, and two
# of them could pick the same one; the second then ran its test on the
# first's server, refused for the wrong cookie or racing its window manager.
#   own_display.sh "XVFB ARGUMENTS" COMMAND...
set -u
arguments=$1
shift
dir=$(mktemp -d)
# shellcheck disable=SC2086  # the server's arguments, word by word
Xvfb -displayfd 3 $arguments 3> "$dir/display" 2> "$dir/log" &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$dir"' EXIT
# The number arrives once the server accepts connections.
for _ in $(seq 600); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.1
done
if ! [ -s "$dir/display" ]; then
    cat "$dir/log" >&2
    echo "FAIL: the X server did not start" >&2
    exit 1
fi
DISPLAY=:$(head -n 1 "$dir/display")
export DISPLAY
unset XAUTHORITY  # a server of its own, without a cookie
"$@"
