#!/usr/bin/env bash
# One entry point for building, playing and testing Pelmo - Solitär.
#
#   ./build.sh run [pelmo options]   install what is missing, build, start the game
#   ./build.sh test                  install what is missing, build, run every test
#   ./build.sh bench                 build and run the benchmarks
#   ./build.sh sanitize              build and test with ASan + UBSan
#   ./build.sh atlas                 regenerate the card atlas and the sounds
#   ./build.sh format [--fix]        check the house style (or apply it)
#
# Safe to run again: packages already present are not touched, and the build
# folders are reused.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libx11-dev libcairo2-dev fonts-liberation2
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox wmctrl imagemagick faketime time
  desktop-file-utils appstream groff-base man-db dpkg-dev file git lintian
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {  # folder, extra cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

# Runs a command with a display: the current one, or a private Xvfb.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else
    xvfb-run -a -s "-screen 0 1920x1600x24 -noreset" "$@"
  fi
}

jobs=$(nproc)
command=${1:-run}
[ $# -gt 0 ] && shift
case "$command" in
  run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec ./build/src/pelmo "$@"
    ;;
  test)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    with_display ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  sanitize)
    # ASan + UBSan (+ LeakSanitizer) with the defaults that the PELMO_SANITIZE
    # build compiles in: halt on the first finding, exit 66/67, the driver
    # leaks of tests/lsan.supp suppressed. The timeout turns a hang into a
    # failure instead of a stuck run.
    install_missing
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DPELMO_SANITIZE=ON
    with_display ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900
    ;;
  bench)
    install_missing
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release -DPELMO_TESTS=OFF -DPELMO_BENCHMARKS=ON
    with_display ./bench/run.sh build-bench
    ;;
  atlas)
    install_missing
    configure_and_build build-tools -DCMAKE_BUILD_TYPE=Release -DPELMO_TESTS=OFF -DPELMO_TOOLS=ON
    cmake --build build-tools --target assets
    ;;
  format)
    # The house style of .clang-format over every C and C++ source we write;
    # the generated sound data is left as its generator writes it.
    install_missing
    mapfile -t sources < <(git ls-files 'src/*' 'tests/*' 'bench/*' 'tools/*' |
                           grep -E '\.(c|cpp|h)$' | grep -v '^src/CardSoundData\.cpp$')
    if [ "${1:-}" = --fix ]; then
      clang-format -i "${sources[@]}"
    else
      clang-format --dry-run --Werror "${sources[@]}"
    fi
    ;;
  *)
    echo "usage: $0 run|test|sanitize|bench|atlas|format" >&2
    exit 2
    ;;
esac
