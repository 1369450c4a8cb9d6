# Shared helpers of the end-to-end scripts: a private X server, the game under `timeout`,
# screenshots and pixel comparisons. Sourced, never run on its own.
#
#   source "$(dirname "$0")/lib/common.bash"
#   e2e_init "$@"          # the game executable is $1
#   start_x [wm]           # Xvfb (and openbox with "wm"); XVFB_SCREEN=WxHxDEPTH, 1024x768x24 by default
#   stop_x                 # ends them, so that a script can start another server
#   start_game             # the game in the background; GAME_PID, then wait_window -> WIN
#   hold_clock             # the game's clock stands still (an animation cannot end) until
#   release_clock          # it is released: how a test catches the game inside one
#
# A script runs on its own too: `bash tests/e2e/play.sh build/pelbo-colors`.
# PELBO_E2E_KEEP=1 keeps the work folder (screenshots, logs) of a failed run;
# PELBO_ASSET_DIR names the reference pictures when the executable has no build tree beside it.

# Region names are used by some scripts only; shot takes an optional file.
# shellcheck disable=SC2034,SC2119,SC2120
set -eEuo pipefail

E2E_NAME="$(basename "${BASH_SOURCE[1]:-$0}" .sh)"
E2E_SOURCE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
IM_CONVERT=/usr/bin/convert  # /usr/local/bin/convert on these machines is not ImageMagick

# The game's 600 x 400 client area and its fixed regions.
SCROLL_BAND="600x17+0+380"    # rows 380..396: the scroll text and its shadow
LINK_AREA="141x10+232+52"
LABEL_BOX="176x40+412+14"     # the dark box the stage label is printed into
PREVIEW_AREA="128x82+457+121" # current and next piece, and the slide between them
CURRENT_SLOT="48x48+457+121"
NEXT_SLOT="48x48+536+150"
TRAY_AREA="180x48+412+278"
TRAY_SLOT0="48x48+412+278"

WORK=""
XVFB_PID=""
WM_PID=""
GAME_PID=""
WATCHER_PID=""
WIN=""
EXE=""
ASSET_DIR=""

E2E_START_MS=$(($(date +%s%N) / 1000000))
log() { printf '[%s %5.1fs] %s\n' "$E2E_NAME" "$(((($(date +%s%N) / 1000000) - E2E_START_MS) / 100))e-1" "$*"; }

fail() {
  printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
  if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
    local status=0
    wait "$GAME_PID" 2>/dev/null || status=$?
    printf '[%s] the game had ended by then, with status %s\n' "$E2E_NAME" "$status" >&2
    GAME_PID=""
  fi
  if [ -n "$WORK" ] && [ -s "$WORK/game.err" ]; then
    printf '[%s] the game said on stderr:\n' "$E2E_NAME" >&2
    sed 's/^/    /' "$WORK/game.err" >&2
  fi
  exit 1
}

on_error() { fail "unexpected failure of '$2' (line $1)"; }

cleanup() {
  local status=$?
  trap - ERR
  set +e
  if declare -F on_cleanup >/dev/null; then on_cleanup; fi
  stop_game
  stop_x
  if [ -n "$WORK" ]; then
    if [ "$status" -ne 0 ] && [ -n "${PELBO_E2E_KEEP:-}" ]; then
      echo "[$E2E_NAME] kept $WORK" >&2
    else
      rm -rf "$WORK"
    fi
  fi
  exit "$status"
}

