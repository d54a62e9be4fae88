#!/usr/bin/env bash
# Runs every benchmark against one build folder (./build.sh bench calls it as
# ./bench/run.sh build-bench) and prints each one's results and targets:
#
#   1. deal:     deal_bench, the model against the literal reading
#   2. render:   render_bench, one full redraw against clear + copy + present
#   3. live:     threads, resident memory and first frame of fresh starts;
#                the running game per renderer path: idle with the clock
#                stopped and running, a held drag moving and still (CPU
#                share of one core per thread, wake-ups and redraws per
#                second), start-up to the first present, peak memory, and
#                the first sound after a silent pause; what a running
#                clock and a card dragged in circles cost; the game while
#                and after its cards glide; idle on the machine's own audio
#                driver; and resident memory over a storm of 200 window sizes
#   4. testmode: pelmo --testmode as a whole process: wall time and peak
#                memory
#   5. analyse:  analyse_bench, the complete analysis on 1000 random deals
#                per draw count and 2000 mid-game positions, the careless
#                player's answers, the way back and games played by hints,
#                on one core
#
# live and testmode run the real executable on a private Xvfb (never on the
# desktop's display: the drag moves the pointer); render needs no display.
#
#   bench/run.sh BUILD_DIR [deal|render|live|testmode|analyse ...]   (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: bench/run.sh BUILD_DIR [deal|render|live|testmode|analyse ...]}
shift
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(deal render live testmode analyse)
pelmo=$build/src/pelmo
counter=$(realpath "$build/bench/present_counter.so")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

idleSeconds=${PELMO_BENCH_IDLE_SECONDS:-10}
dragSeconds=${PELMO_BENCH_DRAG_SECONDS:-5}
stillSeconds=${PELMO_BENCH_STILL_SECONDS:-2}
settleSeconds=${PELMO_BENCH_SETTLE_SECONDS:-6}
# SDL's dummy audio driver is there on every machine; a machine with a
# sound server can time the first sound through it instead (set but empty:
# the driver SDL picks itself).
audioDriver=${PELMO_BENCH_AUDIODRIVER-dummy}

# live and testmode call this script again inside xvfb-run; the heading
# comes from the outer call.
heading() { [ -n "${PELMO_BENCH_XVFB:-}" ] || printf '\n== %s\n\n' "$*"; }

# One line per thread of process $1: "tid cpu-ns context-switches name".
# Context switches, voluntary and forced, count the thread's wake-ups.
sampleTasks() {
    local task run switches
    for task in /proc/"$1"/task/*; do
        read -r run _ < "$task/schedstat" 2>/dev/null || continue
        switches=$(awk '/ctxt_switches/ { s += $2 } END { print s + 0 }' "$task/status" 2>/dev/null)
        echo "${task##*/} $run ${switches:-0} $(cat "$task/comm" 2>/dev/null)"
    done
}

# Field at byte offset $2 of the counter file $1 as an unsigned of $3 bytes.
field() { od -An -t "u$3" -j "$2" -N "$3" "$1" | tr -d ' '; }
presents() { field "$1" 0 8; }
rendererNote() {
    local vsync driver
    vsync=$(field "$1" 8 4)
    driver=$(dd if="$1" bs=1 skip=12 count=20 2>/dev/null | tr -d '\0')
    # The program does not trust the flag from SDL's software renderer, which
    # reports vertical sync whether or not its presents wait.
    local waits=no
    [ "$vsync" = 1 ] && [ "$driver" != software ] && waits=yes
    echo "renderer $driver, SDL reports vsync: $([ "$vsync" = 1 ] && echo yes || echo no)," \
        "the program counts on it: $waits"
}

