#!/usr/bin/env bash
# Faults around the game: without a display it ends at once with status 1 and says why on
# stderr; with its music file missing, empty, garbage, cut short, a directory, a pipe nobody
# writes to, a link to /dev/zero, a link loop or a 200 MB file, or with no sound device at
# all, it still starts without reading the file whole, shows the intro, starts a game on space,
# stays silent where there is no tune, and ends with status 0 without a word on stderr.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"

# No display: nothing to show the game on must be an error, not a silent invisible run, and
# the game must give up rather than wait (under `timeout`, a wait would end with 124).
while read -r case_name env_args; do
  started=$(now_ms)
  status=0
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER $env_args SDL_AUDIODRIVER=dummy \
    timeout $((20 * E2E_PATIENCE)) "$EXE" >"$WORK/game.out" 2>"$WORK/game.err" || status=$?
  took=$(($(now_ms) - started))
  [ "$status" -eq 1 ] || fail "$case_name: status $status, expected 1"
  grep -q 'cannot open the game window' "$WORK/game.err" ||
    fail "$case_name: stderr does not say that the window could not be opened"
  log "$case_name: status 1 after $took ms: $(grep -m1 'cannot open' "$WORK/game.err")"
done <<'EOF'
no-display
dead-display DISPLAY=:999 SDL_VIDEODRIVER=x11
EOF

start_x

# The music file beside a copy of the executable, in every broken form.
arrange_music() {  # CASE FOLDER
  local snd="$2/PelboColors.snd" real
  real="$(dirname "$EXE")/PelboColors.snd"
  [ -f "$real" ] || real="$ASSET_DIR/music/PelboColors.snd"
  case "$1" in
    missing) ;;
    empty) : >"$snd" ;;
    garbage) head -c 60000 "$EXE" >"$snd" ;;  # bytes of the wrong kind, no tracker header
    truncated) head -c 1500 "$real" >"$snd" ;; # a module header with its song cut off
    directory) mkdir "$snd" ;;
    fifo) mkfifo "$snd" ;;                      # nobody ever writes: opening it must not block
    dev-zero) ln -s /dev/zero "$snd" ;;         # endless: reading it must not go on for ever
    link-loop) ln -s PelboColors.snd "$snd" ;;  # a link to itself
    huge) cp "$real" "$snd" && truncate -s 200M "$snd" ;;  # a real tune with a sparse 200 MB tail
    no-sound-device) cp "$real" "$snd" ;;
  esac
}

while read -r case_name sound; do
  folder="$WORK/$case_name"
  mkdir "$folder"
  cp "$EXE" "$folder/pelbo-colors"
  arrange_music "$case_name" "$folder"
  audio="$WORK/$case_name.raw"
  started=$(now_ms)
  if [ "$sound" = no-device ]; then
    start_game "$folder/pelbo-colors" SDL_AUDIODRIVER=no-such-driver
  else
    start_game "$folder/pelbo-colors" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio"
  fi
  wait_window
  took=$(($(now_ms) - started))
  expect_screen intro 10
  # A blocking open never shows the intro; a file read whole shows in what the game read
  # (the pictures are part of the program, so it reads little more than the tune).
  read_mb=$(($(sed -n 's/^rchar: //p' "/proc/$(pgrep -P "$GAME_PID")/io") >> 20))
  [ "$read_mb" -lt 20 ] || fail "$case_name: the game read $read_mb MB to start"
  key m  # the music key with nothing to play: flips the switch, starts nothing
  key m
  key space
  # A whole stage set-up for the plain missing file; the others leave during the reveal.
  if [ "$case_name" = missing ]; then expect_screen dealt_game 20; else expect_screen game_frame 10; fi
  key Escape
  expect_screen intro 10
  quit_key Escape
  expect_exit_ok 10
  expect_quiet_stderr
  if [ "$sound" = silent ]; then
    size="$(file_size "$audio")"
    [ "$size" -gt 0 ] || fail "$case_name: the sound device got no output at all"
    cmp -s -n "$size" "$audio" /dev/zero ||
      fail "$case_name: the sound device got noise with no tune to play (peak $(audio_peak "$audio" 0 "$size")/1000)"
  fi
  log "$case_name: window after $took ms ($read_mb MB read), intro, game, status 0"
  rm -rf "$folder" "$audio"
done <<'EOF'
missing silent
empty silent
garbage silent
truncated any
directory silent
fifo silent
dev-zero silent
link-loop silent
huge silent
no-sound-device no-device
EOF
log "ok"
