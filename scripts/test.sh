#!/usr/bin/env bash
# Runs every test: the check that no modules include each other in a circle, the native unit
# tests under AddressSanitizer and UBSan, then the Win32 tests under Wine in a private virtual
# display and a fresh Wine prefix of their own (the display tests also on a 16-bit screen and at
# 144 pixels per inch), with the static analysers (clang-tidy, cppcheck) beside them, then the
# release archive is made and checked.
# It ends with a summary: one line for each step, and last the outcome of them all.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh || exit 1
bash scripts/build.sh native || exit 1
bash scripts/build.sh win || exit 1

status=0
summary=()
# step NAME STATUS: records a step's outcome for the summary.
step() {
  if [ "$2" -eq 0 ]; then summary+=("$1: passed"); else summary+=("$1: FAILED"); status=1; fi
}

echo "== include circles between modules"
/usr/bin/python3 scripts/include-cycles.py
step "include circles" $?

echo "== native unit tests"
(cd build/native && ctest --output-on-failure --timeout 120 -j "$(nproc)")
step "native unit tests" $?

echo "== Win32 tests under Wine"
# The display tests run a second and a third time beside them, on a 16-bit screen and at 144
# pixels per inch, each in a display and prefix of its own; all three copy one prefix template.
WINEPREFIX="$root/build/wine-template" bash scripts/wine-prefix.sh || exit 1
bash scripts/display-variants.sh >build/display-variants.out 2>&1 &
variants=$!
# The analysers go beside them too, on the cores the Wine runs leave idle (niced, so that the
# Wine runs come first).
analysers=(clang-tidy cppcheck)
analyser_pids=()
if bash scripts/analyse.sh configure; then
  for name in "${analysers[@]}"; do
    nice -n 10 bash scripts/analyse.sh "$name" >"build/analyse-$name.out" 2>&1 &
    analyser_pids+=($!)
  done
fi
bash scripts/win32-tests.sh
step "Win32 tests under Wine" $?

echo "== display tests on a 16-bit screen and at 144 pixels per inch"
wait "$variants"
step "display tests on a 16-bit screen and at 144 ppi" $?
cat build/display-variants.out

for i in "${!analysers[@]}"; do
  name="${analysers[$i]}"
  echo "== static analysis: $name"
  if [ "${#analyser_pids[@]}" -gt 0 ]; then
    wait "${analyser_pids[$i]}"
    step "$name" $?
    cat "build/analyse-$name.out"
  else
    step "$name" 1
  fi
done

echo "== release archive"
{ bash scripts/package.sh && bash scripts/package-check.sh; }
step "release archive" $?

echo "== summary"
printf '%s\n' "${summary[@]}"
if [ "$status" -eq 0 ]; then echo "test.sh: all tests passed"; else echo "test.sh: some tests FAILED"; fi
exit "$status"
