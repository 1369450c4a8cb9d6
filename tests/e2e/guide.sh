#!/usr/bin/env bash
# How to play and the refusal mark in the real game. A player who has not seen the guide:
# space on the intro shows the guide in place of a game, and a key closes it and starts the
# game; a refused click there marks its cell for a moment, and the cell then shows the board
# again. A second run: H opens the guide, a click closes it, and space then starts a game at
# once (the guide shows once).
# PELBO_E2E_SHOTS=DIR keeps screenshots there (guide.png, refusal.png).
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
unset PELBO_GUIDE_SEEN
start_x

# shows_guide: neither the intro nor the game's screen, and what the first guide showed.
GUIDE=""
shows_guide() {
  shot || return 1
  if [ -n "$GUIDE" ]; then
    [ "$(diff_count "$SHOT" "$GUIDE")" -eq 0 ]
    return
  fi
  ! same_except "$SHOT" picIntro.png "$SCROLL_BAND" && ! shows_game_frame_of "$SHOT"
}
shows_game_frame_of() {
  # shellcheck disable=SC2046
  same_except "$1" picPlayground.png $(board_cells) "$LABEL_BOX" "$PREVIEW_AREA" "$TRAY_AREA"
}
keep_shot() {
  if [ -n "${PELBO_E2E_SHOTS:-}" ]; then
    mkdir -p "$PELBO_E2E_SHOTS"
    "$IM_CONVERT" "$SHOT" "$PELBO_E2E_SHOTS/$1"
  fi
}

# Each run of the game is short: a busy machine must not reach its time limit.
log "run 1: the first space shows the guide, and a key closes it and starts the game"
start_game
wait_window
expect_screen intro 10
key space
expect_screen guide 20
cp "$SHOT" "$WORK/guide.xwd"
GUIDE="$WORK/guide.xwd"
keep_shot guide.png
sleep 0.3
shows_guide || fail "the guide changed while it showed (the scroll text ran over it?)"
key x
expect_screen dealt_game 20

log "a refused click marks its cell for a moment"
marked=""
for cell in "0 0" "7 7" "0 7" "7 0"; do
  read -r col row <<<"$cell"
  x=$((4 + 49 * col + 24)) y=$((4 + 49 * row + 24)) region="48x48+$((4 + 49 * col))+$((4 + 49 * row))"
  shot "$WORK/before.xwd"
  before="$SHOT"
  # Clicked again until a shot catches the mark: each refusal shows it anew.
  poll 10 eval 'click $x $y && shot && [ "$(diff_count "$SHOT" "$before" "$region")" -gt 0 ]' || continue
  keep_shot refusal.png
  # A cell beside the start stone takes the piece: then the cell never comes back.
  if poll 5 eval 'shot && [ "$(diff_count "$SHOT" "$before" "$region")" -eq 0 ]'; then
    marked="$cell"
    break
  fi
done
[ -n "$marked" ] || fail "no refused click showed a mark that went again"
log "marked and back: cell $marked"
stop_game

log "run 2: H opens the guide, a click closes it, and space then starts a game at once"
start_game
wait_window
expect_screen intro 10
key h
expect_screen guide 20
click 300 200
expect_screen intro 10
key space
expect_screen dealt_game 20
key Escape
expect_screen intro 10
quit_key Escape
expect_exit_ok
log "pass"
