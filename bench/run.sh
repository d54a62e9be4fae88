#!/usr/bin/env bash
# Runs every benchmark against one build folder (./build.sh bench calls it as
# ./bench/run.sh build-bench) and prints each one's results and targets:
#
#   1. deal:     deal_bench, the model against the literal reading
#   2. render:   render_bench, one full redraw against clear + copy + present
#   3. live:     the running game, idle and while a drag is held, per
#                renderer: CPU share of one core and redraws per second
#   4. testmode: pelmo --testmode as a whole process: wall time and peak
#                memory
#
# live and testmode run the real executable on a private Xvfb (never on the
# desktop's display: the drag moves the pointer); render needs no display.
#
#   bench/run.sh BUILD_DIR [deal|render|live|testmode ...]   (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: bench/run.sh BUILD_DIR [deal|render|live|testmode ...]}
shift
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(deal render live testmode)
pelmo=$build/src/pelmo
counter=$(realpath "$build/bench/present_counter.so")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

idleSeconds=${PELMO_BENCH_IDLE_SECONDS:-10}
dragSeconds=${PELMO_BENCH_DRAG_SECONDS:-5}

# live and testmode call this script again inside xvfb-run; the heading
# comes from the outer call.
heading() { [ -n "${PELMO_BENCH_XVFB:-}" ] || printf '\n== %s\n\n' "$*"; }

# CPU time of a process so far, in nanoseconds: "all-threads main-thread
# sdl-audio-thread".
cpuNanoseconds() {
    local total=0 main=0 audio=0 run task
    for task in /proc/"$1"/task/*; do
        read -r run _ < "$task/schedstat" 2>/dev/null || continue
        total=$((total + run))
        [ "${task##*/}" = "$1" ] && main=$run
        case $(cat "$task/comm" 2>/dev/null) in SDLAudio*) audio=$((audio + run)) ;; esac
    done
    echo "$total $main $audio"
}

# The presents counted so far by present_counter.so in file $1.
presents() { od -An -t u8 -N 8 "$1" | tr -d ' '; }
rendererNote() {
    local vsync driver
    vsync=$(od -An -t u4 -j 8 -N 4 "$1" | tr -d ' ')
    driver=$(dd if="$1" bs=1 skip=12 count=20 2>/dev/null | tr -d '\0')
    # The program does not trust the flag from SDL's software renderer, which
    # reports vertical sync whether or not its presents wait.
    local waits=no
    [ "$vsync" = 1 ] && [ "$driver" != software ] && waits=yes
    echo "renderer $driver, SDL reports vsync: $([ "$vsync" = 1 ] && echo yes || echo no)," \
        "the program counts on it: $waits"
}

# idleShare NAME PID COUNTERFILE WHAT: CPU share and redraws of the game
# left alone for idleSeconds.
idleShare() {
    local cpu0 p0 t0 cpu1 p1 t1
    cpu0=$(cpuNanoseconds "$2"); p0=$(presents "$3"); t0=$(date +%s%N)
    sleep "$idleSeconds"
    cpu1=$(cpuNanoseconds "$2"); p1=$(presents "$3"); t1=$(date +%s%N)
    awk -v c0="$cpu0" -v c1="$cpu1" -v p=$((p1 - p0)) -v t=$((t1 - t0)) -v d="$1" -v w="$4" 'BEGIN {
        split(c0, a, " "); split(c1, b, " ")
        share = 100 * (b[1] - a[1]) / t
        printf "%s idle, %s: %.2f %% of one core over %.1f s (main thread %.2f %%, audio thread %.2f %%), %d redraws   (target: <= 1 %%) %s\n",
               d, w, share, t / 1e9, 100 * (b[2] - a[2]) / t, 100 * (b[3] - a[3]) / t, p,
               share <= 1 ? "held" : "NOT HELD" }'
}

