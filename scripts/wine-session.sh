# Sourced: start_wine_session PREFIX [WIDTHxHEIGHTxDEPTH] gives this shell a private virtual display
# and a fresh Wine prefix at PREFIX, with the wineserver and Wine's background services already
# running, their output away from this shell's pipes (which they would otherwise hold open). Both
# stop when the shell exits.
start_wine_session() {
  local top
  top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  source "$top/scripts/xvfb.sh"
  trap stop_wine_session EXIT
  start_private_display ${2:+"$2"} || return 1
  source "$top/scripts/fresh-prefix.sh"
  fresh_prefix "$1" || return 1
  wineserver -p 120 </dev/null >/dev/null 2>&1
  # The session's result is this first start's. Wine seldom ends a start at once with an error
  # (see wine-run): one more try, and a word when that fails too.
  timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 ||
    timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || {
    echo "wine-session: Wine did not start in $WINEPREFIX" >&2
    return 1
  }
}

stop_wine_session() {
  timeout 20 wineserver -k >/dev/null 2>&1 || true
  stop_private_display
}
