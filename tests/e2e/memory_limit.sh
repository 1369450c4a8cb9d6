#!/usr/bin/env bash
# The game under address-space limits from far too small to enough (prlimit --as): at each
# it either plays (and a SIGTERM ends it through its shutdown, status 143) or ends with a
# message on stderr and a non-zero status; it never dies of a signal (abort, segmentation
# fault). Somewhere in the range a picture's decoding runs out of memory, and the message
# names that picture.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x

decode_failures=0
for mb in $(seq 24 2 64); do
  GAME_PREFIX=(prlimit --as=$((mb * 1024 * 1024)))
  start_game_watched
  outcome=""
  for _ in $(seq 100); do
    if [ -s "$WORK/watched" ]; then
      outcome=ended
      break
    fi
    if xdotool search --onlyvisible --name '^Pelbo Colors' >/dev/null 2>&1; then
      outcome=window
      break
    fi
    sleep 0.1
  done
  [ -n "$outcome" ] || fail "$mb MB: neither a window nor an end within 10 s"
  if [ "$outcome" = window ]; then
    sleep 0.3
    kill -s TERM "$GAME_PID" 2>/dev/null || true
  fi
  wait_watched 10
  said="$(tail -1 "$WORK/game.err")"
  case "$WATCHED_HOW" in
    "signal "*) fail "$mb MB: the game died of $WATCHED_HOW: $said" ;;
    "exit 0") fail "$mb MB: the game ended with status 0" ;;
    "exit 143") [ "$outcome" = window ] || fail "$mb MB: ended with status 143 unasked" ;;
    *) [ -n "$said" ] || fail "$mb MB: the game ended with $WATCHED_HOW and no message" ;;
  esac
  if grep -q 'the picture .* cannot be decoded' "$WORK/game.err"; then decode_failures=$((decode_failures + 1)); fi
  log "$mb MB: $outcome, $WATCHED_HOW${said:+: $said}"
done
[ "$decode_failures" -gt 0 ] || fail "no limit made a picture's decoding fail: the range misses the decoders"
log "ok"