# share NAME WHAT PID SAMPLE0 SAMPLE1 NANOSECONDS REDRAWS TARGETS...: CPU
# share of one core and wake-ups per second of the whole process and of
# each kind of thread (threads named alike, like Mesa's llvmpipe-0 ... 14,
# are summed) between two samples, with the targets "cpu=PERCENT",
# "wakeups=PER-SECOND" and "redraws=PER-SECOND" checked for the process.
share() {
    local name=$1 what=$2 pid=$3 a=$4 b=$5 ns=$6 redraws=$7
    shift 7
    awk -v name="$name" -v what="$what" -v pid="$pid" -v ns="$ns" -v redraws="$redraws" \
        -v targets="$*" '
        FNR == NR { run[$1] = $2; sw[$1] = $3; next }
        {
            tid = $1; label = $4
            for (i = 5; i <= NF; i++) label = label " " $i
            if (tid == pid) label = "main"
            else if (label ~ /[0-9]+$/) { sub(/[-:]?[0-9]+$/, "-*", label) }
            dcpu = $2 - (tid in run ? run[tid] : 0); dsw = $3 - (tid in sw ? sw[tid] : 0)
            cpu[label] += dcpu; wake[label] += dsw; count[label]++
            total += dcpu; wakes += dsw
            if (!(label in order)) { order[label] = ++labels; byOrder[labels] = label }
        }
        END {
            s = ns / 1e9; pct = 100 * total / ns; rate = wakes / s
            verdict = ""; held = 1
            n = split(targets, t, " ")
            for (i = 1; i <= n; i++) {
                split(t[i], kv, "=")
                if (kv[1] == "cpu") { verdict = verdict sprintf(" <= %s %%", kv[2]); if (pct > kv[2] + 0) held = 0 }
                if (kv[1] == "wakeups") { verdict = verdict sprintf(" <= %s wake-ups/s", kv[2]); if (rate > kv[2] + 0) held = 0 }
                if (kv[1] == "redraws") { verdict = verdict sprintf(" %s redraws/s", kv[2]); if (redraws / s > kv[2] + 0) held = 0 }
            }
            if (verdict != "") verdict = sprintf("   (target:%s) %s", verdict, held ? "held" : "NOT HELD")
            printf "%s %s: %.2f %% of one core, %.1f wake-ups/s, %d redraws over %.1f s%s\n",
                   name, what, pct, rate, redraws, s, verdict
            line = ""
            for (i = 1; i <= labels; i++) {
                l = byOrder[i]
                line = line sprintf("%s%s%s %.2f %% %.1f/s", i > 1 ? ", " : "", l,
                                    count[l] > 1 ? " (" count[l] ")" : "", 100 * cpu[l] / ns, wake[l] / s)
            }
            printf "    threads: %s\n", line
        }' "$a" "$b"
}

# measure NAME WHAT PID COUNTERFILE SECONDS TARGETS...: the process left as
# it is for SECONDS.
measure() {
    local name=$1 what=$2 pid=$3 file=$4 seconds=$5 p0 p1 t0 t1
    shift 5
    sampleTasks "$pid" > "$tmp/tasks0"; p0=$(presents "$file"); t0=$(date +%s%N)
    sleep "$seconds"
    sampleTasks "$pid" > "$tmp/tasks1"; p1=$(presents "$file"); t1=$(date +%s%N)
    share "$name" "$what" "$pid" "$tmp/tasks0" "$tmp/tasks1" $((t1 - t0)) $((p1 - p0)) "$@"
}

# startGame NAME DRIVER COUNTERFILE: starts pelmo with that render driver
# (empty: none named) and the present counter in COUNTERFILE, its log in
# $tmp/log-NAME; sets pid and wid once its window shows, or says that it
# did not and fails.
startGame() {
    local name=$1 driver=$2 file=$3
    local driverVariable=()
    [ -n "$driver" ] && driverVariable=(SDL_RENDER_DRIVER="$driver")
    rm -f "$file"
    # An empty $audioDriver leaves SDL_AUDIODRIVER unset: SDL's own choice.
    local audioVariable=(SDL_AUDIODRIVER="$audioDriver")
    [ -z "$audioDriver" ] && audioVariable=(-u SDL_AUDIODRIVER)
    env "${audioVariable[@]}" "${driverVariable[@]}" LD_PRELOAD="$counter" \
        PELMO_PRESENT_COUNTER="$file" "$pelmo" >"$tmp/log-$name" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    if [ -z "$wid" ]; then
        echo "$name: the window did not appear"; kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 1
    fi
}

