# Sourced: fresh_prefix DEST makes the Wine prefix template once (scripts/wine-prefix.sh), copies
# it to DEST as a prefix that no program has run in yet, and sets this shell's Wine environment
# for it.
fresh_prefix() {
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  WINEPREFIX="$top/build/wine-template" bash "$top/scripts/wine-prefix.sh" || return 1
  export WINEPREFIX="$1"
  rm -rf "$WINEPREFIX"
  cp -a "$top/build/wine-template" "$WINEPREFIX" || return 1
  source "$top/scripts/wine-env.sh"
}
