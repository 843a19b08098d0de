# Sourced: the environment every Wine run of this project uses. WINEPREFIX and DISPLAY may be set
# by the caller; otherwise the prefix lives under the build folder.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix}"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# Local times in the tests are checked against a zone with an offset from UTC.
export TZ="${PELMORA_TZ:-Asia/Tokyo}"
