# Shared by the backdrop review sheets (sourced): ImageMagick, a folder for the parts, the
# board's grid drawn over a backdrop, a label in the sheets' colours, and a backdrop pair of a
# revision and of the working tree on that grid.
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The board's grid: black lines at 48 + 49 i over the backdrop, cut to the part the board shows.
grid=""
for i in 0 1 2 3 4 5 6; do
  p=$((48 + 49 * i))
  grid="$grid line $p,0 $p,390 line 0,$p 390,$p"
done
board() { $IM "$1" -crop 391x391+0+0 +repage -fill black -draw "$grid" "$2"; }
label() {
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 15 label:"$1" \
    -bordercolor '#202020' -border 8x5 "$2"
}
# A backdrop pair of a git revision ($rev) and of the working tree, each as the board shows it:
# $tmp/old_picBack$1.png, new_picBack$1.png and the same for picBackB$1; the old files as
# $tmp/old_picBack$1.jpg and old_picBackB$1.jpg.
old_and_new_boards() {
  local f
  for f in "picBack$1" "picBackB$1"; do
    git -C "$root" show "$rev:assets/pictures/$f.jpg" > "$tmp/old_$f.jpg"
    board "$tmp/old_$f.jpg" "$tmp/old_$f.png"
    board "$pics/$f.jpg" "$tmp/new_$f.png"
  done
}
