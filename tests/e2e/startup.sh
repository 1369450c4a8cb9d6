#!/usr/bin/env bash
# Start-up of the real game under a window manager: the window's caption, its size,
# centred position and icon, the intro screen as drawn before the window is first shown,
# the running scroll text, the link's hover state at the edges of its hit area, and Escape
# on the intro ending the program cleanly.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
start_x wm

start_game
wait_window
log "window $WIN"

# The caption: "Template" or the bare product name must never be what the user sees.
for prop in _NET_WM_NAME WM_NAME; do
  caption="$(xprop -id "$WIN" "$prop" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')"
  [ "$caption" = "Pelbo Colors v2.1" ] || fail "$prop is '$caption', expected 'Pelbo Colors v2.1'"
done

# 600 x 400 on a 1024 x 768 screen (no larger whole scale fits), in the middle; resizable
# down to the image's own size.
hints="$(xprop -id "$WIN" WM_NORMAL_HINTS)"
grep -q 'minimum size: 600 by 400' <<<"$hints" || fail "minimum size is not 600x400: $hints"
! grep -q 'maximum size' <<<"$hints" || fail "the window cannot be enlarged: $hints"
grep -Eq '(user|program) specified location: 212, 184' <<<"$hints" ||
  fail "no centred position (212, 184) requested: $hints"
geometry="$(xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
[ "$geometry" = 600x400 ] || fail "client area is $geometry, expected 600x400"

# The icon: 32 x 32 and pixel for pixel the icon picture, colours in order.
icon_prop="$(xprop -id "$WIN" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ')"
[ -n "$icon_prop" ] || fail "_NET_WM_ICON is not set"
IFS=, read -r icon_w icon_h _ <<<"$icon_prop"
[ "$icon_w" = 32 ] && [ "$icon_h" = 32 ] || fail "the window icon is ${icon_w}x${icon_h}, expected 32x32"
tr ',' '\n' <<<"$icon_prop" | tail -n +3 >"$WORK/icon-window.txt"
"$IM_CONVERT" "$ASSET_DIR/icon/pelbo-colors-32.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
  awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }' >"$WORK/icon-picture.txt"
cmp -s "$WORK/icon-window.txt" "$WORK/icon-picture.txt" ||
  fail "the window icon differs from $ASSET_DIR/icon/pelbo-colors-32.png"

# The intro, exactly: everything but the scroll band is picIntro, pixel for pixel.
pointer_away() { xdotool mousemove --window "$WIN" 20 300; }
pointer_away
expect_screen intro 10

# The scroll text runs: the band soon leaves picIntro's own band.
band_moved() {
  shot && ! region_is "$SHOT" "$SCROLL_BAND" picIntro.png
}
poll 10 band_moved || fail "the scroll band shows no text 10 s after start"

# The link lights up exactly inside 232 < x < 373, 52 < y < 62; each step crosses its border.
while read -r x y state; do
  xdotool mousemove --window "$WIN" "$x" "$y"
  poll 10 link_is "$state" || fail "pointer at ($x, $y): the link is not $state"
done <<'EOF'
233 53 lit
232 53 normal
233 53 lit
233 52 normal
372 61 lit
373 61 normal
372 61 lit
372 62 normal
EOF
pointer_away
expect_screen intro 10

caption="$(xprop -id "$WIN" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')"
[ "$caption" = "Pelbo Colors v2.1" ] || fail "the caption changed to '$caption'"

quit_key Escape
expect_exit_ok 10
expect_quiet_stderr
log "ok"
