# Shared by the run_*.sh scripts: a private X server per script, so the
# scripts can run in parallel, and small checks that say what went wrong.
pelmo=${1:?usage: $0 path/to/pelmo}

# Re-runs the calling script under its own Xvfb unless it is already inside.
with_own_display() {
    if [ -z "${PELMO_E2E_XVFB:-}" ]; then
        PELMO_E2E_XVFB=1 exec "$(dirname "$0")/own_display.sh" "-screen 0 1920x1600x24 -noreset" bash "$0" "$@"
    fi
}

# SDL's dummy audio driver is there on every machine. Without a sound card
# the default driver's failure path in ALSA made LeakSanitizer's own tracer
# crash now and then under load (exit 66 at the end of a clean run); a
# script that is about audio sets the driver itself.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

expect_code() {  # expected actual what
    [ "$1" -eq "$2" ] || fail "$3: exit code $2, expected $1"
}

expect_in() {  # file text what
    grep -qF -- "$2" "$1" || { cat "$1" >&2; fail "$3: \"$2\" not in the output"; }
}
