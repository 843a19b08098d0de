#!/usr/bin/env bash
# Times full paints and linked line-down scrolls of Pelmora's window under Wine, 1 KiB pair against
# 1 GiB pair, and prints each figure beside its target and the floor window's figures, with the
# time of each step of the paint; then the next-difference jump over a 1 GiB pair whose only
# difference is its last byte. A measurement: exits 0 whether targets are met.
# PAINT_BENCH_PERF=FILE records a sampling profile of the run (Debian's linux-perf) into FILE.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
source scripts/xvfb.sh

data="$root/build/bench-data"
out="$root/build/bench"
bigSize=$((1 << 30))
smallSize=1024
scatteredDiffs=4096

bash scripts/build.sh win >/dev/null || { echo "paint-bench: the Windows build failed" >&2; exit 1; }
mkdir -p "$out" "$data"
benchExe="$root/build/win/bin/pelmora_paint_bench.exe"
listExe="$root/build/win/bin/pelmora_list_bench.exe"
# PAINT_BENCH_ONLY=list times the list of differences alone, on the one 1 GiB file it needs.
only="${PAINT_BENCH_ONLY:-}"
small1="$data/paint-small-1.bin"
small2="$data/paint-small-2.bin"
big1="$data/paint-big-1.bin"
big2="$data/paint-big-2.bin"
last="$data/paint-last-byte.bin"

prefix="$root/build/wine-paint-bench"
cleanup() {
  # Only this benchmark's own wineserver, never the one of another prefix.
  [ "${WINEPREFIX:-}" = "$prefix" ] && { timeout 20 wineserver -k >/dev/null 2>&1 || true; }
  stop_private_display
  rm -f "$small1" "$small2" "$big1" "$big2" "$last" "$data/saved.txt" "$data/plain.bin"
  rmdir "$data" 2>/dev/null || true
}
trap cleanup EXIT

source scripts/fresh-prefix.sh
fresh_prefix "$prefix" || exit 1
# Wine keeps a window's outer size within the screen: on a 1280x1024 screen the client area
# under the caption and menu would stay short of 1024 rows. The floor window stands beside the
# main window, not over it.
start_private_display 2640x1200x24 || exit 1

now() { date +%s.%N; }
started="$(now)"

# Each pair is equal but for scattered single bytes, so that both colours show. The large content
# is a seeded random block of a size that is not a power of two, repeated: quick to write.
python3 - "$small1" "$small2" "$big1" "$big2" "$smallSize" "$bigSize" "$scatteredDiffs" "$last" "$only" <<'EOF' || exit 1
import os, random, sys
small1, small2, big1, big2 = sys.argv[1:5]
small, size, scattered = int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
last = sys.argv[8]
list_only = sys.argv[9] == "list"

def differ(path, at_list, original):
    fd = os.open(path, os.O_WRONLY)
    for at in at_list:
        os.pwrite(fd, bytes([original(at) ^ 0xA5]), at)
    os.close(fd)

block = random.Random(1).randbytes(small)
for name in (small1, small2):
    with open(name, "wb") as f:
        f.write(block)
differ(small2, random.Random(2).sample(range(small), 16), lambda at: block[at])

chunk = 16 << 20
period = chunk + 4099
pattern = random.Random(3).randbytes(period)
pattern = memoryview(pattern + pattern)
# The jump's pair is big1 against `last`, which differs in its last byte alone.
for name in ((big1,) if list_only else (big1, big2, last)):
    with open(name, "wb") as f:
        at = 0
        while at < size:
            n = min(chunk, size - at)
            f.write(pattern[at % period:at % period + n])
            at += n
if not list_only:
    differ(last, [size - 1], lambda at: pattern[at % period])
    differ(big2, random.Random(4).sample(range(size), scattered), lambda at: pattern[at % period])
EOF
# Written back and read once, so that the loads read from the page cache and no write-back runs
# during the timings.
if [ "$only" = list ]; then
  sync "$big1"
  cat "$big1" >/dev/null
