#!/usr/bin/env bash
# Creates the Wine prefix on first use: Japanese font replacements, Wine's own fonts, unmanaged
# X windows (no window manager under Xvfb), 96 pixels per inch, and no crash dialog (a crashing
# test ends with a backtrace instead of waiting for a click).
# The proportional Gothic faces go to the Ume fonts, whose advance widths and average character
# width are those of the Windows faces, so that tab stops (every so many average widths) and text
# extents come out as in the faces named. IPA P Gothic's wider digits and average (6 pixels at
# 9 points, against 5) pushed the report's times past its right edge.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

stamp="$WINEPREFIX/.pelmora-prefix-3"
[ -f "$stamp" ] && exit 0

echo "wine-prefix: creating $WINEPREFIX"
mkdir -p "$WINEPREFIX"
# A prefix is stamped only once every step has finished and Wine has written its registry.
fail() {
  echo "wine-prefix: $1" >&2
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  exit 1
}
timeout 300 wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot did not finish"
timeout 120 wineserver -w || fail "Wine did not settle after wineboot"

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp -n /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true

reg="$WINEPREFIX/pelmora-setup.reg"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  printf '"ＭＳ ゴシック"="IPAGothic"\r\n'
  printf '"ＭＳ Ｐゴシック"="Ume P Gothic"\r\n'
  printf '"ＭＳ 明朝"="IPAMincho"\r\n'
  printf '"ＭＳ Ｐ明朝"="IPAPMincho"\r\n'
  printf '"MS UI Gothic"="Ume UI Gothic"\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n'
  printf '"Managed"="N"\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n'
  printf '"LogPixels"=dword:00000060\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n'
  printf '"ShowCrashDialog"=dword:00000000\r\n\r\n'
} | iconv -f UTF-8 -t UTF-16 > "$reg"
timeout 120 wine regedit /S "$reg" </dev/null >/dev/null 2>&1 || fail "the registry import failed"
timeout 120 wineserver -w || fail "Wine did not settle after the registry import"
touch "$stamp"
