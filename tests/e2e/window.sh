#!/usr/bin/env bash
# The window on a 1920 x 1080 desktop: it opens at scale 2, the image is the scale-1 image
# with every pixel doubled, the pointer comes back in image pixels, a window resized from
# outside (larger, or smaller than the image) shows the image centred at the largest whole
# scale with clicks on the bars going nowhere, and F11 / Alt+Enter switch full screen and back
# without touching the game.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
XVFB_SCREEN=1920x1080x24 start_x wm

start_game
wait_window
client_size() { xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { [ "$(client_size)" = "$1" ]; }
poll 10 size_is 1200x800 || fail "the window is $(client_size) on a 1920x1080 screen, expected 1200x800"

xdotool mousemove --window "$WIN" 40 600
VIEW="2 0 0"
poll 10 shows_intro || fail "at scale 2 the window is not the intro with every pixel doubled"

# Window pixel (466, 106) is image pixel (233, 53), inside the link; (464, 104) is (232, 52).
xdotool mousemove --window "$WIN" 466 106
poll 10 link_is lit || fail "the pointer at window (466, 106) did not light the link"
xdotool mousemove --window "$WIN" 464 104
poll 10 link_is normal || fail "the pointer at window (464, 104) lit the link"
log "scale 2: pixels doubled, pointer mapped"

# Resized from outside: 1000 x 700 shows scale 1 centred at (200, 150).
xdotool windowsize "$WIN" 1000 700
poll 10 size_is 1000x700 || fail "the window did not take 1000x700"
xdotool mousemove --window "$WIN" 10 10
VIEW="1 200 150"
poll 10 shows_intro || fail "at 1000x700 the intro is not drawn at scale 1 centred"

# Squeezed below the image's size (a tiling window manager does it): the game lives on.
xdotool windowsize "$WIN" 300 200 || true
sleep 1
game_running || fail "the game died when its window was made smaller than the image"
xdotool windowsize "$WIN" 1000 700
poll 10 size_is 1000x700 || fail "the window did not come back to 1000x700"
poll 10 shows_intro || fail "after being squeezed the intro is not drawn again"
log "outside resizes"

key space
poll 20 shows_dealt_game || fail "no dealt game at 1000x700"
# Window (481, 145) lies on the top bar; unmapped it would be the current piece.
click 481 145
sleep 1
shows_dealt_game || fail "the game screen changed"
region_is "$SHOT" "$TRAY_AREA" picPlayground.png || fail "a click on the bar set the piece aside"
"$IM_CONVERT" "$SHOT" "$WORK/before.miff"

same_game() { shot && [ "$(diff_count "$SHOT" "$WORK/before.miff")" -eq 0 ]; }
full_game() { VIEW="2 360 140" same_game; }
windowed_game() { VIEW="1 200 150" same_game; }
for toggle in F11 alt+Return; do
  key "$toggle"
  poll 10 size_is 1920x1080 || fail "$toggle did not switch to full screen (window $(client_size))"
  poll 10 full_game || fail "full screen after $toggle does not show the same game at scale 2, centred"
  key "$toggle"
  poll 10 size_is 1000x700 || fail "$toggle did not switch back to the window (window $(client_size))"
  poll 10 windowed_game || fail "back from full screen the game is not the same"
done
log "full screen and back"

quit_key Escape
poll 10 shows_intro || fail "Escape did not return to the intro"
quit_key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
