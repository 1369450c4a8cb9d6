#!/usr/bin/env bash
# Faults of the desktop around a running game. SIGTERM, SIGINT and SIGHUP, before the
# window appears, on the title screen, inside the stage reveal (the game's clock held, so
# that the reveal is surely running) and in a dealt game, end it
# through its normal shutdown with status 128 + the signal (before the handlers are in
# place, death by the signal is as good). A URL opener that hangs or is missing leaves
# the game playing. The X server going away ends it at once, with a message and without
# spinning a core.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x wm

OPENER_PID_FILE="$WORK/opener.pid"
on_cleanup() { [ -s "$OPENER_PID_FILE" ] && kill "$(cat "$OPENER_PID_FILE")" 2>/dev/null; }

# reach MOMENT: brings the watched game to the moment named.
reach() {
  case "$1" in
    startup) sleep 0.05 ;;
    intro)
      wait_window
      expect_screen intro 10
      ;;
    reveal)
      reach intro
      # The game's clock stands still from the key on: the reveal cannot end before the signal.
      hold_clock
      key space
      expect_screen game_frame 10
      if shows_dealt_game; then fail "the reveal was over though the game's clock stood still"; fi
      ;;
    game)
      reach intro
      key space
      expect_screen dealt_game 20
      ;;
  esac
}

while read -r moment signal; do
  start_game_watched
  reach "$moment"
  sent=$(now_ms)
  kill -s "$signal" "$GAME_PID"
  wait_watched 5
  expected="exit $((128 + $(kill -l "$signal")))"
  # Before the handlers are installed, the signal's own default ends the game.
  if [ "$WATCHED_HOW" != "$expected" ] &&
    ! { [ "$moment" = startup ] && [ "$WATCHED_HOW" = "signal $(kill -l "$signal")" ]; }; then
    fail "SIG$signal in $moment: the game ended with $WATCHED_HOW, expected $expected"
  fi
  expect_quiet_stderr
  log "SIG$signal in $moment: $WATCHED_HOW after $(($(now_ms) - sent)) ms"
done <<'EOF_CASES'
startup INT
intro TERM
intro INT
intro HUP
reveal TERM
reveal INT
reveal HUP
game TERM
game HUP
EOF_CASES

# The link's URL opener: one that never returns, then none at all.
mkdir -p "$WORK/hanging-opener" "$WORK/no-opener"
cat >"$WORK/hanging-opener/xdg-open" <<EOF_OPENER
#!/bin/sh
echo \$\$ >"$OPENER_PID_FILE"
exec sleep 60
EOF_OPENER
chmod +x "$WORK/hanging-opener/xdg-open"
for opener in hanging no; do
  start_game_watched PATH="$WORK/$opener-opener"
  reach intro
  click 300 57
  if [ "$opener" = hanging ]; then
    poll 5 test -s "$OPENER_PID_FILE" || fail "the link did not start the URL opener"
  fi
  # Off the link again, or the next game's title would show it lit.
  xdotool mousemove --window "$WIN" 20 300 2>>"$WORK/xdotool.log"
  sleep 0.5
  key space
  expect_screen game_frame 10
  key Escape
  expect_screen intro 10
  quit_key Escape
  wait_watched 10
  [ "$WATCHED_HOW" = "exit 0" ] || fail "$opener URL opener: the game ended with $WATCHED_HOW"
  log "$opener URL opener: the game went on and ended with status 0"
done

# The X server goes away under a game that scrolls its title text 50 times a second.
start_game_watched
reach intro
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
sent=$(now_ms)
wait_watched 10
took=$(($(now_ms) - sent))
[ -s "$WORK/game.err" ] || fail "the X server went away and the game said nothing"
awk -v cpu="$WATCHED_CPU" 'BEGIN { exit !(cpu < 2.0) }' || fail "the game used $WATCHED_CPU s of CPU: it spun"
[ "$WATCHED_HOW" != "exit 0" ] || fail "the game lost its display and ended with status 0"
log "X server gone: $WATCHED_HOW after $took ms, $WATCHED_CPU s CPU in all: $(head -1 "$WORK/game.err")"
log "ok"