else
  sync "$small1" "$small2" "$big1" "$big2" "$last"
  cat "$big1" "$big2" "$last" >/dev/null
fi
generated="$(now)"

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The wineserver and Wine's background services start first, with their output away from the
# pipe below, which they would otherwise hold open.
timeout 20 wineserver -p 120 </dev/null >/dev/null 2>&1
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1

profile=()
[ -n "${PAINT_BENCH_PERF:-}" ] && profile=(perf record -q -F 499 -g -o "$PAINT_BENCH_PERF" --)
# Into a file rather than a pipe: a Wine service started by this run would hold a pipe open.
status=0
: >"$out/paint.raw"
if [ "$only" != list ]; then
  timeout -k 5 200 "${profile[@]}" wine "$benchExe" \
    "$(winpath "$small1")" "$(winpath "$small2")" "$(winpath "$big1")" "$(winpath "$big2")" "$(winpath "$last")" \
    </dev/null >"$out/paint.raw" 2>&1
  status=$?
fi
# The list of differences: pane 2 holds a copy of the 1 GiB file changed in memory to each shape.
# LIST_BENCH_SHAPE=NAME times one shape alone.
timeout -k 5 400 wine "$listExe" "$(winpath "$big1")" "$(winpath "$data")" ${LIST_BENCH_SHAPE:-} </dev/null >"$out/list.raw" 2>&1
listStatus=$?
tr -d '\r' <"$out/paint.raw" >"$out/paint.txt"
tr -d '\r' <"$out/list.raw" >>"$out/paint.txt"
[ "$status" -eq 0 ] && status=$listStatus

echo "Window: Pelmora's main window with a client area of 1280x1024 in a private 2640x1200 Xvfb display."
echo "Files: a 1 KiB pair and a 1 GiB pair, each equal but for scattered bytes, read warm."
echo "Times are wall clock in ms per call of requestRepaint(2, 1) (invalidate_paint:"
echo "InvalidateRect + UpdateWindow; scroll_line_down: one WM_VSCROLL SB_LINEDOWN on pane 1's"
echo "linked bar, from the top), median of many runs after a few warm-up runs. The floor window"
echo "(bench/paint_floor.cpp, in the same process, beside the main window) makes only the calls a"
echo "paint cannot do without: floor_full_repaint one copy of a ready 1280x1024 picture, then its two"
echo "bars draw themselves, the bars in the states of each pair in turn (a bar's drawing costs more"
echo "with a larger thumb); floor_copy_only the copy alone; floor_line_step both bars moved one"
echo "position (each redraws itself) and one copy of the client area without the bars. Each timed"
echo "full paint and each line step is followed by one of the floor, so that both meet the same load."
echo "next_difference_jump: one WM_COMMAND of the next-difference command (F8) on the 1 GiB pair"
echo "that differs in its last byte alone, from the top: the search over the marks and the repaint"
echo "of both panes with their bars; search_only: the search by itself."
echo "map_step_both_panes: both panes' maps beside the bars painted alone (Renderer::paintDifferenceMap)"
echo "on the 1 GiB pair, into the picture the last paint left; the full paints above include them."
echo "Breakdown: the paint's own steps (view/paint_steps.h), the bars' own WM_PAINT, and the rest."
echo "list: the list of differences over the 1 GiB file against a copy changed in memory to each"
echo "shape: open = the menu command until the list's first paint (the index built), median of 3;"
echo "End = the key in the list until its repaint, median of 7; save = saveTo into the data folder"
echo "against a plain flushed write of as many bytes in 4 MiB pieces."
echo
cat "$out/paint.txt"
if [ "$status" -ne 0 ]; then
  echo
  echo "paint-bench: the benchmark ended with status $status (124: timed out); figures may be missing"
fi
finished="$(now)"
awk -v a="$started" -v b="$generated" -v c="$finished" \
  'BEGIN { printf "\ndata generation %.1f s, whole run after the build %.1f s\n", b - a, c - a }'
exit 0
