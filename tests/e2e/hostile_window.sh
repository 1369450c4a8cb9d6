#!/usr/bin/env bash
# Another X client does what the protocol allows to the game's window. Sized to 16385 by
# 65535 pixels (more than SDL can make a window surface for), the game keeps running and
# draws again once the size is sane. Unmapped and mapped a thousand times a second under a
# reparenting window manager (the frames come and go faster than SDL reads its events, and
# SDL's requests about vanished frames come back as X errors), the game keeps running, says
# so once on stderr, and plays on afterwards.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
POKER="$WORK/window_poker"
cc -O2 -o "$POKER" "$(dirname "$0")/lib/window_poker.c" -lX11 || fail "cannot build the X client (libx11-dev)"

# still_plays: the game runs, shows its intro at the window's size, and quits on Escape.
still_plays() {
  game_running || fail "$1: the game ended"
  expect_screen intro 10
  quit_key Escape
  expect_exit_ok 10
}

# A huge window, without a window manager: the size is the client's to set.
start_x
start_game
wait_window
expect_screen intro 10
"$POKER" resize "$WIN" 16385 65535
sleep 1.5  # the intro's scroll text redraws 50 times a second meanwhile
game_running || fail "huge window: the game ended at 16385 x 65535"
"$POKER" resize "$WIN" 800 500
VIEW="1 100 50"
still_plays "huge window"
VIEW=""
log "16385 x 65535: the game ran on and drew again at 800 x 500"
stop_x

# The unmap storm, under openbox.
start_x wm
start_game
wait_window
expect_screen intro 10
cycles="$("$POKER" storm "$WIN" 4 1000)"
log "unmapped and mapped the window $cycles times in 4 s"
[ "$cycles" -gt 2000 ] || fail "the storm was too slow to mean anything ($cycles cycles)"
sleep 0.5
game_running || fail "unmap storm: the game ended"
wait_window
still_plays "unmap storm"
if [ -s "$WORK/game.err" ]; then
  [ "$(grep -c . "$WORK/game.err")" -le 3 ] || fail "unmap storm: the game filled stderr: $(head -5 "$WORK/game.err")"
  log "the game said: $(head -1 "$WORK/game.err")"
fi
log "ok"
