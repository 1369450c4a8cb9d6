#!/usr/bin/env bash
# Playing the real game: space shows the game screen with its label and pieces, clicks
# during the reveal are dropped, the storage bin takes the current piece, RESET empties it,
# every mouse button acts like the left one, the music keys switch the music that reaches
# the sound device, QUIT and Escape go back to the intro (also in the middle of the
# reveal), and Escape on the intro ends with status 0.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x wm

AUDIO="$WORK/audio.raw"
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO"
wait_window
expect_screen intro 10

# music_peak: the loudest sample of the next quarter of a second of output, in thousandths.
# Every quarter of a second of the tune holds notes well above 0.05.
audio_reaches() { [ "$(file_size "$AUDIO")" -ge "$1" ]; }
music_peak() {
  local from to
  from="$(file_size "$AUDIO")"
  poll 10 audio_reaches $((from + 88200)) || return 1
  to="$(file_size "$AUDIO")"
  audio_peak "$AUDIO" "$from" "$to"
}
# silence_peak: the loudest sample written over the next half second. With nothing to
# play the device rests and writes nothing at all, which counts as silence too.
silence_peak() {
  local from
  from="$(file_size "$AUDIO")"
  sleep 0.5
  audio_peak "$AUDIO" "$from" "$(file_size "$AUDIO")"
}
music_is() {  # on | off
  local peak
  if [ "$1" = on ]; then
    peak="$(music_peak)" && [ "$peak" -ge 10 ]
  else
    peak="$(silence_peak)" && [ "$peak" -le 1 ]
  fi
}
# expect_music on|off WHEN: a key takes effect once the game gets to it, so poll.
expect_music() { poll 10 music_is "$1" || fail "$2: the music is not $1"; }
expect_music on "start-up"
log "intro with music"

log "space, and a click during the reveal"
# A click during the reveal must neither act then nor later: the bin stays empty. The
# game's clock stands still until the click is in, so the reveal is surely running.
hold_clock
key space
click 481 145
expect_screen game_frame 10
if shows_dealt_game; then fail "the reveal was over though the game's clock stood still"; fi
release_clock
expect_screen dealt_game 20
[ "$(white_pixels "$SHOT" "90x24+470+20")" -ge 20 ] || fail "the stage label shows no text"
region_is "$SHOT" "$TRAY_AREA" picPlayground.png || fail "a click during the reveal set a piece aside"

log "a dealt game with its label and an empty bin"
# The current piece goes into the bin; RESET replays the stage with an empty bin. Every
# mouse button acts alike: the right one sets aside, the middle one quits.
# The next click waits until the deal has shown both pieces again, so that it acts on a
# known screen (a click during the slide would be kept and act after it).
tray_holds_piece() { shows_dealt_game && ! region_is "$SHOT" "$TRAY_SLOT0" picPlayground.png; }
click 481 145 3
poll 10 tray_holds_piece || fail "a right click on the current piece did not put it into the storage bin"
reset_done() {
  shows_dealt_game && region_is "$SHOT" "$TRAY_AREA" picPlayground.png
}
click 450 370
poll 20 reset_done || fail "RESET did not replay the stage with an empty storage bin"

log "storage bin and RESET"
# The music key by its key code: with or without Shift or Ctrl. S twice leaves sound on.
while read -r combo state; do
  key "$combo"
  expect_music "$state" "after $combo"
done <<'EOF'
m off
M on
shift+m off
ctrl+m on
EOF
# Music off and no effect sounding: the sound device rests, the output stops growing.
key m
expect_music off "after m"
output_rests() {
  local from
  from="$(file_size "$AUDIO")"
  sleep 0.5
  [ "$(file_size "$AUDIO")" -eq "$from" ]
}
poll 10 output_rests || fail "the sound device keeps running with nothing to play"
key m
expect_music on "after m, from rest"
key s
key s
game_running || fail "the game ended after the m and s keys"
expect_screen dealt_game 10

log "music keys"
click 560 370 2
expect_screen intro 10

log "QUIT"
# Escape in the middle of the reveal: back to the intro, and the reveal does not come back.
hold_clock
key space
expect_screen game_frame 10
key Escape
expect_screen intro 10
release_clock
sleep 3
shows_intro || fail "the abandoned reveal drew over the intro"

log "Escape during the reveal"
key space
expect_screen dealt_game 20
key Escape
expect_screen intro 10
log "Escape in a game"

quit_key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
