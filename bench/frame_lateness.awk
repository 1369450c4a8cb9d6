# Reads the present log of a game run (see present_shim.c) and prints one line per animation
# step: "<animation> <lateness in ms>". Each step presents its frame, then waits its pitch
# (slide 25 ms, burst 15 ms, reveal and wipe 35 ms) before the next frame, so the next frame
# is due one pitch after this one; lateness is how much later it was presented.
# The steps are told apart by the rectangle they present, in image pixels (scale = -v scale):
#   reveal: one 48 x 48 cell of the board;
#   slide: the preview area 457,121 128 x 82, six times running (a deal shows it once);
#   burst: a whole row (391 x 48) or column (48 x 391), the same rectangle nine times running;
#   wipe: a row-wide strip 391 x 48 at a new height each step.
# Only frames presented after -v from (microseconds) count.
$1 >= from && ($2 == "R" || $2 == "S") {
  n++
  t[n] = $1
  x[n] = $3 / scale; y[n] = $4 / scale; w[n] = $5 / scale; h[n] = $6 / scale
}

function same(i, j) { return j >= 1 && j <= n && x[i] == x[j] && y[i] == y[j] && w[i] == w[j] && h[i] == h[j] }

END {
  for (i = 1; i < n; i++) {
    kind = ""
    if (w[i] == 48 && h[i] == 48 && x[i] + w[i] <= 395 && y[i] + h[i] <= 395) { kind = "reveal"; pitch = 35 }
    else if (x[i] == 457 && y[i] == 121 && w[i] == 128 && h[i] == 82 && (same(i, i - 1) || same(i, i + 1))) {
      kind = "slide"; pitch = 25
    }
    else if ((w[i] == 391 && h[i] == 48) || (w[i] == 48 && h[i] == 391)) {
      if (same(i, i - 1) || same(i, i + 1)) { kind = "burst"; pitch = 15 }
      else if (w[i] == 391) { kind = "wipe"; pitch = 35 }
    }
    if (kind != "") printf "%s %.3f\n", kind, (t[i + 1] - t[i]) / 1000 - pitch
  }
}
