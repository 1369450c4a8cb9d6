#!/usr/bin/env bash
# A flood of outside resizes (another X client sizes the game's window 20300 times, as fast
# as the X server takes it): the game draws the window once for each burst it finds waiting,
# not once a resize; after the flood it answers a key, falls idle, has not grown without
# bound, and the window shows the game at the last size. The figures (the time the game takes to answer a key and
# to fall idle after the flood, its CPU time and memory) are printed.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
POKER="$WORK/window_poker"
cc -O2 -o "$POKER" "$(dirname "$0")/lib/window_poker.c" -lX11 || fail "cannot build the X client (libx11-dev)"

# The game's CPU time in clock ticks (user + system) and its resident memory in KiB.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"; }
rss_kb() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$GAME_PID/status"; }
tick_ms=$((1000 / $(getconf CLK_TCK)))

# Without a window manager the size is the client's to set, at once.
start_x
start_game_watched
wait_window
expect_screen intro 10
key space
expect_screen dealt_game 20  # a dealt game waits for the player: nothing runs on its own
rss_before=$(rss_kb)
cpu_before=$(cpu_ticks)

shot "$WORK/unmarked.xwd"

resizes=20300
flood_start=$(now_ms)
"$POKER" resizes "$WIN" "$resizes" 1000 700
flood_end=$(now_ms)
cpu_at_end=$(cpu_ticks)
# C, the colour marks: it acts once the game has handled every event of the flood before it.
key c
VIEW="1 200 150"
marked() { shows_dealt_game && [ "$(diff_count "$SHOT" "$WORK/unmarked.xwd" "$CURRENT_SLOT")" -gt 0 ]; }
poll 60 marked || fail "the game did not answer C within 60 s of the flood"
answered=$(now_ms)
VIEW=""
# Idle: no CPU time used over half a second. The game waits for nothing, so a busy machine
# only delays the moment; the CPU time used after the flood is what the flood cost.
last=$cpu_at_end
idle_at=""
for _ in $(seq 120); do
  sleep 0.5
  now=$(cpu_ticks)
  if [ "$now" -eq "$last" ]; then
    idle_at=$(now_ms)
    break
  fi
  last=$now
done
[ -n "$idle_at" ] || fail "the game was still busy 60 s after $resizes resizes"
cpu_after_ms=$(((last - cpu_at_end) * tick_ms))
rss_after=$(rss_kb)
grown_kb=$((rss_after - rss_before))
log "$resizes resizes in $((flood_end - flood_start)) ms: C answered $((answered - flood_end)) ms after; idle $((idle_at - flood_end - 500)) to $((idle_at - flood_end)) ms after," \
  "CPU $(((cpu_at_end - cpu_before) * tick_ms)) ms during the flood and $cpu_after_ms ms after it; memory $((rss_before / 1024)).$((rss_before % 1024 * 10 / 1024)) MB" \
  "before, $((rss_after / 1024)).$((rss_after % 1024 * 10 / 1024)) MB after"
# Bounds with room to spare: SDL answers each resize it reads with two round trips to the X
# server, and a flood read whole cost about a second of CPU after it and 8 MB of queued events
# (the platform holds all but the last resize of a burst back from SDL: about 0.1 s and 3 MB).
[ "$cpu_after_ms" -lt 400 ] || fail "the game spent $cpu_after_ms ms of CPU after the flood had ended"
[ "$grown_kb" -lt 6144 ] || fail "the flood grew the game by $((grown_kb / 1024)) MB"

# The last size, 1000 x 700: the image at scale 1 in the middle.
VIEW="1 200 150"
expect_screen dealt_game 10
key Escape
expect_screen intro 10
VIEW=""
quit_key Escape
wait_watched 10
[ "$WATCHED_HOW" = "exit 0" ] || fail "the game ended with $WATCHED_HOW"
log "ok"
