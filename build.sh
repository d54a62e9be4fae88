#!/usr/bin/env bash
# One entry point for building, playing and testing Pelmo - Solitär.
#
#   ./build.sh run [pelmo options]   install what is missing, build, start the game
#   ./build.sh test                  install what is missing, build, run every test
#   ./build.sh bench                 build and run the benchmarks
#   ./build.sh sanitize              build and test with ASan + UBSan
#   ./build.sh atlas                 regenerate the card atlas and the sounds
#   ./build.sh format [--fix]        check the house style (or apply it)
#   ./build.sh windows [test]        cross-build pelmo.exe and its zip (and test them under Wine)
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

# What `windows` needs besides: Debian's MinGW-w64 on POSIX threads and Wine.
WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 wine64 dpkg-dev zip
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# apt-get source needs the source entries of the archives the packages come
# from: the same archives, suites and components, of type deb-src.
add_source_entries() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Adding Debian's source entries"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee /etc/apt/sources.list.d/pelmo-deb-src.sources >/dev/null
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
      "${sudo[@]}" tee /etc/apt/sources.list.d/pelmo-deb-src.list >/dev/null
  fi
  "${sudo[@]}" apt-get update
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
  windows)
    # pelmo.exe and build-windows/pelmo-<version>-windows-x86_64.zip; the
    # libraries it links are built once per build folder from Debian's sources.
    install_missing "${WINDOWS_PACKAGES[@]}"
    add_source_entries
    cmake/windows/dependencies.sh build-windows
    configure_and_build build-windows -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/windows/mingw-w64-x86_64.cmake" \
      -DPELMO_WINDOWS_PREFIX="$PWD/build-windows/deps/prefix"
    (cd build-windows && cpack >/dev/null)
    ls build-windows/pelmo-*-windows-x86_64.zip
    if [ "${1:-}" = test ]; then
      # The window tests read screenshots with the Linux build's winshot and
      # compare the drawing with the Linux game's.
      cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
      cmake --build build --target winshot pelmo
      tests/windows/run.sh build-windows --output-on-failure -j "$jobs"
    fi
    ;;
  *)
    echo "usage: $0 run|test|sanitize|bench|atlas|format|windows [test]" >&2
    exit 2
    ;;
esac
