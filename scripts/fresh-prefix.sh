# Sourced: fresh_prefix DEST makes the Wine prefix template once (scripts/wine-prefix.sh), copies
# it to DEST as a prefix that no program has run in yet, and sets this shell's Wine environment
# for it.
fresh_prefix() {
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  WINEPREFIX="$top/build/wine-template" bash "$top/scripts/wine-prefix.sh" || return 1
  export WINEPREFIX="$1"
  # A wineserver still running for an earlier prefix at DEST (a run that was cut short) would
  # outlive its files, and a later prefix whose folder happens to get the same inode would meet it.
  [ -d "$WINEPREFIX" ] && { timeout 20 wineserver -k >/dev/null 2>&1 || true; }
  rm -rf "$WINEPREFIX"
  cp -a "$top/build/wine-template" "$WINEPREFIX" || return 1
  source "$top/scripts/wine-env.sh"
}
