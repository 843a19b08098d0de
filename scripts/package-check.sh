#!/usr/bin/env bash
# Checks the release archive that scripts/package.sh wrote (or the one given): exactly the three
# files, the texts in code page 932 with CR LF, a stripped x64 program without link time or build
# paths, needing no DLL of ours, with a version resource and no manifest. Then it unpacks the
# archive into a fresh folder and starts that Pelmora.exe under Wine, in a fresh prefix and a
# private display, twice with two files:
# - copied into C:\ツール\ and started with an unquoted command line, as cmd.exe starts a path
#   without spaces: its window must come up with no message box, it must let the messages of a
#   drop through its message filter (Wine's trace of ChangeWindowMessageFilterEx shows the
#   calls), and closing it must end the program with exit code 0 and leave both files at the
#   end of the recent list in the settings file of the system directory;
# - in a locale whose code page is 1252: the one box that says Pelmora needs code page 932 must
#   come first, name 932 and 1252, and after its OK everything above must hold again.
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
    kernel32.dll|user32.dll|gdi32.dll|comdlg32.dll|shell32.dll|msvcrt.dll|advapi32.dll|ole32.dll|comctl32.dll) ;;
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

# run LOG [RUNNER ARGUMENTS]: the runner's output (code page 932) goes to LOG and is shown.
run() {
  local log="$1"
  shift
  PELMORA_WINE_TIMEOUT=150 bash scripts/wine-run "$root/$runner" "$@" </dev/null >"$log" 2>&1
  local status=$?
  iconv -c -f CP932 -t UTF-8 "$log" | tr -d '\r' | grep -v ':fixme:'
  return "$status"
}
remembered() { head -n1 "$settings" | tr -d '\r'; }

# A folder with Japanese characters, and a command line without quotes.
tool="$WINEPREFIX/drive_c/ツール"
mkdir -p "$tool"
cp -a "$work/unpacked/Pelmora-$version" "$tool/"
cp "$work/first file.bin" "$tool/a.bin"
cp "$work/second file.bin" "$tool/b.bin"
PELMORA_WINEDEBUG=-all,fixme+msg run "$work/run.log" --unquoted "C:\\ツール\\Pelmora-$version\\Pelmora.exe" \
  'C:\ツール\a.bin' 'C:\ツール\b.bin' ||
  fail "started unquoted from C:\\ツール, the program did not load both files without a box, show its window and end with 0"
grep -q "^package-run: version $version" "$work/run.log" || fail "the program's version resource does not say $version"
[ -f "$settings" ] || fail "no settings file in the system directory after the window closed"
[ "$(remembered)" = "2" ] || fail "the settings file does not remember the two files"
window="$(sed -n 's/^package-run: window .* handle \([0-9A-F]*\)\r*$/\1/p' "$work/run.log")"
[ -n "$window" ] || fail "the runner did not say which window came up"
for message in 233 4a 49; do
  grep -qi "fixme:msg:ChangeWindowMessageFilterEx $window $message 1 0000000000000000" "$work/run.log" ||
    fail "the window did not let message 0x$message through its message filter"
done

# A system whose code page is not 932.
PELMORA_WINE_LOCALE=C.UTF-8 run "$work/run-1252.log" --code-page-box "$(windows_path "$program")" \
  "$(windows_path "$work/first file.bin")" "$(windows_path "$work/second file.bin")" ||
  fail "with code page 1252, the program did not warn once, then load both files, show its window and end with 0"
grep -q '^package-run: code page 1252' "$work/run-1252.log" || fail "the locale C.UTF-8 did not give code page 1252"
[ "$(remembered)" = "4" ] || fail "the settings file does not remember the four files"

# The wineserver goes with its prefix: removed first, the prefix would leave it running.
stop_wine_session
rm -rf "$WINEPREFIX"
echo "package-check: PASS: $archive"
