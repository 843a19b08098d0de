#!/usr/bin/env bash
# Configures and builds one of the two trees: `native` (window-free logic and its unit tests,
# sanitizers on) or `win` (Pelmora.exe, the Win32 tests and the benchmarks, MinGW-w64).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:?usage: build.sh native|win}"
jobs="$(nproc)"
case "$kind" in
  native)
    cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    ;;
  win)
    cmake -S "$root" -B "$root/build/win" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
    ;;
  *) echo "build.sh: unknown tree $kind" >&2; exit 2 ;;
esac
cmake --build "$root/build/$kind" -j "$jobs"
