#!/usr/bin/env bash
# Displays that are not the usual one: a window squeezed below the image's size with no
# window manager to enforce the minimum, a 30-bit screen (drawn through a renderer, since
# SDL has no window surface there) and an 8-bit screen (no way to draw: a message and exit 1,
# never a silent black window).
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"

start_x
start_game
wait_window
expect_screen intro 10
xdotool windowsize "$WIN" 300 200
size="$(xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
[ "$size" = 300x200 ] || fail "the window could not be squeezed (it is $size)"
sleep 1.5  # the scroll text draws into the small window fifty times a second
game_running || fail "the game died in a window smaller than its image"
key space
sleep 3
game_running || fail "the game died starting a stage in a small window"
xdotool windowsize "$WIN" 600 400
expect_screen dealt_game 10
quit_key Escape
expect_screen intro 10
quit_key Escape
expect_exit_ok 10
expect_quiet_stderr
stop_x
log "squeezed window"

# 10 bits a channel: the intro shows, allowing for the rounding to and from 10 bits.
XVFB_SCREEN=1024x768x30 start_x
start_game
wait_window
intro_roughly() {
  shot || return 1
  local differ
  differ="$("$IM_CONVERT" \( "$SHOT" -crop 600x380+0+0 +repage -alpha off \) \
    \( "$(picture picIntro.png)" -crop 600x380+0+0 +repage \) -fuzz 1% -metric AE -compare -format '%[distortion]' info:)"
  [ "$differ" = 0 ]
}
poll 10 intro_roughly || fail "the 30-bit screen does not show the intro"
quit_key Escape
expect_exit_ok 10
stop_x
log "30-bit screen"

XVFB_SCREEN=1024x768x8 start_x
start_game
wait_exit 10
[ "$GAME_STATUS" -eq 1 ] || fail "on an 8-bit screen the game ended with status $GAME_STATUS, expected 1"
grep -q "cannot open the game window: this display cannot show the game" "$WORK/game.err" ||
  fail "on an 8-bit screen the game said no clear word"
log "8-bit screen: $(head -1 "$WORK/game.err")"
log "ok"