# Milliseconds since the epoch.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# How many times longer than on a quiet machine a wait may take before it counts as failed:
# a machine busy with other work slows the game, the X server and the screenshots alike.
E2E_PATIENCE="${PELBO_E2E_PATIENCE:-3}"

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS (times the
# patience).
poll() {
  local seconds=$1
  shift
  local deadline=$(($(now_ms) + seconds * E2E_PATIENCE * 1000))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# The pictures the executable was built from: those of its own build tree when it has one.
find_asset_dir() {
  if [ -n "${PELBO_ASSET_DIR:-}" ]; then
    echo "$PELBO_ASSET_DIR"
    return
  fi
  local dir cache
  dir="$(dirname "$EXE")"
  for cache in "$dir/CMakeCache.txt" "$dir/../CMakeCache.txt"; do
    if [ -f "$cache" ]; then
      local found
      found="$(sed -n 's/^PELBO_ASSET_DIR:[A-Z]*=//p' "$cache")"
      if [ -n "$found" ]; then
        echo "$found"
        return
      fi
    fi
  done
  echo "$E2E_SOURCE_DIR/assets"
}

e2e_init() {
  [ $# -ge 1 ] || fail "usage: bash $E2E_NAME.sh /path/to/pelbo-colors"
  EXE="$(readlink -f "$1")"
  [ -x "$EXE" ] || fail "the game executable $1 does not exist"
  local tool
  for tool in Xvfb xdotool xprop xwd xwininfo "$IM_CONVERT" timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done
  WORK="$(mktemp -d "${TMPDIR:-/tmp}/pelbo-e2e-$E2E_NAME.XXXXXX")"
  trap cleanup EXIT
  trap 'on_error $LINENO "$BASH_COMMAND"' ERR
  ASSET_DIR="$(find_asset_dir)"
  [ -f "$ASSET_DIR/pictures/picIntro.png" ] || fail "no reference pictures in $ASSET_DIR/pictures"
  unset WAYLAND_DISPLAY
  # A player who has seen the guide: space starts a game at once (guide.sh unsets it).
  export PELBO_GUIDE_SEEN=1
  # The game keeps its settings under XDG_CONFIG_HOME: each script starts from none, and
  # never reads or changes the settings of whoever runs it.
  export XDG_CONFIG_HOME="$WORK/config"
}

# xvfb_started FILE: waits until the server has written its display number to FILE (true)
# or has ended (false).
xvfb_started() {
  local deadline=$(($(now_ms) + 20000 * E2E_PATIENCE))
  until grep -q '^[0-9]' "$1"; do
    kill -0 "$XVFB_PID" 2>/dev/null && [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# start_x [wm]: a private X server on a free display, with openbox when "wm" is given.
start_x() {
  local fdfile="$WORK/display" try
  # -displayfd picks a free display number and writes it once the server accepts clients
  # (its log says "server already running" for each number it found taken: no failure). On
  # a busy machine that may take a minute; a server that ended instead is tried again.
  for try in 1 2 3 4 5; do
    : >"$fdfile"
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${XVFB_SCREEN:-1024x768x24}" 3>"$fdfile" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    xvfb_started "$fdfile" && break
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
    [ "$try" -lt 5 ] || fail "Xvfb did not start: $(tail -3 "$WORK/xvfb.log")"
    log "Xvfb did not start (try $try): $(tail -1 "$WORK/xvfb.log")"
  done
  export DISPLAY=":$(head -1 "$fdfile")"
  if [ "${1:-}" = wm ]; then
    command -v openbox >/dev/null || fail "openbox is missing (scripts/setup installs it)"
    openbox --sm-disable --startup "touch $WORK/wm-ready" >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    poll 20 test -e "$WORK/wm-ready" || fail "openbox did not start"
  fi
}

stop_x() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  WM_PID=""
  XVFB_PID=""
  rm -f "$WORK/wm-ready"
}

# The game's clock: every game started here watches this file, and while it exists its clock
# stands still (PELBO_TEST_HOLD_CLOCK). A test that needs an animation to be running holds
# the clock before the key that starts it, so that no load on the machine can end it first.
hold_file() { echo "$WORK/hold-clock"; }
hold_clock() { : >"$(hold_file)"; }
release_clock() { rm -f "$(hold_file)"; }

# start_game [EXECUTABLE] [NAME=VALUE...]: the game in the background, its output in
# $WORK/game.out and $WORK/game.err. Audio goes to the dummy driver unless told otherwise.
start_game() {
  local exe="$EXE"
  if [ $# -gt 0 ] && [[ "$1" != *=* ]]; then
    exe="$1"
    shift
  fi
  WIN=""
  release_clock
  env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PELBO_TEST_HOLD_CLOCK="$(hold_file)" "$@" timeout -k 5 900 "$exe" >"$WORK/game.out" 2>"$WORK/game.err" &
  GAME_PID=$!
}

# start_game_watched [NAME=VALUE...]: the game in the background under a small perl
# watcher (perl is part of every Debian system) that tells a normal exit from death by a
# signal, which a shell's status cannot: when the game ends, "$WORK/watched" holds
# "exit N" or "signal N" and the CPU seconds the game used. GAME_PID is the game itself.
# GAME_PREFIX, an array, is a command that execs the game in its own process (prlimit ...).
GAME_PREFIX=()
start_game_watched() {
  WIN=""
  release_clock
  rm -f "$WORK/watched" "$WORK/watched.pid"
  # shellcheck disable=SC2016  # the watcher is a perl program, quoted as it stands
  env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PELBO_TEST_HOLD_CLOCK="$(hold_file)" "$@" /usr/bin/perl -e '
    my ($out, $pidfile, @cmd) = @ARGV;
    my $pid = fork() // die "fork: $!";
    # As from a terminal: a background job of a script would start with SIGINT ignored.
    if ($pid == 0) { $SIG{$_} = "DEFAULT" for qw(INT TERM HUP); exec(@cmd) or exit 127; }
    open(my $p, ">", $pidfile) or die; print $p "$pid\n"; close($p);
    $SIG{ALRM} = sub { kill("KILL", $pid) };
    alarm(900);
    waitpid($pid, 0);
    my $status = $?;
    my @t = times();
    open(my $o, ">", "$out.tmp") or die;
    printf $o "%s %.2f\n", ($status & 127) ? "signal " . ($status & 127) : "exit " . ($status >> 8), $t[2] + $t[3];
    close($o);
    rename("$out.tmp", $out);
  ' "$WORK/watched" "$WORK/watched.pid" "${GAME_PREFIX[@]}" "$EXE" >"$WORK/game.out" 2>"$WORK/game.err" &
  WATCHER_PID=$!
  poll 10 test -s "$WORK/watched.pid" || fail "the watcher did not start the game"
  GAME_PID="$(cat "$WORK/watched.pid")"
}

# wait_watched SECONDS: waits for the watched game to end; WATCHED_HOW ("exit N" or
# "signal N") and WATCHED_CPU (seconds) say how it ended.
wait_watched() {
  poll "$1" test -s "$WORK/watched" || fail "the game still runs $1 s after it was told to end"
  wait "$WATCHER_PID" 2>/dev/null || true
  GAME_PID=""
  read -r how number WATCHED_CPU <"$WORK/watched"
  WATCHED_HOW="$how $number"
}

game_running() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }
game_ended() { ! game_running; }

stop_game() {
  if game_running; then
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null || true
  fi
  GAME_PID=""
}

# wait_window: the game's visible window into WIN.
wait_window() {
  local deadline=$(($(now_ms) + 30000 * E2E_PATIENCE)) id
  while :; do
    id="$(xdotool search --onlyvisible --name '^Pelbo Colors' 2>/dev/null | head -1 || true)"
    if [ -n "$id" ]; then
      WIN="$id"
      return
    fi
    game_running || fail "the game ended before its window appeared"
    [ "$(now_ms)" -lt "$deadline" ] || fail "no game window within $((30 * E2E_PATIENCE)) s"
    sleep 0.1
  done
}

# wait_exit SECONDS: waits for the game to end; its exit status into GAME_STATUS.
wait_exit() {
  poll "$1" game_ended || fail "the game still runs $1 s after it was told to end"
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
  [ "$GAME_STATUS" -ne 124 ] || fail "the game hung and was killed by timeout"
}

expect_exit_ok() {
  wait_exit "${1:-10}"
  [ "$GAME_STATUS" -eq 0 ] || fail "the game ended with status $GAME_STATUS, expected 0"
}

key() { xdotool key --window "$WIN" "$@" 2>>"$WORK/xdotool.log" || fail "cannot send the key $* to the game window"; }

# quit_key KEY: a key that ends the game. The window may be gone before the release, so the
# release goes to the server itself: a key left down there would reach the next game the
# moment its window gets the focus.
quit_key() {
  xdotool keydown --window "$WIN" "$1" 2>>"$WORK/xdotool.log" || fail "cannot send the key $1 to the game window"
  xdotool keyup "$1" 2>>"$WORK/xdotool.log" || true
}

# click X Y [BUTTON]: a real pointer click at client coordinates, the left button by default.
click() {
  xdotool mousemove --window "$WIN" "$1" "$2" click "${3:-1}" 2>>"$WORK/xdotool.log" ||
    fail "cannot click at ($1, $2) in the game window"
}

# shot [FILE]: the window's client area as an X window dump (ImageMagick reads it as is).
# With VIEW="SCALE X Y" it is the game's image as drawn in the window: the 600 x 400 image
# enlarged SCALE times at (X, Y), brought back to its own size.
SHOT=""
VIEW=""
shot() {
  local file="${1:-$WORK/now.xwd}"
  SHOT="$file"
  xwd -silent -id "$WIN" >"$file" || return 1
  if [ -n "$VIEW" ]; then
    local scale x y
    read -r scale x y <<<"$VIEW"
    SHOT="$file.miff"
    "$IM_CONVERT" "$file" -crop "$((600 * scale))x$((400 * scale))+$x+$y" +repage -sample "$((100 / scale))%" "$SHOT"
  fi
}

# picture NAME: a reference picture, decoded once into a quickly read copy.
picture() {
  local copy="$WORK/ref/$1.miff"
  if [ ! -f "$copy" ]; then
    mkdir -p "$WORK/ref"
    "$IM_CONVERT" "$ASSET_DIR/pictures/$1" -alpha off "$copy" || fail "cannot read $ASSET_DIR/pictures/$1"
  fi
  echo "$copy"
}

# ae A_ARGS... -- B_ARGS...: how many pixels differ between two ImageMagick image
# expressions; -1 when they cannot be compared.
ae() {
  local a=() out
  while [ "$1" != -- ]; do
    a+=("$1")
    shift
  done
  shift
  out="$("$IM_CONVERT" \( "${a[@]}" -alpha off \) \( "$@" -alpha off \) -metric AE -compare \
    -format '%[distortion]' info: 2>&1)" || true
  if [[ "$out" =~ ^[0-9]+$ ]]; then
    echo "$out"
  else
    echo "[$E2E_NAME] comparison failed: $out" >&2
    echo -1
  fi
}

# diff_count A B [GEOMETRY [GEOMETRY_B]]: how many pixels differ between images A and B, or
# between a region of A and the same (or another same-sized) region of B.
diff_count() {
  if [ -n "${3:-}" ]; then
    ae "$1" -crop "$3" +repage -- "$2" -crop "${4:-$3}" +repage
  else
    ae "$1" -- "$2"
  fi
}

# blackout RECT...: ImageMagick arguments that paint the WxH+X+Y rectangles black.
blackout() {
  local g w h x y
  printf '%s\n' -fill black
  for g in "$@"; do
    IFS='x+' read -r w h x y <<<"$g"
    printf '%s\n' -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))"
  done
}

# same_except IMAGE PICTURE RECT...: true when the image equals the picture outside the rectangles.
same_except() {
  local image=$1 name=$2
  shift 2
  local key ref args
  key="$(printf '%s ' "$name" "$@" | md5sum | cut -c1-12)"
  ref="$WORK/ref/masked-$key.miff"
  mapfile -t args < <(blackout "$@")
  [ -f "$ref" ] || "$IM_CONVERT" "$(picture "$name")" "${args[@]}" "$ref"
  [ "$(ae "$image" -alpha off "${args[@]}" -- "$ref")" -eq 0 ]
}

# Screen predicates, each on a fresh screenshot.
shows_intro() {
  shot || return 1
  same_except "$SHOT" picIntro.png "$SCROLL_BAND"
}

# The game screen outside everything the game draws on: board cells, label, pieces, tray.
board_cells() {
  local c r
  for c in 0 1 2 3 4 5 6 7; do
    for r in 0 1 2 3 4 5 6 7; do
      echo "48x48+$((4 + 49 * c))+$((4 + 49 * r))"
    done
  done
}

shows_game_frame() {
  shot || return 1
  # shellcheck disable=SC2046
  same_except "$SHOT" picPlayground.png $(board_cells) "$LABEL_BOX" "$PREVIEW_AREA" "$TRAY_AREA"
}

# region_is IMAGE GEOMETRY PICTURE: the region equals the same region of the picture.
region_is() { [ "$(diff_count "$1" "$(picture "$3")" "$2")" -eq 0 ]; }

# A game that is set up and dealt: frame in place, the first and last cells revealed, both
# pieces shown.
shows_dealt_game() {
  shows_game_frame || return 1
  local region
  for region in "48x48+4+4" "48x48+347+347" "$CURRENT_SLOT" "$NEXT_SLOT"; do
    ! region_is "$SHOT" "$region" picPlayground.png || return 1
  done
}

# link_is normal|lit: the intro's link shows that state of its picture.
link_is() {
  local y0=0
  [ "$1" = lit ] && y0=10
  shot || return 1
  [ "$(diff_count "$SHOT" "$(picture sprLink.png)" "$LINK_AREA" "141x10+0+$y0")" -eq 0 ]
}

# white_pixels IMAGE GEOMETRY: how many pure white pixels the region holds.
white_pixels() {
  "$IM_CONVERT" "$1" -alpha off -crop "$2" +repage -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# expect_screen WHAT SECONDS: polls a predicate ("intro", "game_frame", "dealt_game").
expect_screen() {
  poll "$2" "shows_$1" || {
    [ -n "$SHOT" ] && "$IM_CONVERT" "$SHOT" "$WORK/failed-$1.png" 2>/dev/null
    fail "the window does not show the $1 screen within $2 s"
  }
}

# audio_peak FILE FROM TO: the largest absolute sample, in thousandths of full scale, of the
# float32 samples between byte offsets FROM and TO of a disk-driver capture.
audio_peak() {
  local from=$(($2 / 8 * 8)) to=$3
  dd if="$1" iflag=skip_bytes,count_bytes skip="$from" count="$((to - from))" bs=64K status=none |
    od -An -v -f -w8 |
    awk 'BEGIN { m = 0 } { for (i = 1; i <= NF; i++) { v = $i + 0; if (v < 0) v = -v; if (v > m) m = v } }
         END { printf "%d\n", m * 1000 }'
}

file_size() { stat -c %s "$1"; }

# expect_quiet_stderr: the game printed nothing but SDL's own notice of the disk audio driver.
expect_quiet_stderr() {
  if grep -v -e '^CRITICAL: You are using the SDL disk i/o audio driver!$' -e '^CRITICAL:  Writing to file \[' \
    "$WORK/game.err" | grep -q .; then
    fail "the game wrote to stderr"
  fi
}