# live NAME DRIVER: starts pelmo with that render driver (empty: none named,
# SDL's and the program's own choice) on the current display and measures
# it idle with the clock stopped, during a held drag, moving and held still
# (the clock still stopped), then the first sound after all that silence,
# and idle with the clock running; besides its start-up and peak memory.
live() {
    local name=$1 driver=$2 pid wid launched
    local file=$tmp/presents-$name
    launched=$(date +%s%N)
    startGame "$name" "$driver" "$file" || return 0
    # Past the first frames, the window's settling and the sound device's
    # first stretch of silence: the idle figures are those of the game left
    # alone.
    sleep "$settleSeconds"
    echo "$name: $(rendererNote "$file")"
    sed 's/^/    log: /' "$tmp/log-$name"
    awk -v t=$(($(field "$file" 32 8) - launched)) 'BEGIN {
        printf "    start-up to the first present: %.0f ms\n", t / 1e6 }'

    measure "$name" "idle, clock stopped" "$pid" "$file" "$idleSeconds" cpu=0.1 wakeups=2
    # Press the top card of the first column, then keep moving it a few
    # units at a time for the whole measurement, as a hand would.
    local x=64 y=260 moves=() n i p0 p1 t0 t1
    xdotool mousemove --window "$wid" $x $y sleep 0.2 mousedown 1 \
        mousemove --window "$wid" $((x + 8)) $((y + 8)) sleep 0.3
    n=$((dragSeconds * 50))
    for ((i = 0; i < n; i++)); do
        moves+=(mousemove --window "$wid" $((x + 8 + (i % 40) * 2)) $((y + 8 + (i % 20))) sleep 0.02)
    done
    sampleTasks "$pid" > "$tmp/tasks0"; p0=$(presents "$file"); t0=$(date +%s%N)
    xdotool "${moves[@]}"
    sampleTasks "$pid" > "$tmp/tasks1"; p1=$(presents "$file"); t1=$(date +%s%N)
    share "$name" "held drag, moving" "$pid" "$tmp/tasks0" "$tmp/tasks1" $((t1 - t0)) $((p1 - p0))
    awk -v p=$((p1 - p0)) -v t=$((t1 - t0)) -v d="$name" -f /dev/stdin "$tmp/tasks0" "$tmp/tasks1" <<'AWK'
        FNR == NR { before += $2; next }
        { after += $2 }
        END { printf "    %.0f redraws/s (target: at most one per refresh), %.2f ms CPU per redraw\n",
                     p / (t / 1e9), p ? (after - before) / p / 1e6 : 0 }
AWK
    # Then hold it still: with the clock stopped nothing else changes, so
    # nothing needs drawing.
    sleep 0.2
    measure "$name" "held drag, still" "$pid" "$file" "$stillSeconds" redraws=0
    # Dropped where it was picked up: no move, no sound, the clock stays.
    xdotool mouseup 1
    sleep 0.2
    # One draw from the stock starts the clock: from then on the status
    # bar's seconds change and the scene is redrawn once a second. Its sound
    # is the first after the silence so far.
    xdotool mousemove --window "$wid" 380 500 key space
    sleep "$settleSeconds"
    local key started
    key=$(field "$file" 48 8); started=$(field "$file" 56 8)
    if [ "$started" != 0 ]; then
        awk -v t=$((started - key)) -v s=$((key - launched)) -v n="$name" -v a="$audioDriver" 'BEGIN {
            printf "%s first sound, %.0f s after start-up in silence: %.1f ms from the key press until SDL'"'"'s audio thread took it (%s audio driver)\n",
                   n, s / 1e9, t / 1e6, a }'
    else
        echo "$name first sound after the silence: not started within 2 s"
    fi
    measure "$name" "idle, clock running" "$pid" "$file" "$idleSeconds" cpu=0.5

    awk -v n="$name" '/^VmHWM/ { printf "%s peak memory: %.1f MiB\n", n, $2 / 1024 }' "/proc/$pid/status"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# startFigures NAME DRIVER: three fresh starts of pelmo with that render
# driver (empty: none named); 2 s after each launch its threads and resident
# memory, and the time from the launch to its first present. Prints each
# figure's median and the three runs, against the targets for a machine
# without a GPU with no renderer named: at most 4 threads, 60 MiB, 120 ms.
startFigures() {
    local name=$1 driver=$2 run pid launched
    local file=$tmp/start-$name
    local driverVariable=()
    [ -n "$driver" ] && driverVariable=(SDL_RENDER_DRIVER="$driver")
    : > "$tmp/start-figures"
    for run in 1 2 3; do
        rm -f "$file"
        launched=$(date +%s%N)
        env "${driverVariable[@]}" SDL_AUDIODRIVER=dummy LD_PRELOAD="$counter" \
            PELMO_PRESENT_COUNTER="$file" "$pelmo" >/dev/null 2>&1 &
        pid=$!
        sleep 2
        echo "$(ls /proc/"$pid"/task | wc -l)" \
            "$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)" \
            "$(($(field "$file" 32 8) - launched))" >> "$tmp/start-figures"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    awk -v n="$name" -v named="$driver" '
        { threads[NR] = $1; rss[NR] = $2 / 1024; first[NR] = $3 / 1e6 }
        function median(a,   x, y, z) { x = a[1]; y = a[2]; z = a[3]
            return x < y ? (y < z ? y : (x < z ? z : x)) : (x < z ? x : (y < z ? z : y)) }
        function runs(a, f,   i, s) { for (i = 1; i <= 3; i++) s = s (i > 1 ? ", " : "") sprintf(f, a[i]); return s }
        END {
            mt = median(threads); mr = median(rss); mf = median(first)
            verdict = ""
            if (named == "") verdict = sprintf("   (target: <= 4 threads, <= 60 MiB, <= 120 ms) %s",
                mt <= 4 && mr <= 60 && mf <= 120 ? "held" : "NOT HELD")
            printf "%s start, median of 3: %d threads and %.1f MiB resident 2 s after the launch, first frame %.0f ms after it%s\n",
                   n, mt, mr, mf, verdict
            printf "    runs: threads %s; resident %s MiB; first frame %s ms\n",
                   runs(threads, "%d"), runs(rss, "%.1f"), runs(first, "%.0f")
        }' "$tmp/start-figures"
}

