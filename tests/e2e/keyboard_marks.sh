#!/usr/bin/env bash
# Colour marks and keyboard play in the real game: --colour-marks starts with marks on the
# pieces in hand, C takes them off and puts them back exactly; the first arrow key shows
# the gold board cursor, the arrows move it, the mouse hides it; and the same at scale 2.
# PELBO_E2E_SHOTS=DIR keeps a screenshot of each scale there (marks-1x.png, marks-2x.png).
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
XVFB_SCREEN=1600x1000x24 start_x wm

# The cursor's frame on the left edge of its cell, 20 pixels down, as its picture draws it.
CURSOR_GOLD="#$("$IM_CONVERT" "$ASSET_DIR/pictures/sprBoardCursor.png" -alpha off -format '%[hex:p{0,20}]' info:)"

# pixel_is X Y COLOUR: the last shot's pixel at (X, Y) has that colour.
pixel_is() {
  [ "$("$IM_CONVERT" "$SHOT" -alpha off -format "%[hex:p{$1,$2}]" info: 2>/dev/null)" = "${3#\#}" ]
}

run_at_scale() {
  local scale=$1 c=$((4 + 49 * 3)) r=$((4 + 49 * 3))
  WIN=""
  env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout -k 5 90 "$EXE" --colour-marks --scale "$scale" \
    >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
  wait_window
  if [ "$scale" -ne 1 ]; then VIEW="$scale 0 0"; else VIEW=""; fi
  expect_screen intro 10
  key space
  expect_screen dealt_game 20
  local marked="$WORK/marked-$scale.xwd"
  shot "$marked"
  marked="$SHOT"

  log "scale $scale: C takes the marks off the pieces in hand and puts them back"
  key c
  # The first current piece of a game is never the wild key: it carries a mark.
  poll 5 eval 'shot && [ "$(diff_count "$SHOT" "$marked" "$CURRENT_SLOT")" -gt 0 ]' ||
    fail "C changed nothing on the current piece"
  key c
  poll 5 eval 'shot && [ "$(diff_count "$SHOT" "$marked")" -eq 0 ]' || fail "C twice is not the screen as it was"

  log "scale $scale: the arrows show and move the cursor"
  key Right
  poll 5 eval 'shot && pixel_is $c $((r + 20)) $CURSOR_GOLD' || fail "the first arrow key showed no cursor on (3, 3)"
  key Down
  poll 5 eval 'shot && pixel_is $c $((r + 49 + 20)) $CURSOR_GOLD && ! pixel_is $c $((r + 20)) $CURSOR_GOLD' ||
    fail "Down did not move the cursor to (3, 4)"
  if [ -n "${PELBO_E2E_SHOTS:-}" ]; then
    mkdir -p "$PELBO_E2E_SHOTS"
    xwd -silent -id "$WIN" | "$IM_CONVERT" xwd:- "$PELBO_E2E_SHOTS/marks-${scale}x.png"
  fi
  xdotool mousemove --window "$WIN" $((500 * scale)) $((250 * scale)) 2>>"$WORK/xdotool.log"
  poll 5 eval 'shot && ! pixel_is $c $((r + 49 + 20)) $CURSOR_GOLD' || fail "moving the mouse did not hide the cursor"

  key Escape
  expect_screen intro 10
  quit_key Escape
  expect_exit_ok
}

run_at_scale 1
run_at_scale 2
log "pass"
