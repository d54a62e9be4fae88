#!/usr/bin/env bash
# The game and the ordinary signals, on a real X server: SIGTERM and SIGINT
# (which SDL turns into a quit event) and SIGHUP (the terminal or the
# session went away) end it with its normal shutdown and exit code 0; in
# the sanitizer build the leak check at exit would turn anything left
# behind into 66. A SIGHUP that whoever started the game ignores (nohup)
# stays ignored. SIGQUIT keeps its default: it ends the process by the
# signal (exit status 128 + 3).
#   reliability_signals.sh PELMO
set -u
source "$(dirname "$0")/reliability_common.sh"
with_own_display "$@"
export SDL_AUDIODRIVER=dummy
ulimit -c 0  # no core file from SIGQUIT

# Whether signal number $2 is set in the mask $1 (SigIgn, SigCgt) of the
# game's /proc status.
in_mask() {  # mask signal-number
    local mask
    mask=$(awk -v f="$1:" '$1 == f { print $2 }' /proc/"$game"/status)
    (( (16#$mask >> ($2 - 1)) & 1 ))
}

# Started, up to its window (SDL's handlers are in place long before that).
start_shown() {  # what
    start_game
    timeout 60 xdotool search --sync --onlyvisible --pid "$game" > /dev/null ||
        { cat "$work/err" >&2; fail "$1: no window appeared"; }
}

for signal in TERM INT HUP; do
    start_shown "SIG$signal"
    signal_game "SIG$signal" "$signal" 0
done

start_shown "SIGQUIT"
in_mask SigCgt 3 && fail "SIGQUIT is caught"
signal_game "SIGQUIT" QUIT $((128 + 3))

game_signals=--ignore-signal=HUP start_shown "SIGHUP under nohup"
in_mask SigIgn 1 || fail "SIGHUP under nohup: no longer ignored"
kill -HUP "$game"
stop_game "SIGHUP under nohup"
echo ok
