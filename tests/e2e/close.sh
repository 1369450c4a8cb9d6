#!/usr/bin/env bash
# Closing the window through the window manager (WM_DELETE_WINDOW, never a kill) ends the
# game with status 0 in every mode: on the intro, in a dealt game, in the middle of the
# stage reveal and right after RESET, inside the wipe. The game's clock is held for those
# two, so that the animation is surely running when the window closes. The waits too short
# to hit from outside are closed in the scripted scenario tests.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/setup installs it)"
start_x wm

close_by_wmctrl() { wmctrl -i -c "$WIN"; }
close_by_alt_f4() {
  xdotool windowactivate --sync "$WIN" 2>>"$WORK/xdotool.log"
  xdotool key alt+F4  # to the focused window, where openbox's own binding catches it
}

while read -r mode how; do
  start_game
  wait_window
  expect_screen intro 10
  case "$mode" in
    intro) ;;
    game)
      key space
      expect_screen dealt_game 20
      ;;
    reveal)
      hold_clock
      key space
      expect_screen game_frame 10
      if shows_dealt_game; then fail "the reveal was over though the game's clock stood still"; fi
      ;;
    restart)
      key space
      expect_screen dealt_game 20
      hold_clock
      click 450 375  # RESET: the wipe, then a new reveal
      ;;
  esac
  sent=$(now_ms)
  "close_by_$how"
  expect_exit_ok 10
  log "closed in $mode by $how: status 0 after $(($(now_ms) - sent)) ms"
  expect_quiet_stderr
done <<'EOF'
intro wmctrl
game alt_f4
reveal wmctrl
restart wmctrl
EOF
log "ok"
