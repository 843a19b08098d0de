#!/usr/bin/env bash
# Runs the display tests (grid, the columns' first pair, paint, scroll, measure, font, repaint, frame, map, the list's End
# at its cap) once more on other displays: a 16-bit screen, and a prefix whose LogPixels is 144
# (Wine then gives every program 144 pixels per inch, unscaled). Both runs go side by side, each in its own private display and
# fresh Wine prefix, one test process each, with a time-out; their output goes to
# build/display-<name>.log and the last lines of any failed run are printed.
#
#   bash scripts/display-variants.sh
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

suite='GridTest.*:ColumnsTest.TheFirstPairShowsBothColumns:PaintTest.*:ScrollTest.*:MeasureTest.*:FontTest.*:RepaintTest.*:FrameTest.*:MapTest.*:ListTest.EndOnACountAtTheCap*'
tests="$root/build/win/bin/pelmora_win32_tests.exe"
[ -f "$tests" ] || { echo "display-variants: no $tests: build the Windows tree first" >&2; exit 1; }

# run_variant NAME SCREEN LOGPIXELS
run_variant() (
  source scripts/wine-session.sh
  start_wine_session "$root/build/wine-display-$1" "$2" || exit 1
  # Both Wine starts go through wine-run, which starts a program once more when Wine ended at
  # once before it ran (as it seldom does).
  if [ "$3" != 96 ]; then
    PELMORA_WINE_TIMEOUT=60 bash scripts/wine-run reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
      /t REG_DWORD /d "$3" /f </dev/null >/dev/null || {
      echo "display-variants: $1: LogPixels $3 could not be set" >&2
      exit 1
    }
  fi
  cd "$root/build/win/bin" || exit 1
  PELMORA_WINE_TIMEOUT=300 bash "$root/scripts/wine-run" "$tests" --gtest_filter="$suite" </dev/null
)

# Both runs copy the one prefix template: make it before they start.
WINEPREFIX="$root/build/wine-template" bash scripts/wine-prefix.sh || exit 1

names=(depth16 dpi144)
run_variant depth16 1280x1024x16 96 >"build/display-depth16.log" 2>&1 &
pids=($!)
run_variant dpi144 1280x1024x24 144 >"build/display-dpi144.log" 2>&1 &
pids+=($!)

status=0
for i in 0 1; do
  log="build/display-${names[$i]}.log"
  if wait "${pids[$i]}" && grep -q '^\[  PASSED  \]' "$log" && ! grep -q '^\[  FAILED  \]' "$log"; then
    echo "display-variants: ${names[$i]}: $(grep '^\[==========\].*ran' "$log" | tail -n1)"
  else
    status=1
    echo "display-variants: ${names[$i]}: FAILED ($log)"
    grep -E -A 6 '^\S+:[0-9]+: Failure' "$log" | head -n 60
    grep -E '^\[  FAILED  \]' "$log" | sort -u
  fi
done
exit "$status"
