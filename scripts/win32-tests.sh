#!/usr/bin/env bash
# Runs the built Win32 tests under Wine, in a private virtual display and a fresh Wine prefix
# copied from a template made once. Extra arguments go to ctest (for example -R FILTER).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/xvfb.sh

cleanup() {
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  stop_private_display
}
trap cleanup EXIT
start_private_display || exit 1
source scripts/fresh-prefix.sh
fresh_prefix "$root/build/wine-test" || exit 1
# The wineserver and Wine's background services start before ctest, with their output away from
# ctest's pipes, which they would otherwise hold open.
wineserver -p 120 </dev/null >/dev/null 2>&1
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1
cd build/win && ctest --output-on-failure --timeout 180 "$@"
