#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs every fuzz target, all at once, for SECONDS each, starting from the corpus of real
# inputs in fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/<target>/, crashing ones
# to build-fuzz/findings/<target>/. SECONDS = 0 runs each target over its corpus only: the
# quick pass of the test command. Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "SECONDS must be a whole number" >&2; exit 2; }

./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(( $(nproc) > 8 ? 8 : $(nproc) ))" >/dev/null

targets=()
for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
logs=build-fuzz/logs
mkdir -p "$logs"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  if ((seconds == 0)); then
    args=(-runs=0 "fuzz/corpus/$t")
  else
    args=(-max_total_time="$seconds" "build-fuzz/corpus/$t" "fuzz/corpus/$t")
  fi
  "build-fuzz/fuzz/$t" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" "${args[@]}" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
passed=0
printf '%-24s %12s %10s %8s %8s  %s\n' target executions exec/s cov corpus result
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  log=$logs/$t.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  units=$(grep -oE 'corp: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  if ((status != 0)); then
    result="FAILED (see $log, inputs in build-fuzz/findings/$t/)"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
  printf '%-24s %12s %10s %8s %8s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${units:-?}" "$result"
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
