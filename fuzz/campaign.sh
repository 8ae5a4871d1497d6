#!/usr/bin/env bash
# campaign.sh HOURS: a long fuzzing campaign. Builds the fuzz targets, then runs each in turn
# for its share of HOURS (fractions allowed), resuming from a corpus kept outside the
# repository, and reports executions, coverage and findings per target, for this run and for
# all runs so far.
#
#   TOVIK_FUZZ_CACHE   where corpora, findings, logs and totals live
#                      (default ${XDG_CACHE_HOME:-~/.cache}/tovik-fuzz)
#   TOVIK_FUZZ_BUILD   the fuzz build folder (default build-fuzz in the repository)
#   TOVIK_FUZZ_TARGETS the targets to run, separated by blanks (default every fuzz_* target)
#
# Each target's corpus is CACHE/corpus/NAME; the seeds in fuzz/corpus/NAME are read too but
# never written. A finding (crash, leak, time-out, out of memory) is kept as
# CACHE/findings/NAME-KIND-HASH; the target then goes on with the rest of its time. The exit
# status is 1 when this run found anything.
set -euo pipefail

if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: $0 HOURS" >&2
  exit 2
fi
hours="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
cache="${TOVIK_FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tovik-fuzz}"
build="${TOVIK_FUZZ_BUILD:-$root/build-fuzz}"
mkdir -p "$cache/corpus" "$cache/findings" "$cache/logs" "$cache/totals"

echo "== Building the fuzz targets in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTOVIK_GUI=OFF -DTOVIK_FUZZ=ON >/dev/null
cmake --build "$build" -j "${TOVIK_FUZZ_BUILD_JOBS:-2}" --target tovik_fuzzers >/dev/null

targets=()
if [ -n "${TOVIK_FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$TOVIK_FUZZ_TARGETS"
else
  for t in "$build"/fuzz/fuzz_*; do
    [ -x "$t" ] && targets+=("$(basename "$t")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets found in $build/fuzz" >&2; exit 1; }
share="$(awk -v h="$hours" -v n="${#targets[@]}" 'BEGIN { s = int(h * 3600 / n); print (s < 1 ? 1 : s) }')"
echo "== ${#targets[@]} targets, $share s each; corpora and findings under $cache"

# The last value of "key: N" in a libFuzzer log, or 0.
last_number() {
  grep -oE "$1: ?[0-9]+" "$2" | tail -n 1 | grep -oE '[0-9]+$' || echo 0
}

summary=()
newFindings=0
for name in "${targets[@]}"; do
  corpus="$cache/corpus/$name"
  seeds="$here/corpus/$name"
  mkdir -p "$corpus"
  stamp="$(date +%Y%m%d-%H%M%S)"
  log="$cache/logs/$name-$stamp.log"
  artifacts="$(mktemp -d)"
  end=$(( $(date +%s) + share ))
  runs=0
  executions=0
  : >"$log"
  # libFuzzer stops at a finding; the target then starts again until its time is used up.
  while [ "$(date +%s)" -lt "$end" ] && [ "$runs" -lt 20 ]; do
    left=$(( end - $(date +%s) ))
    [ "$left" -ge 1 ] || break
    part="$artifacts/run-$runs.log"
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    "$build/fuzz/$name" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" >"$part" 2>&1 || true
    cat "$part" >>"$log"
    executions=$(( executions + $(last_number 'stat::number_of_executed_units' "$part") ))
    runs=$(( runs + 1 ))
  done
  coverage="$(last_number 'cov' "$log")"
  features="$(last_number 'ft' "$log")"
  findings=0
  for f in "$artifacts"/crash-* "$artifacts"/leak-* "$artifacts"/timeout-* "$artifacts"/oom-* "$artifacts"/slow-unit-*; do
    [ -e "$f" ] || continue
    base="$(basename "$f")"
    cp "$f" "$cache/findings/$name-$base"
    case "$base" in slow-unit-*) ;; *) findings=$(( findings + 1 )) ;; esac
  done
  rm -rf "$artifacts"

  # Totals over all runs: executions and findings add up; coverage is the latest.
  total="$cache/totals/$name"
  allExecutions=0
  allFindings=0
  [ -f "$total" ] && read -r allExecutions allFindings <"$total"
  allExecutions=$(( allExecutions + executions ))
  allFindings=$(( allFindings + findings ))
  echo "$allExecutions $allFindings" >"$total"
  newFindings=$(( newFindings + findings ))
  inputs="$(find "$corpus" -type f | wc -l)"
  line="$(printf '%-22s %12s executions, coverage %6s edges / %7s features, %6s inputs, %s findings (all runs: %s executions, %s findings)' \
    "$name" "$executions" "$coverage" "$features" "$inputs" "$findings" "$allExecutions" "$allFindings")"
  echo "$line"
  summary+=("$line")
  echo "$(date -Iseconds) $line" >>"$cache/report.txt"
done

echo "== Summary (also in $cache/report.txt)"
printf '%s\n' "${summary[@]}"
if [ "$newFindings" -gt 0 ]; then
  echo "$newFindings findings, kept in $cache/findings"
  exit 1
fi
