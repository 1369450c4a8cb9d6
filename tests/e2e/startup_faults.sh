#!/usr/bin/env bash
# Faults around the game's start. A window manager that hangs (openbox stopped) leaves the
# game waiting for its window to be mapped: SIGINT, SIGTERM and SIGHUP still end it at once,
# with status 128 + the signal. A stack limit so large that no thread can be created leaves
# the game without its signal watcher: it says so once, plays, and a signal still ends it
# through its normal shutdown. A key held down since before the game started (Escape, space)
# does nothing until it is released and pressed again; a space pressed after the start,
# while the window appears, starts a game: pressed before the window had the focus (the
# press went elsewhere), or with the focus while the game had not yet taken it in.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x wm

# The window manager hangs: the window is created but never shown.
kill -STOP "$WM_PID"
on_cleanup() { [ -n "$WM_PID" ] && kill -CONT "$WM_PID" 2>/dev/null; }
for signal in ${SIGNALS_TO_TRY:-INT TERM HUP}; do
  start_game_watched
  poll 10 xdotool search --name '^Pelbo Colors' >/dev/null 2>&1 || fail "the game created no window"
  sleep 0.5
  game_running || fail "the game ended while waiting for its window: $(cat "$WORK/watched" 2>/dev/null)"
  sent=$(now_ms)
  kill -s "$signal" "$GAME_PID"
  wait_watched 5
  expected="exit $((128 + $(kill -l "$signal")))"
  [ "$WATCHED_HOW" = "$expected" ] ||
    fail "SIG$signal while the window manager hangs: the game ended with $WATCHED_HOW, expected $expected"
  log "SIG$signal while the window manager hangs: $WATCHED_HOW after $(($(now_ms) - sent)) ms"
done
kill -CONT "$WM_PID"

# No thread can start: each would want a 64 GiB stack, more than the machine has.
GAME_PREFIX=(prlimit --stack=68719476736)
start_game_watched
wait_window
expect_screen intro 10
key space
expect_screen game_frame 10
sent=$(now_ms)
kill -s TERM "$GAME_PID"
wait_watched 5
[ "$WATCHED_HOW" = "exit 143" ] || fail "without threads: SIGTERM ended the game with $WATCHED_HOW, expected exit 143"
grep -q 'cannot start the thread' "$WORK/game.err" || fail "without threads: the game did not say why signals are slower"
[ "$(grep -c 'cannot start the thread' "$WORK/game.err")" -eq 1 ] || fail "without threads: said more than once"
log "without threads: played, SIGTERM ended it with $WATCHED_HOW after $(($(now_ms) - sent)) ms; said: $(head -1 "$WORK/game.err")"
GAME_PREFIX=()

# A key already down when the window appears.
for held in Escape space; do
  xdotool keydown "$held"
  start_game_watched
  wait_window
  expect_screen intro 10
  sleep 1  # the window has had the focus for a while
  game_running || fail "$held held at the start: the game ended with $(cat "$WORK/watched" 2>/dev/null)"
  shows_intro || fail "$held held at the start: the intro is gone"
  xdotool keyup "$held"
  # Released and pressed again, it acts.
  if [ "$held" = space ]; then
    key space
    expect_screen game_frame 10
    key Escape
    expect_screen intro 10
  fi
  quit_key Escape
  wait_watched 10
  [ "$WATCHED_HOW" = "exit 0" ] || fail "$held held at the start: the game ended with $WATCHED_HOW"
  log "$held held at the start: ignored until pressed again"
done

# A space pressed while the window appears. The window manager is stopped until the game has
# opened its display and set its caption, so that the press surely comes after the start:
# "elsewhere", pressed while the window waits to be shown, before it can have the focus;
# "unheeded", pressed once the window has the focus while the game itself is stopped, so
# that it takes the focus in only after the press. Either way the space acts once the game
# runs, and again after it was released.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ]; }
for when in elsewhere unheeded; do
  kill -STOP "$WM_PID"
  start_game_watched
  poll 20 xdotool search --name '^Pelbo Colors v' >/dev/null 2>&1 || fail "$when: the game set no caption"
  if [ "$when" = elsewhere ]; then
    xdotool keydown space
    kill -CONT "$WM_PID"
    wait_window
  else
    kill -STOP "$GAME_PID"
    kill -CONT "$WM_PID"
    poll 20 eval 'WIN="$(xdotool search --onlyvisible --name "^Pelbo Colors v" | head -1)"; has_focus' ||
      fail "$when: the window got no focus"
    xdotool keydown space
    kill -CONT "$GAME_PID"
  fi
  poll 20 has_focus || fail "$when: the window got no focus"
  xdotool keyup space
  expect_screen game_frame 10
  key Escape
  expect_screen intro 10
  key space
  expect_screen game_frame 10
  key Escape
  expect_screen intro 10
  quit_key Escape
  wait_watched 10
  [ "$WATCHED_HOW" = "exit 0" ] || fail "space pressed $when: the game ended with $WATCHED_HOW"
  log "space pressed $when as the window appeared: it started a game, and again once released"
done
log "ok"
