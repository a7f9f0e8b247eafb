#!/usr/bin/env bash
# Benchmarks of the server, not tests: wrk on loopback against boravia-server and, side by side
# in the same run, nginx serving the same bytes as static files; then the body builder.
# Installs wrk and nginx (bench only). Usage: bench/server/run.sh [SECONDS_PER_RUN]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}

need=()
for p in wrk nginx; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  apt-get update -qq
  # RUNLEVEL=1: the package's own nginx service is not started; this script runs its own.
  RUNLEVEL=1 DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake --preset release >/dev/null
cmake --build build-release -j8 --target boravia-server boravia-content bench_server_body \
  bench_server_slow_clients >/dev/null
bin=build-release/bin
work=$(mktemp -d /tmp/boravia-bench.XXXXXX)
chmod 755 "$work"
server_pid=
nginx_pid=
cleanup() {
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
  [[ -n $nginx_pid ]] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A 5,000-question synthetic competition; the password comes from the test configuration.
"$bin/boravia-content" generate --questions 5000 --seed 1 "$work/content" >/dev/null
config=tests/server/fixture/boravia-test.ini
password=$(sed -n 's/^Parola=//p' "$config")
form="password=$(python3 -c 'import sys,urllib.parse;print(urllib.parse.quote(sys.argv[1],safe=""))' "$password")&concorso=9001&materia="

"$bin/boravia-server" --content "$work/content" --data "$work/data" --listen 127.0.0.1:0 --http \
  --config "$config" >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q 'listening on' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/.*listening on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.out")
server="http://127.0.0.1:$port"

# The same bytes for nginx.
mkdir -p "$work/static/APP_BORAVIA"
curl -sf "$server/APP_BORAVIA/BORAVIA_MED.XML" -o "$work/static/APP_BORAVIA/BORAVIA_MED.XML"
curl -sf --data "$form" "$server/APP_BORAVIA/scarica-batteria-boravia.php" -o "$work/static/download.txt"
chmod -R a+rX "$work/static"
nginx_port=$((port + 1))
cat >"$work/nginx.conf" <<NGINX
daemon off;
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log off;
  sendfile on;
  keepalive_requests 1000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/static;
  }
}
NGINX
nginx -c "$work/nginx.conf" -p "$work" &
nginx_pid=$!
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$nginx_port/download.txt" -o /dev/null && break; sleep 0.1; done

cat >"$work/post.lua" <<LUA
wrk.method = "POST"
wrk.body = "$form"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

bytes=$(stat -c %s "$work/static/download.txt")
echo "download body: $bytes bytes of UTF-7 for 5000 questions; $seconds s per run, wrk -t4 -c64"
printf '%-14s %-11s %-8s %12s %10s\n' exchange connection served req/s p99
run() { # name connection target extra-args...
  local name=$1 conn=$2 who=$3
  shift 3
  local extra=()
  [[ $conn == close ]] && extra=(-H "Connection: close")
  local out
  out=$(wrk -t4 -c64 -d"${seconds}s" --latency "${extra[@]}" "$@" 2>&1)
  local rps p99
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  printf '%-14s %-11s %-8s %12s %10s\n' "$name" "$conn" "$who" "$rps" "$p99"
  echo "$name $conn $who $rps $p99" >>"$work/results"
}
for conn in keep-alive close; do
  run config "$conn" boravia "$server/APP_BORAVIA/BORAVIA_MED.XML"
  run config "$conn" nginx "http://127.0.0.1:$nginx_port/APP_BORAVIA/BORAVIA_MED.XML"
  run download-5000 "$conn" boravia -s "$work/post.lua" "$server/APP_BORAVIA/scarica-batteria-boravia.php"
  run download-5000 "$conn" nginx "http://127.0.0.1:$nginx_port/download.txt"
done

echo
echo "ratios boravia / nginx (req/s; p99 nginx / boravia, so 1 is parity and lower is worse):"
python3 - "$work/results" <<'PY'
import sys
def ms(t):
    for unit, f in (("us", 0.001), ("ms", 1.0), ("s", 1000.0)):
        if t.endswith(unit) and not (unit == "s" and t.endswith(("us", "ms"))):
            return float(t[: -len(unit)]) * f
    return float(t)
rows = {}
for line in open(sys.argv[1]):
    name, conn, who, rps, p99 = line.split()
    rows[(name, conn, who)] = (float(rps), ms(p99))
for name in ("config", "download-5000"):
    for conn in ("keep-alive", "close"):
        b, n = rows[(name, conn, "boravia")], rows[(name, conn, "nginx")]
        print(f"  {name:14} {conn:11} req/s {b[0]/n[0]:.2f}   p99 {n[1]/b[1]:.2f}   (p99 boravia {b[1]:.2f} ms, nginx {n[1]:.2f} ms)")
PY

echo
echo "body builder and reader (medians of 5 repetitions):"
"$bin/bench_server_body" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null \
  | grep -E '_median|^Benchmark'

echo
echo "a normal client every 200 ms while 500 slow-header and 500 silent clients are connected:"
"$bin/bench_server_slow_clients" "$port" 500 500 "$seconds"
