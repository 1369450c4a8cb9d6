#!/usr/bin/env bash
# under_xvfb.sh PROGRAM [ARGS...]: runs a test program with a private X server of its own
# on a free display, and ends the server after it.
set -euo pipefail
work="$(mktemp -d "${TMPDIR:-/tmp}/pelbo-xvfb.XXXXXX")"
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
# -displayfd picks a free display number and writes it once the server accepts clients; on
# a busy machine that may take a minute. A server that ended instead is tried again.
for try in 1 2 3 4 5; do
  : >"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 600); do
    grep -q '^[0-9]' "$work/display" && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '^[0-9]' "$work/display" && break
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  [ "$try" -lt 5 ] || { echo "Xvfb did not start: $(tail -3 "$work/xvfb.log")" >&2; exit 1; }
done
DISPLAY=":$(head -1 "$work/display")" "$@"
