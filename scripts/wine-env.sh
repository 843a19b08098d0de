# Sourced: the environment every Wine run of this project uses. WINEPREFIX and DISPLAY may be set
# by the caller; otherwise the prefix lives under the build folder. PELMORA_WINE_LOCALE and
# PELMORA_WINEDEBUG, when set, take the place of the Japanese locale and of the silenced debug
# output.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix}"
export WINEARCH=win64
export WINEDEBUG="${PELMORA_WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
# The locale gives Wine its ANSI code page: 932 in Japanese, 1252 in C.UTF-8.
export LANG="${PELMORA_WINE_LOCALE:-ja_JP.UTF-8}"
export LC_ALL="$LANG"
# Local times in the tests are checked against a zone with an offset from UTC.
export TZ="${PELMORA_TZ:-Asia/Tokyo}"
