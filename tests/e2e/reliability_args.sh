#!/usr/bin/env bash
# A few dozen random argument lists through the real executable under the
# dummy drivers: mixes of the four options with empty, long, option-like and
# non-UTF-8 arguments. A list can make --testmode or --version the value of
# another option and so start the game interactively; such a run must still
# be going half a second after it has come up, and then end cleanly on
# SIGTERM. Nothing may crash or hang, and each run must do what the option
# table says.
#   reliability_args.sh PELMO [RUNS]
set -u
source "$(dirname "$0")/reliability_common.sh"
runs=${2:-36}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
RANDOM=20261221

long=$(head -c 3000 /dev/zero | tr '\0' 'x')
pool=(--testmode --log --demo-speed --version --testmode --log --demo-speed --version
      "" "-" "--" "--log=x" "--LOG" "--testmode " "--versionx" "3" "result.txt"
      "ok/result.txt" "missing/result.txt" "$long" $'\xff\xfe' $'\xc3' $'\xc3\x28' $'--log\xff')

printf 'Pelmo Test mode: passed\n' > "$work/expected"
mkdir "$work/cwd" "$work/cwd/ok"
versions=0 tests=0 games=0
cd "$work/cwd" || fail "no work folder"
for run in $(seq "$runs"); do
    args=()
    for _ in $(seq $((RANDOM % 7))); do args+=("${pool[RANDOM % ${#pool[@]}]}"); done

    # The option table.
    version= test= log=
    for ((i = 0; i < ${#args[@]}; i++)); do
        case "${args[i]}" in
            --version) version=1; break ;;
            --testmode) test=1 ;;
            --log) ((i + 1 < ${#args[@]})) && { log=${args[i + 1]}; i=$((i + 1)); } ;;
            --demo-speed) ((i + 1 < ${#args[@]})) && i=$((i + 1)) ;;
        esac
    done
    what="run $run: pelmo$(printf ' [%q]' "${args[@]:0:8}" | cut -c1-300)"

    if [ -n "$version" ] || [ -n "$test" ]; then
        timeout -k 10 120 "$pelmo" "${args[@]}" > "$work/out" 2> "$work/err"
        code=$?
        if [ -n "$version" ]; then
            versions=$((versions + 1))
            [ $code -eq 0 ] || fail "$what: exit code $code"
            [ "$(cat "$work/out")" = "0.0.0-9-g69fa6f5" ] || fail "$what: printed $(head -c 200 "$work/out")"
            [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "$what: logged something"; }
        else
            tests=$((tests + 1))
            grep -qx 'INFO: Test mode: passed' "$work/err" || { cat "$work/err" >&2; fail "$what: not passed"; }
            case "$log" in
                "") [ $code -eq 0 ] || fail "$what: exit code $code without a result file" ;;
                ok/result.txt | result.txt | 3 | --*)
                    [ $code -eq 0 ] || fail "$what: exit code $code with a writable result file"
                    cmp -s "$work/expected" "./$log" || fail "$what: result file holds $(head -c 100 "./$log")" ;;
                *) [ $code -eq 0 ] || [ $code -eq 1 ] || fail "$what: exit code $code" ;;
            esac
        fi
    else
        games=$((games + 1))
        start_game "${args[@]}"
        wait_for_start "$what"
        sleep 0.5
        stop_game "$what"
        [ ! -s "$work/out" ] || fail "$what: printed something"
    fi
    # Each run starts from the same folder.
    find . -mindepth 1 -maxdepth 1 ! -name ok -exec rm -rf {} +
    rm -f ok/*
done
echo "ok: $runs runs: $versions --version, $tests self-tests, $games interactive games"
