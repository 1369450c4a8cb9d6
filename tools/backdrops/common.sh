# Sourced by every scene*/build.sh: the folders, one thread for ImageMagick, a scratch
# folder, the two steps every scene shares, and compile_tool for a scene's own painter.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
IM=/usr/bin/convert
# ImageMagick's threaded filters must not decide the bytes.
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUTDIR"
cd "$HERE"
. "$ROOT/tools/common/compile.sh"

# render SCENE.pov OUT.png [povray options]: no display, no antialiasing jitter (the same
# pixels every run); the log is shown only when POV-Ray fails.
render() {
  scene=$1 out=$2
  shift 2
  povray -D -J "$@" +I"$scene" +O"$out" >"$TMP/povray.log" 2>&1 \
    || { tail -20 "$TMP/povray.log" >&2; exit 1; }
}

# veil K: the veiled twin picBackBK.jpg of picBackK.jpg.
veil() {
  "$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack$1.jpg" "$OUTDIR/picBackB$1.jpg"
}

# grade K: brings picBackK.jpg into the set's one light (grade.sh) with the scene's own white
# balance and exposure from grades.txt, the one table where the set is tuned side by side.
grade() {
  params=$(awk -v k="$1" '$1 == k { print $2, $3 }' "$ROOT/tools/backdrops/grades.txt")
  [ -n "$params" ] || { echo "no grade for backdrop $1 in grades.txt" >&2; exit 1; }
  # shellcheck disable=SC2086 # two numbers, split on purpose
  "$ROOT/tools/backdrops/grade.sh" "$OUTDIR/picBack$1.jpg" $params
}
