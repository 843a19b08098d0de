# Sourced: starts a private Xvfb display for this shell (DISPLAY is set) and stops it on exit.
# start_private_display [WIDTHxHEIGHTxDEPTH], 1280x1024x24 unless given.
start_private_display() {
  local fdfile
  fdfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -noreset -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  PELMORA_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  local number
  number="$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  if [ -z "$number" ]; then
    echo "xvfb: the virtual display did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

stop_private_display() {
  [ -n "${PELMORA_XVFB_PID:-}" ] && kill "$PELMORA_XVFB_PID" 2>/dev/null || true
  PELMORA_XVFB_PID=""
}
