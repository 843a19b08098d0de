#!/usr/bin/env bash
# Measures loading and comparing two 1 GiB files in Pelmora under Wine against a native yardstick
# and cmp, and the find over 1 GiB against memchr, and prints each figure beside its target. A
# measurement: exits 0 whether targets are met.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

data="$root/build/bench-data"
out="$root/build/bench"
size=$((1 << 30))
prefixBytes=$((64 << 20))
scatteredDiffs=4096
ratioTarget=1.25
throughputTarget=8

bash scripts/build.sh win >/dev/null || { echo "bench: the Windows build failed" >&2; exit 1; }
mkdir -p "$out" "$data"
g++ -O2 -Wall -Wextra -Werror -I"$root" -o "$out/reference_load_compare" bench/reference_load_compare.cpp || exit 1
benchExe="$root/build/win/bin/pelmora_load_bench.exe"

source scripts/fresh-prefix.sh
fresh_prefix "$root/build/wine-bench" || exit 1
# A console program that opens no window: Wine needs no display for it.
unset DISPLAY

# The find over three 1 GiB blocks it fills in memory: no files. BENCH_ONLY=find runs it alone.
findBench() {
  echo "find: misses over 1 GiB blocks in memory, median of 5, beside memchr over the same bytes"
  timeout -k 5 300 wine "$root/build/win/bin/pelmora_find_bench.exe" </dev/null 2>&1 | tr -d '\r'
}
if [ "${BENCH_ONLY:-}" = find ]; then
  findBench
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  exit 0
fi

cleanup() {
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  rm -f "$data"/a.bin "$data"/b.bin "$data"/c.bin "$data"/d.bin
  rmdir "$data" 2>/dev/null || true
}
trap cleanup EXIT

now() { date +%s.%N; }
started="$(now)"

# Pair A: a.bin and b.bin, equal but for scattered single bytes. Pair B: c.bin and d.bin, every
# byte of the first 64 MiB differs, the rest equal. A seeded random block of a size that is not a
# power of two, repeated, makes the content without taking long.
python3 - "$data" "$size" "$prefixBytes" "$scatteredDiffs" <<'EOF' || exit 1
import os, random, sys
folder, size, prefix, scattered = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
chunk = 16 << 20
period = chunk + 4099
flip = bytes(x ^ 0xFF for x in range(256))

def pattern(seed):
    block = random.Random(seed).randbytes(period)
    return memoryview(block + block)

def write(name, bytes_at, flipped=0):
    with open(os.path.join(folder, name), "wb") as f:
        at = 0
        while at < size:
            n = min(chunk, size - at)
            piece = bytes_at[at % period:at % period + n]
            if at < flipped:
                cut = min(n, flipped - at)
                f.write(bytes(piece[:cut]).translate(flip))
                piece = piece[cut:]
            f.write(piece)
            at += n

a = pattern(1)
write("a.bin", a)
write("b.bin", a)
fd = os.open(os.path.join(folder, "b.bin"), os.O_WRONLY)
for at in random.Random(2).sample(range(size), scattered):
    os.pwrite(fd, bytes([a[at % period] ^ 0xA5]), at)
os.close(fd)
c = pattern(3)
write("c.bin", c)
write("d.bin", c, prefix)
EOF
# Written back now, so that no write-back runs during the timings; then read once so that every
# program below reads the files from the page cache.
sync "$data"/a.bin "$data"/b.bin "$data"/c.bin "$data"/d.bin
cat "$data"/a.bin "$data"/b.bin "$data"/c.bin "$data"/d.bin >/dev/null
generated="$(now)"

winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The wineserver and Wine's background services start first, with their output away from the
# pipes below, which they would otherwise hold open.
timeout 20 wineserver -p 120 </dev/null >/dev/null 2>&1
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1

timeout 300 wine "$benchExe" \
  pairA "$(winpath "$data/a.bin")" "$(winpath "$data/b.bin")" \
  pairB "$(winpath "$data/c.bin")" "$(winpath "$data/d.bin")" </dev/null 2>&1 | tr -d '\r' >"$out/pelmora.txt"
timeout 300 "$out/reference_load_compare" \
  pairA "$data/a.bin" "$data/b.bin" \
  pairB "$data/c.bin" "$data/d.bin" </dev/null >"$out/reference.txt" 2>&1
: >"$out/cmp.txt"
for pair in "pairA a.bin b.bin" "pairB c.bin d.bin"; do
  set -- $pair
  t0="$(now)"
  count="$(timeout 300 cmp -l "$data/$2" "$data/$3" | wc -l)"
  t1="$(now)"
  echo "cmp $1 cmp_s=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') diffs=$count" >>"$out/cmp.txt"
done

echo "Files: two pairs of $size-byte files, generated and read once before timing, so every"
echo "program reads them warm from the page cache. Times are wall clock, best of 3 rounds of"
echo "load + first compare (each from empty buffers; round1_* shows the first of them) and best"
echo "of 5 repeated compares. A first compare writes marks into fresh pages, a repeat into mapped ones."
echo "GB = 10^9 bytes; content = both files, per file = one of them."
echo
cat "$out/pelmora.txt" "$out/reference.txt" "$out/cmp.txt"
echo

# The value of key=value in the line of one program and pair.
field() { awk -v who="$1" -v pair="$2" -v key="$3" '$1 == who && $2 == pair {
  for (i = 3; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }' \
  "$out/pelmora.txt" "$out/reference.txt" "$out/cmp.txt"; }

for pair in pairA pairB; do
  p="$(field pelmora "$pair" load_compare_s)"
  r="$(field reference "$pair" load_compare_s)"
  g="$(field pelmora "$pair" content_GBps)"
  f="$(field pelmora "$pair" per_file_GBps)"
  pd="$(field pelmora "$pair" diffs)"
  cmpDiffs="$(field cmp "$pair" diffs)"
  if [ -z "$p" ] || [ -z "$r" ] || [ -z "$g" ] || [ -z "$cmpDiffs" ]; then
    echo "$pair: figures missing (see above)"
    continue
  fi
  awk -v pair="$pair" -v p="$p" -v r="$r" -v g="$g" -v f="$f" -v pd="$pd" -v cd="$cmpDiffs" \
      -v rt="$ratioTarget" -v gt="$throughputTarget" 'BEGIN {
    ratio = p / r
    printf "%s load+first compare pelmora/reference = %.3f / %.3f = %.2f  (target <= %.2f)  %s\n",
      pair, p, r, ratio, rt, (ratio <= rt ? "PASS" : "MISS")
    printf "%s repeated compare = %.2f GB/s of content, %.2f GB/s per file  (target >= %d GB/s of content)  %s\n",
      pair, g, f, gt, (g >= gt ? "PASS" : "MISS")
    printf "%s differing bytes pelmora = %s, cmp -l = %s  (target: equal)  %s\n",
      pair, pd, cd, (pd == cd ? "PASS" : "MISS")
  }'
  m="$(field pelmora "$pair" resident_beyond_start_MiB)"
  l="$(field pelmora "$pair" limit_MiB)"
  awk -v pair="$pair" -v m="$m" -v l="$l" 'BEGIN {
    printf "%s resident memory beyond start-up after load + compare = %.1f MiB  (target <= %.1f MiB: the files, an eighth more, 64 MiB)  %s\n",
      pair, m, l, (m != "" && m <= l ? "PASS" : "MISS")
  }'
done
echo
findBench
finished="$(now)"
awk -v a="$started" -v b="$generated" -v c="$finished" \
  'BEGIN { printf "\ndata generation %.1f s, whole run after the build %.1f s\n", b - a, c - a }'
exit 0
