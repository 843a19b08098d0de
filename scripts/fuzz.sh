#!/usr/bin/env bash
# Fuzzes the settings reader and the command-line splitter for SECONDS each (default 60), then
# merges the inputs that reached new code into build/fuzz/new/ for keeping by hand.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
case "$seconds" in
  '' | *[!0-9]* | 0) echo "usage: fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

. "$root/scripts/packages.sh"
install_missing clang libclang-rt-14-dev
cxx="$(command -v clang++-14 || command -v clang++)"

# gcc builds these sources with CP932 string literals; clang cannot, which only matters if
# one of them ever holds a non-ASCII byte.
sources=(settings/settings_text.cpp settings/recent_files.cpp app/command_line.cpp content/ansi_name.cpp)
if (cd "$root" && LC_ALL=C grep -lP '[^\x00-\x7F]' "${sources[@]}"); then
  echo "fuzz: the files above hold non-ASCII bytes, which clang would not turn into CP932" >&2
  exit 2
fi

out="$root/build/fuzz"
mkdir -p "$out"
flags=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -fno-omit-frame-pointer -Wall -Wextra -Werror -I"$root")
"$cxx" "${flags[@]}" -o "$out/settings_fuzz" "$root/tests/fuzz/settings_fuzz.cpp" \
  "$root/settings/settings_text.cpp" "$root/settings/recent_files.cpp"
"$cxx" "${flags[@]}" -o "$out/command_line_fuzz" "$root/tests/fuzz/command_line_fuzz.cpp" \
  "$root/app/command_line.cpp" "$root/content/ansi_name.cpp"

options=(-timeout=5 -rss_limit_mb=2048 -max_len=4096)
failed=()
for name in settings command_line; do
  corpus="$root/tests/fuzz/corpus/$name"
  work="$out/work/$name"    # the run grows this copy, never the kept corpus
  new="$out/new/$name"
  artifacts="$out/artifacts/$name"
  log="$out/$name.log"
  rm -rf "$work" "$new"
  mkdir -p "$work" "$new" "$artifacts"
  cp -r "$corpus"/. "$work"/

  echo "fuzz: $name for ${seconds}s (log: $log)"
  start=$SECONDS
  if "$out/${name}_fuzz" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" >"$log" 2>&1 \
      && ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz: $name passed: ${runs:-?} runs in $((SECONDS - start))s"
  else
    echo "fuzz: $name FAILED; the report is in $log, the input in $artifacts/" >&2
    grep -E 'ERROR:|runtime error:|^(settings|command line): |Test unit written' "$log" >&2 || true
    failed+=("$name")
    continue
  fi

  # Start the merge from the kept corpus so only inputs that add to it are written, then drop
  # the kept ones again. Edges only, without hit counts, so what is offered for keeping stays few.
  cp -r "$corpus"/. "$new"/
  "$out/${name}_fuzz" "${options[@]}" -merge=1 -use_counters=0 "$new" "$work" >"$out/$name.merge.log" 2>&1
  for kept in "$corpus"/*; do
    rm -f "$new/$(basename "$kept")"
  done
  added="$(find "$new" -type f | wc -l)"
  if [ "$added" -gt 0 ]; then
    echo "fuzz: $added new $name inputs in $new; to keep them:"
    echo "      cp $new/* $corpus/"
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: FAIL (${failed[*]})"
  exit 1
fi
echo "fuzz: PASS"
