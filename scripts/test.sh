#!/usr/bin/env bash
# Runs every test: the check that no modules include each other in a circle, the native unit
# tests under AddressSanitizer and UBSan, then the Win32 tests under Wine in a private virtual
# display and a fresh Wine prefix of their own (the display tests also on a 16-bit screen and at
# 144 pixels per inch), then the release archive is made and checked.
# The last line is a summary of them all.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh || exit 1
bash scripts/build.sh native || exit 1
bash scripts/build.sh win || exit 1

status=0
echo "== include circles between modules"
/usr/bin/python3 scripts/include-cycles.py || status=1

echo "== native unit tests"
(cd build/native && ctest --output-on-failure --timeout 120 -j "$(nproc)") || status=1

echo "== Win32 tests under Wine"
# The display tests run a second and a third time beside them, on a 16-bit screen and at 144
# pixels per inch, each in a display and prefix of its own; all three copy one prefix template.
WINEPREFIX="$root/build/wine-template" bash scripts/wine-prefix.sh || exit 1
bash scripts/display-variants.sh >build/display-variants.out 2>&1 &
variants=$!
bash scripts/win32-tests.sh || status=1

echo "== display tests on a 16-bit screen and at 144 pixels per inch"
wait "$variants" || status=1
cat build/display-variants.out

echo "== release archive"
{ bash scripts/package.sh && bash scripts/package-check.sh; } || status=1

if [ "$status" -eq 0 ]; then echo "test.sh: all tests passed"; else echo "test.sh: some tests FAILED"; fi
exit "$status"
