#!/usr/bin/env bash
# Runs every test: the native unit tests under AddressSanitizer and UBSan, then the Win32 tests
# under Wine in a private virtual display and a fresh Wine prefix of their own.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh || exit 1
bash scripts/build.sh native || exit 1
bash scripts/build.sh win || exit 1

status=0
echo "== native unit tests"
(cd build/native && ctest --output-on-failure --timeout 120 -j "$(nproc)") || status=1

echo "== Win32 tests under Wine"
source scripts/xvfb.sh
# The template prefix is made once; every run works on a fresh copy of it.
WINEPREFIX="$root/build/wine-template" bash scripts/wine-prefix.sh || exit 1
export WINEPREFIX="$root/build/wine-test"
rm -rf "$WINEPREFIX"
cp -a "$root/build/wine-template" "$WINEPREFIX"
source scripts/wine-env.sh
start_private_display || exit 1
cleanup() {
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  stop_private_display
}
trap cleanup EXIT
# Start the wineserver and Wine's background services before ctest, with their output away from
# ctest's pipes, which they would otherwise hold open.
wineserver -p 120 </dev/null >/dev/null 2>&1
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1
(cd build/win && ctest --output-on-failure --timeout 180) || status=1

if [ "$status" -eq 0 ]; then echo "test.sh: all tests passed"; else echo "test.sh: some tests FAILED"; fi
exit "$status"
