#!/usr/bin/env bash
# Builds the Windows release: build/dist/Pelmora-VERSION-win64.zip holding the folder
# Pelmora-VERSION/ with the stripped Pelmora.exe, readme.txt (code page 932, CR LF) and
# LICENSE.txt (CR LF). The unstripped program stays beside the archive for debugging. The same
# commit gives the same archive, byte for byte, wherever it is built; the entries are dated with
# the commit's time (SOURCE_DATE_EPOCH, when set, takes its place). Prints the archive's path
# and its SHA-256.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh
. scripts/packages.sh
install_missing python3 git
bash scripts/build.sh win >/dev/null

fail() { echo "package: $1" >&2; exit 1; }

# One version, from the CMake project, through the header the build generated.
version="$(sed -n 's/^#define PELMORA_VERSION_TEXT "\(.*\)"$/\1/p' build/win/generated/pelmora_version.h)"
[ -n "$version" ] || fail "no version in build/win/generated/pelmora_version.h"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null)" || fail "not a git checkout: set SOURCE_DATE_EPOCH"
fi

name="Pelmora-$version"
dist="build/dist"
stage="$dist/stage/$name"
rm -rf "$dist/stage"
mkdir -p "$stage"

cp build/win/bin/Pelmora.exe "$dist/$name-win64-unstripped.exe"
# strip stamps the PE header with the current time unless SOURCE_DATE_EPOCH says otherwise; 0
# keeps what the linker wrote (no time).
SOURCE_DATE_EPOCH=0 x86_64-w64-mingw32-strip -o "$stage/Pelmora.exe" build/win/bin/Pelmora.exe

# Text files: CR LF line ends; the readme in code page 932. iconv stops at the first character
# that code page 932 lacks, and so does the package.
with_crlf() {
  if grep -q $'\r' "$1"; then fail "$1 already has CR characters: keep it with LF line ends"; fi
  sed 's/$/\r/' "$1"
}
with_crlf docs/readme-ja.txt > "$dist/stage/readme-crlf.txt"
iconv -f UTF-8 -t CP932 "$dist/stage/readme-crlf.txt" > "$stage/readme.txt" ||
  fail "docs/readme-ja.txt holds a character that code page 932 does not have (see iconv's message)"
with_crlf LICENSE > "$stage/LICENSE.txt"

archive="$dist/$name-win64.zip"
/usr/bin/python3 scripts/dist_zip.py "$archive" "$SOURCE_DATE_EPOCH" \
  "$name/Pelmora.exe=$stage/Pelmora.exe" \
  "$name/readme.txt=$stage/readme.txt" \
  "$name/LICENSE.txt=$stage/LICENSE.txt"
rm -rf "$dist/stage"

echo "package: $root/$archive"
echo "package: SHA-256 $(sha256sum "$archive" | cut -d' ' -f1)"