# live NAME DRIVER VSYNC IDLE: starts pelmo with that render driver (and with
# vertical sync as it asks for it, or without, through present_counter.so) on
# the current display and measures a held drag, and first, with IDLE yes,
# the idle game (which does not depend on vertical sync).
live() {
    local name=$1 driver=$2 vsync=$3 idle=$4 pid wid
    local file=$tmp/presents-$name
    local vsyncHint=()
    [ "$vsync" = off ] && vsyncHint=(PELMO_BENCH_NO_VSYNC=1)
    rm -f "$file"
    env "${vsyncHint[@]}" SDL_RENDER_DRIVER="$driver" SDL_AUDIODRIVER=dummy LD_PRELOAD="$counter" \
        PELMO_PRESENT_COUNTER="$file" "$pelmo" >"$tmp/log-$name" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    if [ -z "$wid" ]; then
        echo "$name: the window did not appear"; kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return
    fi
    sleep 1  # past the first frames and the window's settling
    echo "$name: $(rendererNote "$file")"

    if [ "$idle" = yes ]; then
        idleShare "$name" "$pid" "$file" "dealt, clock stopped"
        # One draw from the stock starts the clock: from then on the status
        # bar's seconds change and the scene is redrawn once a second.
        xdotool mousemove --window "$wid" 380 500 key space
        sleep 0.5
        idleShare "$name" "$pid" "$file" "clock running"
    fi

    # Press the top card of the first column, then keep moving it a few
    # units at a time for the whole measurement, as a hand would.
    local x=64 y=260 moves=() n i cpu0 p0 t0 cpu1 p1 t1
    xdotool mousemove --window "$wid" $x $y sleep 0.2 mousedown 1 \
        mousemove --window "$wid" $((x + 8)) $((y + 8)) sleep 0.3
    n=$((dragSeconds * 50))
    for ((i = 0; i < n; i++)); do
        moves+=(mousemove --window "$wid" $((x + 8 + (i % 40) * 2)) $((y + 8 + (i % 20))) sleep 0.02)
    done
    cpu0=$(cpuNanoseconds "$pid"); p0=$(presents "$file"); t0=$(date +%s%N)
    xdotool "${moves[@]}"
    cpu1=$(cpuNanoseconds "$pid"); p1=$(presents "$file"); t1=$(date +%s%N)
    # Then hold it still: a drag redraws every frame with or without motion.
    local s0 s1 st0 st1
    s0=$(presents "$file"); st0=$(date +%s%N)
    sleep 1
    s1=$(presents "$file"); st1=$(date +%s%N)
    xdotool mouseup 1
    awk -v c0="$cpu0" -v c1="$cpu1" -v p=$((p1 - p0)) -v t=$((t1 - t0)) -v d="$name" -v v="$vsync" \
        -v still=$((s1 - s0)) -v stillTime=$((st1 - st0)) 'BEGIN {
        split(c0, a, " "); split(c1, b, " ")
        share = 100 * (b[1] - a[1]) / t; rate = p / (t / 1e9)
        limit = v == "off" || d ~ /^software/ ? "<= 250/s, the 4 ms sleep" : "<= one per refresh"
        printf "%s held drag: %.0f redraws/s (target: %s), %.1f %% of one core (main thread %.1f %%) over %.1f s, %.2f ms CPU per redraw\n",
               d, rate, limit, share, 100 * (b[2] - a[2]) / t, t / 1e9, p ? (b[1] - a[1]) / p / 1e6 : 0
        printf "%s held still: %.0f redraws/s\n", d, still / (stillTime / 1e9) }'
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

testmode() {
    local driver=$1 status
    local out=$tmp/time-$driver
    if SDL_RENDER_DRIVER=$driver SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$out" \
        "$pelmo" --testmode >"$tmp/testmode-log" 2>&1; then status=passed; else status="FAILED (exit $?)"; fi
    awk -v d="$driver" -v s="$status" -F': ' '
        /Elapsed \(wall clock\)/ { wall = $2 }
        /Maximum resident set size/ { rss = $2 }
        END { printf "pelmo --testmode, %s renderer: %s, wall %s, peak RSS %.1f MiB\n", d, s, wall, rss / 1024 }' "$out"
}

for part in "${parts[@]}"; do
    case "$part" in
    deal)
        heading "Dealing: seeds 1-2000, draw counts 1 and 3, model against the literal reading"
        "$build/bench/deal_bench" --benchmark_counters_tabular=true --benchmark_color=false
        ;;
    render)
        heading "Drawing: one full redraw against the floor (no display: dummy and offscreen video drivers)"
        "$build/bench/render_bench" \
            --benchmark_counters_tabular=true --benchmark_color=false
        ;;
    live)
        heading "The running game: idle twice ${idleSeconds} s, then a held drag for ${dragSeconds} s (private Xvfb)"
        if [ -z "${PELMO_BENCH_XVFB:-}" ]; then
            PELMO_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" "$0" "$build" live
        else
            live software software on yes
            live software-fallback software off no
            live opengl opengl on yes
            live opengl-novsync opengl off no
        fi
        ;;
    testmode)
        heading "pelmo --testmode as a whole process (private Xvfb)"
        if [ -z "${PELMO_BENCH_XVFB:-}" ]; then
            PELMO_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" "$0" "$build" testmode
            start=$(date +%s%N)
            xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" "$pelmo" --testmode >/dev/null 2>&1 || true
            awk -v t=$(( $(date +%s%N) - start )) 'BEGIN {
                printf "xvfb-run -a pelmo --testmode, including the X server: wall %.2f s\n", t / 1e9 }'
        else
            testmode software
            testmode opengl
        fi
        ;;
    *)
        echo "unknown part: $part" >&2
        exit 2
        ;;
    esac
done
