#!/usr/bin/env bash
# Checks that the release archive is reproducible: clones the current commit twice, into two
# temporary folders of different names and lengths, runs scripts/package.sh in each, and compares
# the two archives' SHA-256. Takes a few minutes (two full Windows builds); run it on demand.
# Uncommitted changes are not part of the check: it builds the commit.
#
#   bash scripts/repro-check.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$root" rev-parse HEAD)"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "repro-check: the working tree has uncommitted changes; checking the commit $commit"
fi

first="$(mktemp -d /tmp/pelmora-repro-a.XXXXXX)"
second="$(mktemp -d /tmp/pelmora-repro-second-clone.XXXXXX)"
sums=()
for folder in "$first" "$second"; do
  git clone -q --no-checkout "$root" "$folder/Pelmora"
  git -C "$folder/Pelmora" checkout -q --detach "$commit"
  echo "repro-check: packaging in $folder/Pelmora"
  (cd "$folder/Pelmora" && bash scripts/package.sh) > "$folder/package.log" 2>&1 ||
    { cat "$folder/package.log"; echo "repro-check: FAIL: scripts/package.sh failed in $folder" >&2; exit 1; }
  archive="$(sed -n 's/^package: \(\/.*\.zip\)$/\1/p' "$folder/package.log")"
  sums+=("$(sha256sum "$archive" | cut -d' ' -f1)")
  echo "repro-check: $archive"
  echo "repro-check: SHA-256 ${sums[-1]}  size $(stat -c %s "$archive") bytes"
done

if [ "${sums[0]}" = "${sums[1]}" ]; then
  rm -rf "$first" "$second"
  echo "repro-check: PASS: both clones of $commit give the same archive"
  exit 0
fi
echo "repro-check: FAIL: the archives differ; both clones are kept in $first and $second" >&2
/usr/bin/python3 - "$first" "$second" <<'EOF' >&2
import glob, sys, zipfile
a, b = (zipfile.ZipFile(glob.glob(f + "/Pelmora/build/dist/*.zip")[0]) for f in sys.argv[1:3])
for x, y in zip(a.infolist(), b.infolist()):
    if (x.filename, x.CRC, x.date_time) != (y.filename, y.CRC, y.date_time):
        print(f"repro-check: {x.filename} differs from {y.filename}")
EOF
exit 1
