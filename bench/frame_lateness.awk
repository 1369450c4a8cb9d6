# Reads the present log of a game run (see present_shim.c) and prints one line per animation
# step: "<animation> <lateness in ms>". A step presents its frame and then waits its pitch
# (slide 25 ms, burst 15 ms, reveal and wipe 35 ms), so the next step of the same animation
# is due one pitch after it; its lateness is how much later it was presented. The last step
# of an animation has no successor in the animation and is not counted: what follows it
# (a redraw after the deal's draws, say) is not paced by the pitch.
# The steps are told apart by the rectangle they present, in image pixels (-v scale):
#   reveal: one 48 x 48 cell of the board, 64 steps;
#   slide: the preview area 457,121 128 x 82, six steps (the deal before it presents the
#          same area once, which is why only the last six of a run count);
#   burst: a whole row (391 x 48) or column (48 x 391), the same rectangle nine times;
#   wipe: a row-wide strip 391 x 48, each step 49 pixels below the one before, seven steps.
# Only frames presented after -v from (microseconds) count.
$1 >= from && ($2 == "R" || $2 == "S") {
  n++
  t[n] = $1
  x[n] = $3 / scale; y[n] = $4 / scale; w[n] = $5 / scale; h[n] = $6 / scale
}

function same(i, j) { return x[i] == x[j] && y[i] == y[j] && w[i] == w[j] && h[i] == h[j] }
function strip(i) { return (w[i] == 391 && h[i] == 48) || (w[i] == 48 && h[i] == 391) }
function cell(i) { return w[i] == 48 && h[i] == 48 && x[i] + w[i] <= 395 && y[i] + h[i] <= 395 }
function preview(i) { return x[i] == 457 && y[i] == 121 && w[i] == 128 && h[i] == 82 }

# The animation present i continues from present i - 1, or "".
function continues(i) {
  if (i < 2) return ""
  if (cell(i) && cell(i - 1)) return "reveal"
  if (preview(i) && preview(i - 1)) return "slide"
  if (strip(i) && same(i, i - 1)) return "burst"
  if (w[i] == 391 && h[i] == 48 && w[i - 1] == 391 && h[i - 1] == 48 && y[i] == y[i - 1] + 49) return "wipe"
  return ""
}

function flush(   k, first) {
  if (kind == "") return
  # The run is presents start..stop; an animation of `steps` steps is its last `steps` presents.
  first = stop - steps[kind] + 1
  if (first < start) first = start
  for (k = first + 1; k <= stop; k++) printf "%s %.3f\n", kind, (t[k] - t[k - 1]) / 1000 - pitch[kind]
  kind = ""
}

END {
  pitch["slide"] = 25; pitch["burst"] = 15; pitch["reveal"] = 35; pitch["wipe"] = 35
  steps["slide"] = 6; steps["burst"] = 9; steps["reveal"] = 64; steps["wipe"] = 7
  kind = ""
  for (i = 2; i <= n; i++) {
    k = continues(i)
    if (k != "" && k == kind) { stop = i; continue }
    flush()
    if (k != "") { kind = k; start = i - 1; stop = i }
  }
  flush()
}
