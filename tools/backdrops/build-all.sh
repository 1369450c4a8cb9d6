#!/bin/sh
# Rebuilds every backdrop and its veiled twin: runs each tools/backdrops/scene*/build.sh.
# Usage: build-all.sh [K ...]   (only the given scene numbers; default all)
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
if [ $# -gt 0 ]; then
  scenes=""
  for k in "$@"; do scenes="$scenes $HERE/scene$k/build.sh"; done
else
  scenes=$(ls "$HERE"/scene*/build.sh | sort -V)
fi
for s in $scenes; do
  [ -x "$s" ] || { echo "missing or not executable: $s" >&2; exit 1; }
  name=$(basename "$(dirname "$s")")
  start=$(date +%s)
  echo "== $name"
  "$s"
  echo "   $name done in $(( $(date +%s) - start )) s"
done
