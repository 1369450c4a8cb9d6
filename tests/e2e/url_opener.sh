#!/usr/bin/env bash
# The intro's link starts the desktop's URL opener as any program would be started: with no
# signal blocked or ignored, so that kill, Ctrl-C or a logout's SIGHUP end it and the browser
# it starts. Quick clicks start one opener, not one each; once the last one has ended and
# a couple of seconds have passed, the link opens again.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x wm

# An opener that notes each start and then stays, as a browser does.
mkdir -p "$WORK/opener"
cat >"$WORK/opener/xdg-open" <<EOF_OPENER
#!/bin/sh
echo \$\$ >>"$WORK/opener.starts"
exec sleep 60
EOF_OPENER
chmod +x "$WORK/opener/xdg-open"
on_cleanup() {
  local pid
  [ -f "$WORK/opener.starts" ] && while read -r pid; do kill "$pid" 2>/dev/null; done <"$WORK/opener.starts"
}
starts() { grep -c . "$WORK/opener.starts" 2>/dev/null || echo 0; }
ended() { [ ! -d "/proc/$1" ] || grep -qs '^State:[[:space:]]*Z' "/proc/$1/status"; }
# Signal sets from /proc are hexadecimal masks; bit n-1 is signal n.
masks_free_of_shutdown_signals() {
  local field value
  for field in SigBlk SigIgn; do
    value=$((16#$(sed -n "s/^$field:[[:space:]]*//p" "/proc/$1/status")))
    (((value >> 0) & 1 || (value >> 1) & 1 || (value >> 14) & 1)) && return 1  # HUP, INT, TERM
  done
  return 0
}

start_game_watched PATH="$WORK/opener:$PATH"
wait_window
expect_screen intro 10
click 300 57
poll 5 test -s "$WORK/opener.starts" || fail "the link did not start the URL opener"
opener="$(head -1 "$WORK/opener.starts")"
poll 5 grep -q '^sleep' "/proc/$opener/comm" || fail "the opener did not come up"
masks_free_of_shutdown_signals "$opener" ||
  fail "the opener runs with shutdown signals blocked or ignored: $(grep -E '^Sig(Blk|Ign)' "/proc/$opener/status" | tr '\n' ' ')"
kill -TERM "$opener"
poll 3 ended "$opener" || fail "SIGTERM did not end the opener"
log "the opener started with no signal blocked or ignored, and SIGTERM ended it"

# Twenty quick clicks: one opener.
sleep 2.5
: >"$WORK/opener.starts"
for _ in $(seq 20); do
  click 300 57
  sleep 0.05
done
sleep 1
[ "$(starts)" -eq 1 ] || fail "20 quick clicks started $(starts) openers"
opener="$(head -1 "$WORK/opener.starts")"
# While it runs, even a later click starts no other.
sleep 2
click 300 57
sleep 0.5
[ "$(starts)" -eq 1 ] || fail "a click while the opener still ran started another"
kill -TERM "$opener"
poll 3 ended "$opener" || fail "SIGTERM did not end the opener"
sleep 2.5
click 300 57
poll 5 test "$(starts)" -eq 2 || fail "the link did not open again once the opener had ended"
log "20 quick clicks started one opener; the link opened again after it ended"

xdotool mousemove --window "$WIN" 20 300 2>>"$WORK/xdotool.log"
quit_key Escape
wait_watched 10
[ "$WATCHED_HOW" = "exit 0" ] || fail "the game ended with $WATCHED_HOW"
log "ok"
