#!/usr/bin/env bash
# The command line of the real executable: --version and --help answer on stdout and exit 0
# (non-zero, with a message, when stdout cannot take the answer), a line that cannot be used
# is told on stderr with exit status 2. None of them may open a
# window: there is no X display here, so an attempt would end with status 1 instead.
source "$(dirname "$0")/lib/common.bash"
e2e_init "$@"
version="$(sed -n 's/^project(PelboColors VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE_DIR/CMakeLists.txt")"

# run ARGS...: the game without a display; STATUS, $WORK/out and $WORK/err.
run() {
  STATUS=0
  env -u DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout -k 5 20 "$EXE" "$@" \
    >"$WORK/out" 2>"$WORK/err" || STATUS=$?
}

run --version
[ "$STATUS" -eq 0 ] || fail "--version ended with status $STATUS"
[ "$(cat "$WORK/out")" = "Pelbo Colors $version" ] || fail "--version printed '$(cat "$WORK/out")'"
[ ! -s "$WORK/err" ] || fail "--version wrote to stderr: $(cat "$WORK/err")"

run --help
[ "$STATUS" -eq 0 ] || fail "--help ended with status $STATUS"
head -1 "$WORK/out" | grep -q '^Usage: pelbo-colors' || fail "--help printed no usage line: $(head -1 "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "--help wrote to stderr: $(cat "$WORK/err")"

# An answer that cannot be written (a full disk) is an error, told on stderr.
for option in --version --help; do
  STATUS=0
  env -u DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout -k 5 20 "$EXE" "$option" \
    >/dev/full 2>"$WORK/err" || STATUS=$?
  [ "$STATUS" -ne 0 ] || fail "$option to a full disk ended with status 0"
  grep -q 'cannot write' "$WORK/err" || fail "$option to a full disk said nothing on stderr: $(cat "$WORK/err")"
done

# Each refused line: status 2, the reason and a pointer to --help on stderr, nothing on stdout.
while IFS='|' read -r args reason; do
  read -ra argv <<<"$args"
  run "${argv[@]}"
  [ "$STATUS" -eq 2 ] || fail "'$args' ended with status $STATUS, expected 2"
  grep -qF -- "$reason" "$WORK/err" || fail "'$args' did not say '$reason' on stderr: $(cat "$WORK/err")"
  grep -qF -- "pelbo-colors --help" "$WORK/err" || fail "'$args' did not point to --help"
  [ ! -s "$WORK/out" ] || fail "'$args' wrote to stdout: $(cat "$WORK/out")"
done <<'EOF_CASES'
--fullscren|unknown option '--fullscren'
--scale 0|--scale needs a number from 1 to 16
--scale|--scale needs a number from 1 to 16
--help --scale=x|--scale needs a number from 1 to 16
picture.png|unexpected argument 'picture.png'
EOF_CASES
log "ok"
