#!/usr/bin/env bash
# Checks the release archive that scripts/package.sh wrote (or the one given): exactly the three
# files, the texts in code page 932 with CR LF, a stripped x64 program without link time or build
# paths, needing no DLL of ours, with a version resource and no manifest. Then it unpacks the
# archive into a fresh folder and starts that Pelmora.exe under Wine, in a fresh prefix and a
# private display, with two files: its window must come up with no message box, and closing it
# must end the program with exit code 0 and save the settings in the system directory.
#
#   bash scripts/package-check.sh [ARCHIVE]
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

fail() { echo "package-check: FAIL: $1" >&2; exit 1; }

version="$(sed -n 's/^#define PELMORA_VERSION_TEXT "\(.*\)"$/\1/p' build/win/generated/pelmora_version.h 2>/dev/null)"
[ -n "$version" ] || fail "no version: build the Windows tree first (bash scripts/build.sh win)"
archive="${1:-build/dist/Pelmora-$version-win64.zip}"
[ -f "$archive" ] || fail "no archive $archive: run bash scripts/package.sh"
runner="build/win/bin/pelmora_package_run.exe"
[ -f "$runner" ] || fail "no $runner: build the Windows tree first"

work="$root/build/package-check"
rm -rf "$work"
mkdir -p "$work"
/usr/bin/python3 scripts/check_package.py "$archive" "$version" resources/pelmora.rc "$root" "$work/unpacked" ||
  exit 1
program="$work/unpacked/Pelmora-$version/Pelmora.exe"

# A static build imports only DLLs that every Windows has.
dlls="$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')"
echo "package-check: Pelmora.exe imports $dlls"
for dll in $dlls; do
  case "$dll" in
    kernel32.dll|user32.dll|gdi32.dll|comdlg32.dll|shell32.dll|msvcrt.dll|advapi32.dll|ole32.dll) ;;
    *) fail "Pelmora.exe needs $dll, which Windows does not bring" ;;
  esac
done

# Resources by type: no manifest (24), so the controls keep their classic look.
types="$(x86_64-w64-mingw32-objdump -p "$program" |
  sed -n '/The .rsrc Resource Directory/,/^$/s/^[0-9a-f]\{3\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | tr '\n' ' ')"
echo "package-check: resource types (hex) $types"
case " $types " in
  *" 10 "*) ;;
  *) fail "Pelmora.exe has no version resource" ;;
esac
case " $types " in *" 18 "*) fail "Pelmora.exe carries a manifest" ;; esac

# Two files that differ, of a few rows each.
head -c 4096 /dev/zero > "$work/first file.bin"
{ head -c 2000 /dev/zero; printf 'Pelmora'; head -c 2089 /dev/zero; } > "$work/second file.bin"
windows_path() { local p="${1//\//\\}"; echo "Z:$p"; }

source scripts/wine-session.sh
start_wine_session "$work/prefix" || exit 1
settings="$WINEPREFIX/drive_c/windows/system32/Pelmora.ini"
[ ! -e "$settings" ] || fail "the fresh prefix already holds $settings"

PELMORA_WINE_TIMEOUT=150 bash scripts/wine-run "$root/$runner" "$(windows_path "$program")" \
  "$(windows_path "$work/first file.bin")" "$(windows_path "$work/second file.bin")" \
  </dev/null >"$work/run.log" 2>&1
status=$?
iconv -c -f CP932 -t UTF-8 "$work/run.log" | tr -d '\r'
[ "$status" -eq 0 ] || fail "the unpacked program did not start, show its window and end with 0 (exit $status)"
grep -q "^package-run: version $version" "$work/run.log" || fail "the program's version resource does not say $version"

# Closing the window saved both files in the system directory.
[ -f "$settings" ] || fail "no settings file in the system directory after the window closed"
[ "$(head -n1 "$settings" | tr -d '\r')" = "2" ] || fail "the settings file does not remember the two files"

rm -rf "$WINEPREFIX"
echo "package-check: PASS: $archive"