# drawingCost NAME DRIVER CLOCK-TARGET DRAG-TARGET: what drawing costs while
# something changes on the screen. The clock started by a draw from the
# stock, measured running for the idle time; then a card dragged in circles
# at about 100 pointer events a second for the drag time (the clock still
# running). Targets are CPU shares of one core.
drawingCost() {
    local name=$1 driver=$2 clockTarget=$3 dragTarget=$4 pid wid
    local file=$tmp/drawing-$name
    startGame "drawing-$name" "$driver" "$file" || return 0
    sleep 1
    # The draw's sound opens the audio device, which closes again after its
    # quiet time: measured past that, the clock is all that changes.
    xdotool mousemove --window "$wid" 380 500 key space
    sleep "$settleSeconds"
    measure "$name" "clock running" "$pid" "$file" "$idleSeconds" cpu="$clockTarget"
    # The top card of the first column, then circles of 50 units' radius, 50
    # pointer events to a circle, 10 ms apart.
    local x=64 y=260 moves=() n i p0 p1 t0 t1
    xdotool mousemove --window "$wid" $x $y sleep 0.2 mousedown 1 \
        mousemove --window "$wid" $((x + 4)) $((y + 4)) sleep 0.3
    n=$((dragSeconds * 100))
    mapfile -t moves < <(awk -v n="$n" -v w="$wid" -v x=$((x + 50)) -v y="$y" 'BEGIN {
        for (i = 0; i < n; i++) {
            a = 3.14159265 * (1 + 2 * i / 50)
            printf "mousemove\n--window\n%s\n%d\n%d\nsleep\n0.01\n", w, x + 50 * cos(a), y + 50 * sin(a)
        } }')
    sampleTasks "$pid" > "$tmp/tasks0"; p0=$(presents "$file"); t0=$(date +%s%N)
    xdotool "${moves[@]}"
    sampleTasks "$pid" > "$tmp/tasks1"; p1=$(presents "$file"); t1=$(date +%s%N)
    share "$name" "card dragged in circles" "$pid" "$tmp/tasks0" "$tmp/tasks1" $((t1 - t0)) \
        $((p1 - p0)) cpu="$dragTarget"
    awk -v n="$n" -v p=$((p1 - p0)) -v t=$((t1 - t0)) 'BEGIN {
        printf "    %.0f pointer events/s, %.0f redraws/s\n", n / (t / 1e9), p / (t / 1e9) }'
    xdotool mousemove --window "$wid" $x $y mouseup 1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# machineAudio: the game idle on the audio driver SDL picks itself (no
