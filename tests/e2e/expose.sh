#!/usr/bin/env bash
# Re-exposure: the X server keeps no copy of a covered window, so the game must show its
# picture again when another window moves away or when it is restored from the task bar.
# After each, the window shows exactly what it showed before (the scroll band aside).
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
command -v xmessage >/dev/null || fail "xmessage is missing (scripts/setup installs x11-utils)"
start_x wm

COVER_PID=""
on_cleanup() { [ -z "$COVER_PID" ] || kill "$COVER_PID" 2>/dev/null; }

# same_as_before BEFORE: the window equals the earlier dump outside the scroll band.
same_as_before() {
  shot "$WORK/after.xwd" || return 1
  local args
  mapfile -t args < <(blackout "$SCROLL_BAND")
  [ "$(ae "$WORK/after.xwd" "${args[@]}" -- "$1" "${args[@]}")" -eq 0 ]
}
covered() { shot "$WORK/covered.xwd" && [ "$(diff_count "$WORK/covered.xwd" "$1" "200x100+80+60")" -gt 0 ]; }

# cover_and_uncover BEFORE: another client's window over the game's, then gone.
cover_and_uncover() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$WIN" | grep -E '^[XY]=')"
  xmessage -geometry "300x160+$((X + 40))+$((Y + 30))" "a window over the game" 2>>"$WORK/xmessage.log" &
  COVER_PID=$!
  poll 10 covered "$1" || fail "the covering window did not appear over the game"
  kill "$COVER_PID"
  wait "$COVER_PID" 2>/dev/null || true
  COVER_PID=""
}

minimise_and_restore() {
  timeout $((10 * E2E_PATIENCE)) xdotool windowminimize --sync "$WIN" || fail "the window manager did not minimise the game"
  # xdotool grumbles on stderr when no window is active
  timeout $((10 * E2E_PATIENCE)) xdotool windowactivate --sync "$WIN" 2>>"$WORK/xdotool.log" || fail "the game was not restored"
}

start_game
wait_window
xdotool mousemove --window "$WIN" 20 300  # the pointer away from the link
expect_screen intro 10

while read -r screen how; do
  if [ "$screen" = game ] && ! shows_dealt_game; then
    key space
    expect_screen dealt_game 20
  fi
  shot "$WORK/before.xwd"
  "$how" "$WORK/before.xwd"
  poll 10 same_as_before "$WORK/before.xwd" ||
    fail "$screen screen after $how: the window does not show what it showed before"
  log "$screen screen: the same picture after $how"
done <<'EOF'
intro cover_and_uncover
intro minimise_and_restore
game cover_and_uncover
game minimise_and_restore
EOF

key Escape
expect_screen intro 10
quit_key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
