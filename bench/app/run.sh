#!/usr/bin/env bash
# Benchmarks of the real application, not tests. For 10,000 and 100,000 questions: a content
# folder from the content tool, served by boravia-server on loopback; boravia offscreen, its
# data folder provisioned from a template whose catalogue lists the generated competition,
# downloads and imports it through the main screen's chain by --script, writing a frame log.
# Printed side by side: the pass (time, frames, frame interval and engine cost), memory, file
# sizes and the cold start, beside a bare Qt Quick app in the same run; then the engine frame
# and the import slice benchmarks.
# Usage: [BORAVIA_BENCH_BASELINE=DIR] bench/app/run.sh [CPU_LIST]   e.g. bench/app/run.sh 0,1 (everything under taskset);
# BORAVIA_BENCH_SIZES="2000" for a quick run of other sizes; BORAVIA_BENCH_KEEP=DIR keeps the
# frame logs.
set -euo pipefail
cd "$(dirname "$0")/../.."
cores=${1:-}
pin=()
if [[ -n $cores ]]; then pin=(taskset -c "$cores"); fi

cmake --preset release >/dev/null
cmake --build build-release -j8 --target boravia boravia-server boravia-content \
  boravia-make-template bench_bare_quick engine_frame_bench banks_bench >/dev/null
bin=build-release/bin
work=$(mktemp -d /tmp/boravia-app-bench.XXXXXX)
server_pid=
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
fixture=tests/server/fixture/boravia-test.ini
password=$(sed -n 's/^Parola=//p' "$fixture")
form="password=$(python3 -c 'import sys,urllib.parse;print(urllib.parse.quote(sys.argv[1],safe=""))' "$password")&concorso=9001&materia="

# The generated competition is 9001 of body ENTSYN; its year row carries the competition's id.
cat >"$work/script.txt" <<'SCRIPT'
wait 6
click button6
wait 0.8
click NuovaBatteria
wait 0.8
click SceltaConcorso
wait 0.8
click ENTSYN
wait 0.8
click Concorso sintetico
wait 0.8
click 9001
wait 0.8
click ScaricaBatteria
until PulsanteAvanti 1800
wait 0.5
quit
SCRIPT

runs=()
for size in ${BORAVIA_BENCH_SIZES:-10000 100000}; do
  dir=$work/$size
  mkdir -p "$dir/templates"
  "$bin/boravia-content" generate --questions "$size" --seed 1 "$dir/content" >/dev/null
  "$bin/boravia-make-template" --schema resources/db/schema.sql --content "$dir/content" \
    --out "$dir/templates/basedati.db" >/dev/null
  "$bin/boravia-server" --content "$dir/content" --data "$dir/server" --listen 127.0.0.1:0 \
    --http --config "$fixture" >"$dir/server.out" 2>&1 &
  server_pid=$!
  for _ in $(seq 300); do grep -q 'listening on' "$dir/server.out" && break; sleep 0.1; done
  port=$(sed -n 's/.*listening on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$dir/server.out")
  host=127.0.0.1:$port
  body_bytes=$(curl -sf --data "$form" "http://$host/APP_BORAVIA/scarica-batteria-boravia.php" | wc -c)
  cat >"$dir/boravia.ini" <<INI
[server]
ServerHost=$host
ParolaW=http://$host/APP_BORAVIA/scarica-batteria-boravia.php
ParolaI=http://$host/APP_BORAVIA/img
ProbeUrl=http://$host/probe.html
ProbeMarker=marcatore-di-prova
CaFile=
[keys]
Parola=$password
INI
  echo "boravia: $size questions …" >&2
  "${pin[@]}" "$bin/boravia" --data-dir "$dir/data" --config "$dir/boravia.ini" \
    --templates "$dir/templates" --script "$work/script.txt" --frame-log "$dir/frames.log" \
    2>"$dir/boravia.err" || { tail -20 "$dir/boravia.err" >&2; exit 1; }
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=
  battery_bytes=$(stat -c %s "$dir/data/basedati_9001.db")
  if [[ -n ${BORAVIA_BENCH_KEEP:-} ]]; then
    mkdir -p "$BORAVIA_BENCH_KEEP" && cp "$dir/frames.log" "$BORAVIA_BENCH_KEEP/frames-$size.log"
  fi
  runs+=("$size:$dir/frames.log:$body_bytes:$battery_bytes")
done

"${pin[@]}" "$bin/bench_bare_quick" >"$work/bare.txt"
echo
echo "Boravia against boravia-server${cores:+, pinned to CPUs $cores} (one run each)"
python3 bench/app/report.py "$work/bare.txt" "${runs[@]}"

# What must not get slower, beside the same benchmarks of another build (BORAVIA_BENCH_BASELINE:
# a release build folder of an earlier version) in the same run.
for build in build-release ${BORAVIA_BENCH_BASELINE:-}; do
  echo
  echo "Engine frame (200 widgets, 50 steps) and import slice (10 records): $build"
  "${pin[@]}" "$build/bin/engine_frame_bench" 2>/dev/null | grep -E '^BM_' || true
  "${pin[@]}" "$build/bin/banks_bench" --benchmark_filter='SlicePerTransaction' 2>/dev/null \
    | grep -E '^SlicePer' || true
done
