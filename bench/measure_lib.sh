# shellcheck shell=bash
# Helpers of bench/measure: the X server, starting a program under the present logger,
# reading its CPU time and memory, and driving it with xdotool. Sourced, not run.
# They use $work (a scratch folder) and set run_guard / run_pid for the running program.
# shellcheck disable=SC2034,SC2154  # globals shared with bench/measure

# Installs the Debian packages the measurement needs, when missing.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "installing ${missing[*]}" >&2
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  timeout 900 "${sudo[@]}" apt-get update -qq >&2
  timeout 900 "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >&2
}

# Starts Xvfb on a free display and exports DISPLAY. -noreset: without it the server resets
# whenever its last client leaves, and the next program to connect may fail.
start_xvfb() {
  local n=90
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  local _
  for _ in $(seq 100); do
    timeout 2 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  return 1
}

# launch LOG [NAME=VALUE...] -- PROGRAM [ARGS...]
# Starts the program inside a timeout, with the present logger preloaded into it alone.
# The start time is taken in the shell that then execs the program, so a logged time is
# measured from the exec.
launch() {
  local log="$1" vars=()
  shift
  while [[ "$1" != -- ]]; do
    vars+=("$1")
    shift
  done
  shift
  : >"$log"
  run_name="$(basename "$1")"
  # The single-quoted variables are expanded by the inner shell, just before the exec.
  # shellcheck disable=SC2016
  env -u SDL_DISKAUDIODELAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME="$work/home" \
    "${vars[@]}" BENCH_PRESENT_LOG="$log" BENCH_SHIM="$work/present_shim.so" \
    timeout -k 3 120 bash -c 'export LD_PRELOAD="$BENCH_SHIM" BENCH_T0_US="${EPOCHREALTIME/./}"; exec "$@"' \
    exec_timed "$@" </dev/null >>"$work/programs.log" 2>&1 &
  run_guard=$!
  run_pid=""
  local _
  for _ in $(seq 500); do
    run_pid="$(pgrep -P "$run_guard" || true)"
    [[ -n "$run_pid" ]] && return 0
    sleep 0.01
  done
  echo "could not start $*" >&2
  return 1
}

# Ends the running program and waits for it: asked first, killed after a second (a peer
# ignores SIGTERM).
stop_run() {
  kill -TERM "$run_pid" 2>/dev/null || true
  local _
  for _ in $(seq 20); do
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$run_pid" 2>/dev/null || true
  local status=0
  wait "$run_guard" 2>/dev/null || status=$?
  # 128 + SIGTERM or SIGKILL is the end asked for, 15 a program's own answer to SIGTERM.
  case $status in
    0 | 15 | 143 | 137) ;;
    *) echo "$run_name ended with status $status" >>"$work/crashes" ;;
  esac
}

# Nanoseconds of CPU the process has used so far, all its threads together.
cpu_ns() {
  local total=0 f ns
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$f" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

# idle_cpu PID SECONDS: the CPU the process used over that many seconds, in % of one core.
idle_cpu() {
  local start_cpu end_cpu start_wall end_wall
  start_cpu=$(cpu_ns "$1")
  start_wall=${EPOCHREALTIME/./}
  sleep "$2"
  end_cpu=$(cpu_ns "$1")
  end_wall=${EPOCHREALTIME/./}
  awk -v c=$((end_cpu - start_cpu)) -v w=$((end_wall - start_wall)) 'BEGIN { printf "%.3f\n", c / (w * 10) }'
}

# idle_cpu_median PID SECONDS: the median of three windows of that many seconds each, so that
# a burst of unrelated work on the machine (it shares its cores) moves no figure.
idle_cpu_median() {
  local i
  for i in 1 2 3; do idle_cpu "$1" "$2"; done | median
}

# Peak resident memory of the process in MB.
peak_rss_mb() {
  awk '/^VmHWM:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}

# Milliseconds from exec to the first presented frame with a lit pixel; waits up to 30 s.
first_lit_ms() {
  local log="$1" t _
  for _ in $(seq 1500); do
    t=$(awk '$7 == 1 { printf "%.1f\n", $1 / 1000; exit }' "$log")
    [[ -n "$t" ]] && echo "$t" && return 0
    sleep 0.02
  done
  return 1
}

# Waits until the program has presented nothing for quiet_ms (after at least one frame),
# up to 60 s.
wait_quiet() {
  local log="$1" quiet_ms="$2" last _
  for _ in $(seq 600); do
    sleep 0.1
    last=$(tail -n 1 "$log" | awk '{ print $1 }')
    [[ -z "$last" ]] && continue
    (($(run_clock_us) - last > quiet_ms * 1000)) && return 0
  done
  return 1
}

# Microseconds since the running program's exec, in the logger's time.
run_clock_us() {
  echo $((${EPOCHREALTIME/./} - $(tr '\0' '\n' <"/proc/$run_pid/environ" | sed -n 's/^BENCH_T0_US=//p')))
}

# The program's visible window.
window_of() {
  timeout 15 xdotool search --sync --onlyvisible --pid "$1" | head -n 1
}

press_key() {
  timeout 5 xdotool windowfocus --sync "$1" key "$2"
}

click_at() {
  timeout 5 xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Reads numbers, one a line, and prints their median (n/a when there are none).
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "n/a"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