# SDL_AUDIODRIVER), as a player starts it: on a machine without a sound card
# the device does not open, or closes after its quiet time. Its threads and
# wake-ups with the clock stopped, past the quiet time, and again with the
# clock running after a draw asked for a sound.
machineAudio() {
    local pid wid audioDriver=""
    local file=$tmp/presents-machine-audio
    startGame machine-audio "" "$file" || return 0
    sleep "$settleSeconds"
    sed 's/^/    log: /' "$tmp/log-machine-audio"
    echo "    threads: $(ls /proc/"$pid"/task | wc -l)"
    measure "machine's audio driver" "idle, clock stopped" "$pid" "$file" "$idleSeconds" \
        cpu=0.1 wakeups=2
    xdotool mousemove --window "$wid" 380 500 key space
    sleep "$settleSeconds"
    echo "    threads: $(ls /proc/"$pid"/task | wc -l)"
    measure "machine's audio driver" "idle, clock running" "$pid" "$file" "$idleSeconds" \
        cpu=0.5 wakeups=2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# glideCost NAME DRIVER: the game while and after its cards glide. H shows
# a hint and H again plays it; once the card has landed, idle with the
# clock running from that move. Then F plays the game to its win: the
# finisher and the win animation together, until nothing has been drawn
# for 3 s, and idle after that, the clock standing still at the win.
glideCost() {
    local name=$1 driver=$2 pid wid p0 p1 t0 t1 quiet last now
    local file=$tmp/glide-$name
    startGame "glide-$name" "$driver" "$file" || return 0
    sleep 1
    xdotool windowfocus --sync "$wid" key h sleep 2 key h
    sleep "$settleSeconds"
    measure "$name" "idle after H, H's glide, clock running" "$pid" "$file" "$idleSeconds" \
        cpu=0.15 wakeups=2
    sampleTasks "$pid" > "$tmp/tasks0"; p0=$(presents "$file"); t0=$(date +%s%N)
    xdotool key f
    quiet=0 last=$p0
    while [ $quiet -lt 6 ] && [ $(($(date +%s%N) - t0)) -lt 120000000000 ]; do
        sleep 0.5
        now=$(presents "$file")
        if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0 last=$now; fi
    done
    sampleTasks "$pid" > "$tmp/tasks1"; p1=$(presents "$file"); t1=$(date +%s%N)
    share "$name" "F: the finisher's glides and the win animation" "$pid" "$tmp/tasks0" \
        "$tmp/tasks1" $((t1 - t0)) $((p1 - p0))
    sleep "$settleSeconds"
    measure "$name" "idle after the last glide and the win" "$pid" "$file" "$idleSeconds" \
        cpu=0.005 wakeups=2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# resizeStorm DRIVER: the game's resident memory at its first size, and
# again there after 200 window sizes, each distinct, one after another
# (xdotool windowsize; the game refits each to the board's aspect and
# redraws). Every new output size asks for render targets of another size,
# so a renderer that keeps something per target size grows with the storm;
# back at the first size, what the window itself needs is as before.
resizeStorm() {
    local driver=$1 pid wid i w h before after first
    SDL_RENDER_DRIVER="$driver" SDL_AUDIODRIVER=dummy "$pelmo" >"$tmp/storm-$driver" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    if [ -z "$wid" ]; then
        echo "$driver resize storm: the window did not appear"; kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return
    fi
    sleep 1
    first=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }')
    before=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
    # 73 is prime to 200, so i * 73 mod 200 walks every step once, large
    # and small sizes mixed.
    for ((i = 0; i < 200; i++)); do
        w=$((420 + 7 * (i * 73 % 200)))
        h=$((360 + 6 * (i * 73 % 200)))
        xdotool windowsize "$wid" "$w" "$h"
        sleep 0.03
    done
    xdotool windowsize "$wid" "${first%x*}" "${first#*x}"
    sleep 2
    after=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
    awk -v d="$driver" -v f="$first" -v b="$before" -v a="$after" 'BEGIN {
        growth = (a - b) / 1024
        printf "%s resize storm, 200 window sizes and back to %s: resident %.1f MiB before, %.1f MiB after, growth %.1f MiB   (target: < 30 MiB) %s\n",
               d, f, b / 1024, a / 1024, growth, growth < 30 ? "held" : "NOT HELD" }'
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
        heading "The running game: idle twice ${idleSeconds} s, a held drag for ${dragSeconds} s, then ${stillSeconds} s held still (private Xvfb)"
        if [ -z "${PELMO_BENCH_XVFB:-}" ]; then
            PELMO_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" "$0" "$build" live
        else
            # No renderer named: on this GPU-less X server the game's own
            # choice is the software renderer, without loading OpenGL.
            startFigures default ""
            startFigures opengl opengl
            live gl-fallback ""
            live software software
            live opengl opengl
            drawingCost default "" 0.15 8
            drawingCost opengl opengl 0.5 25
            glideCost default ""
            machineAudio
            for driver in opengl opengles2 software; do resizeStorm "$driver"; done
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
    analyse)
        heading "Analysis: random deals, mid-game positions, the careless player, the way back, games played by hints; one core"
        # analyse_bench runs on one thread: one core, as the targets are stated.
        "$build/bench/analyse_bench" --benchmark_counters_tabular=true --benchmark_color=false
        ;;
    *)
        echo "unknown part: $part" >&2
        exit 2
        ;;
    esac
done
