#!/usr/bin/env bash
# scripts/check-includes refuses an include that climbs out of its folder, and nothing else.
# The compiler alone would take it: "../shell/input.h" is found beside the including file,
# whatever include roots its floor has.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-includes"
compiler="${1:-c++}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/core" "$work/src/shell"
printf '#pragma once\ninline int Dispatch() { return 1; }\n' >"$work/src/shell/input.h"
printf '#include <vector>\nint Board();\n' >"$work/src/core/board.cpp"

"$check" "$work/src" >/dev/null || { echo "a tree without climbing includes was refused"; exit 1; }

printf '#include <vector>\n  #  include "../shell/input.h"\nint Board() { return Dispatch(); }\n' >"$work/src/core/board.cpp"
"$compiler" -std=c++20 -fsyntax-only "$work/src/core/board.cpp" ||
  { echo "the climbing include was expected to compile (the check is what refuses it)"; exit 1; }
if out="$("$check" "$work/src" 2>&1)"; then
  echo "a climbing include was let through: $out"
  exit 1
fi
grep -q 'src/core/board.cpp:2:' <<<"$out" || { echo "the refusal does not name the file and line: $out"; exit 1; }
echo "refused: $(head -1 <<<"$out")"
