#!/usr/bin/env bash
# Runs the static analysers over the program's own code (app/, content/, settings/, view/,
# navigate/, select/): clang-tidy with the checks of .clang-tidy, and cppcheck. Both take the
# sources and their flags from the compile database of a clang configuration of the Win32 side, build/analyse,
# which is configured and never built (cmake/clang-mingw-w64-x86_64.cmake), so every source the
# CMake files name is analysed. Any finding fails the run.
#
#   bash scripts/analyse.sh [configure|clang-tidy|cppcheck]...   (no argument: all three)
#
# The test command configures first, then runs the two analysers side by side; each analyser's
# full report is in build/analyse/<analyser>.log.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
out="$root/build/analyse"
folders='app|content|settings|view|navigate|select'

configure() {
  mkdir -p "$out"
  cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/clang-mingw-w64-x86_64.cmake" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$out/configure.log" 2>&1 \
    || { cat "$out/configure.log"; echo "analyse: configuring build/analyse FAILED"; return 1; }
}

# The product sources of the compile database, one a line.
sources() {
  /usr/bin/python3 - "$out/compile_commands.json" "$root" "$folders" <<'EOF'
import json, os, re, sys
database, root, folders = sys.argv[1:]
inside = re.compile(r'(%s)/' % folders)
for entry in json.load(open(database)):
    path = os.path.relpath(os.path.join(entry['directory'], entry['file']), root)
    if inside.match(path):
        print(path)
EOF
}

# report NAME STATUS LOG START: one line of outcome, then the findings of a failed run.
report() {
  if [ "$2" -eq 0 ]; then
    echo "analyse: $1: no findings ($(sources | wc -l) sources, $((SECONDS - $4)) s)"
  else
    echo "analyse: $1: FAILED after $((SECONDS - $4)) s ($3)"
    grep -E '(error|warning|style|performance|portability): ' "$3" | sort -u | head -n 40
  fi
  return "$2"
}

clang_tidy() {
  local log="$out/clang-tidy.log" start=$SECONDS
  [ -f "$out/compile_commands.json" ] || { echo "analyse: no compile database: run configure first"; return 1; }
  # One clang-tidy a source, all cores busy; -quiet leaves only the findings.
  sources | xargs -P "$(nproc)" -n 1 clang-tidy-16 -quiet -p "$out" >"$log" 2>&1
  report clang-tidy $? "$log" "$start"
}

cppcheck_run() {
  local log="$out/cppcheck.log" filters=() f start=$SECONDS
  [ -f "$out/compile_commands.json" ] || { echo "analyse: no compile database: run configure first"; return 1; }
  for f in ${folders//|/ }; do filters+=("--file-filter=$root/$f/*"); done
  # The macros the MinGW-w64 compiler predefines that the sources test, and its type sizes;
  # system headers stay out (cppcheck knows the Win32 calls from its windows library).
  cppcheck --project="$out/compile_commands.json" "${filters[@]}" -j "$(nproc)" --quiet \
    --enable=warning,performance,portability --library=windows --platform=win64 \
    -D__GNUC__ -D__x86_64__ -D_WIN32 -D_WIN64 --error-exitcode=1 >"$log" 2>&1
  report cppcheck $? "$log" "$start"
}

[ "$#" -gt 0 ] || set -- configure clang-tidy cppcheck
status=0
for step in "$@"; do
  case "$step" in
    configure) configure || status=1 ;;
    clang-tidy) clang_tidy || status=1 ;;
    cppcheck) cppcheck_run || status=1 ;;
    *) echo "usage: analyse.sh [configure|clang-tidy|cppcheck]..." >&2; exit 2 ;;
  esac
done
exit "$status"
