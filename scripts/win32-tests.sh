#!/usr/bin/env bash
# Runs the built Win32 tests under Wine, in a private virtual display and a fresh Wine prefix
# copied from a template made once. Extra arguments go to ctest (for example -R FILTER).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/wine-session.sh
start_wine_session "$root/build/wine-test" || exit 1
cd build/win && ctest --output-on-failure --timeout 180 "$@"
