#!/usr/bin/env bash
# Settings kept between runs by the real game, in a settings folder of the test's own
# (XDG_CONFIG_HOME): M, S, C, G and F11 come back at the next start; a stage reached is
# offered on the intro and Enter starts there; --windowed wins over a kept full screen for
# its run without changing what is kept; a damaged, unreadable or unwritable settings file
# gives the defaults with one line on stderr, and the game plays on.
# PELBO_E2E_SHOTS=DIR keeps a screenshot of the intro's offers there (intro-continue.png).
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
XVFB_SCREEN=1024x768x24 start_x wm

SETTINGS="$XDG_CONFIG_HOME/pelbo-colors/settings"
OFFERS="220x48+0+0" # the intro's corner left of the title, where the offers are drawn

client_size() { xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
size_is() { [ "$(client_size)" = "$1" ]; }
kept() { grep -qx "$1" "$SETTINGS" 2>/dev/null; }
# The intro with something offered in its corner, the rest of it as the picture is.
shows_offers() {
  shot || return 1
  same_except "$SHOT" picIntro.png "$SCROLL_BAND" "$OFFERS" &&
    [ "$(diff_count "$SHOT" "$(picture picIntro.png)" "$OFFERS")" -gt 100 ]
}
stderr_lines() { grep -c . "$WORK/game.err" || true; }
quit_from_intro() {
  quit_key Escape
  expect_exit_ok 10
}

log "first run: nothing kept, the plain intro; M, S, C, G and F11 are kept as they are pressed"
start_game
wait_window
expect_screen intro 10
[ ! -e "$SETTINGS" ] || fail "a settings file was written before anything changed"
for k in m s c g; do key "$k"; done
poll 10 kept "gentle-deal on" || fail "G was not kept: $(cat "$SETTINGS" 2>&1)"
for line in "music off" "sound off" "colour-marks on" "stage-reached 1"; do
  kept "$line" || fail "'$line' is not in the settings file: $(cat "$SETTINGS")"
done
key F11
poll 10 size_is 1024x768 || fail "F11 did not switch to full screen"
poll 10 kept "full-screen on" || fail "full screen was not kept"
quit_from_intro
expect_quiet_stderr

log "second run: full screen again; F11 back to a window; the gentler deal on the intro"
start_game
wait_window
poll 10 size_is 1024x768 || fail "the kept full screen did not come back (window $(client_size))"
key F11
poll 10 size_is 600x400 || fail "F11 did not leave full screen"
poll 10 kept "full-screen off" || fail "leaving full screen was not kept"
expect_screen offers 10
quit_from_intro

log "a stage reached: offered on the intro, Enter starts there, space at the first"
sed -i 's/^stage-reached .*/stage-reached 7/; s/^gentle-deal .*/gentle-deal off/' "$SETTINGS"
start_game
wait_window
expect_screen offers 10
if [ -n "${PELBO_E2E_SHOTS:-}" ]; then
  mkdir -p "$PELBO_E2E_SHOTS"
  xwd -silent -id "$WIN" | "$IM_CONVERT" xwd:- "$PELBO_E2E_SHOTS/intro-continue.png"
fi
key Return
expect_screen dealt_game 20
shot "$WORK/stage7.xwd"
key space
poll 20 eval 'shows_dealt_game && [ "$(diff_count "$SHOT" "$WORK/stage7.xwd" "$LABEL_BOX")" -gt 0 ]' ||
  fail "space did not start a game with another stage label"
key Escape
expect_screen offers 10
quit_from_intro
kept "stage-reached 7" || fail "the stage reached was lost: $(cat "$SETTINGS")"

log "--windowed wins over a kept full screen for its run, and changes nothing kept"
sed -i 's/^full-screen .*/full-screen on/' "$SETTINGS"
cp "$SETTINGS" "$WORK/before"
WIN=""
env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout -k 5 90 "$EXE" --windowed >"$WORK/game.out" 2>"$WORK/game.err" &
GAME_PID=$!
wait_window
sleep 1
size_is 600x400 || fail "--windowed did not win over the kept full screen"
quit_from_intro
cmp -s "$SETTINGS" "$WORK/before" || fail "a run with --windowed changed the settings: $(cat "$SETTINGS")"

# trouble NAME NOTE [play]: a run with settings that cannot be had shows the plain intro,
# says NOTE in one line on stderr (after M, which tries to keep music off), plays a stage
# with "play", and ends as ever.
trouble() {
  log "$1 settings: the defaults, one line on stderr, the game plays on"
  start_game
  wait_window
  expect_screen intro 10
  key m
  if [ "${3:-}" = play ]; then
    key space
    expect_screen dealt_game 20
    key Escape
    expect_screen intro 10
  fi
  quit_from_intro
  [ "$(stderr_lines)" -eq 1 ] || fail "$1 settings: expected one line on stderr, got: $(cat "$WORK/game.err")"
  grep -q "$2" "$WORK/game.err" || fail "$1 settings: stderr does not say '$2': $(cat "$WORK/game.err")"
}

printf 'pelbo-colors settings 1\nstage-reached 70\n' >"$SETTINGS"
trouble damaged "damaged (line 2"
kept "music off" || fail "a damaged file was not replaced by good settings at the first change"

rm "$SETTINGS"
mkdir "$SETTINGS"
trouble unreadable "cannot be read"
rmdir "$SETTINGS"

# A file where the settings folder would go: nothing can be made or written there, as in a
# read-only home (root writes into read-only folders, so a permission would not stop it).
export XDG_CONFIG_HOME="$WORK/a-file"
: >"$XDG_CONFIG_HOME"
trouble unwritable "cannot be kept" play
log "pass"
