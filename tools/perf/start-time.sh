#!/usr/bin/env bash
# Time from starting the program to its main window being shown on an X server, without and
# with a library of 100,000 game records named on the command line. Runs under its own Xvfb
# with a fresh home, so settings and recent files of earlier runs play no part.
#
#   tools/perf/start-time.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build-wt) must hold app/tovik and bench/library_load_bench; the latter
# makes the library file the first time (in the temporary folder, kept for later runs).
# Prints every run and the medians in seconds, and the difference of the medians.
set -euo pipefail

build=${1:-build-wt}
runs=${2:-5}
program=$build/app/tovik
library=${TMPDIR:-/tmp}/tovik-bench-100000-games-2.toq

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "start-time: $tool is needed" >&2; exit 1; }
done
[ -x "$program" ] || { echo "start-time: no program at $program" >&2; exit 1; }
if [ ! -f "$library" ]; then
  "$build/bench/library_load_bench" --benchmark_filter=BM_Load100000GameRecords >/dev/null
fi

work=$(mktemp -d)
# Xvfb picks a free display and writes its number once it accepts clients. Without -noreset it
# resets when the last client leaves, and a start right then cannot connect.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "start-time: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "start-time: no X server on $DISPLAY" >&2; exit 1; }

# Seconds from the start of the program to its first window being viewable.
start_once() {
  rm -rf "$work/home" && mkdir -p "$work/home"
  local t0 pid t1
  t0=$(date +%s.%N)
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "start-time: the program ended before showing a window:" >&2
      cat "$work/log" >&2
      exit 1
    fi
    sleep 0.005
  done
  t1=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$t0 $t1" | awk '{ printf "%.3f\n", $2 - $1 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_once >/dev/null  # the first start fills the file caches for both kinds
without=() with=()
for _ in $(seq "$runs"); do
  without+=("$(start_once)")
  with+=("$(start_once "$library")")
done
a=$(printf '%s\n' "${without[@]}" | median)
b=$(printf '%s\n' "${with[@]}" | median)
echo "without library: ${without[*]}  median $a s"
echo "with library:    ${with[*]}  median $b s ($(du -h "$library" | cut -f1) file)"
echo "added by the library: $(echo "$a $b" | awk '{ printf "%.3f", $2 - $1 }') s"
