#!/usr/bin/env bash
# Installs what is missing, builds, starts the bundled server with the sample content on
# https://localhost:8443 and runs the application against it. Data lives in run/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target boravia boravia-server

mkdir -p run/app-data run/server-data
if [[ -x scripts/make-cert.sh ]]; then
  ./scripts/make-cert.sh build/bin/tls
fi

server_args=(--content content --data run/server-data --listen 127.0.0.1:8443
  --config resources/config/boravia.ini)
if [[ -f build/bin/tls/boravia-local.pem ]]; then
  server_args+=(--cert build/bin/tls/boravia-local.pem --key build/bin/tls/boravia-local.key)
fi
build/bin/boravia-server "${server_args[@]}" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT

# The application asks for its configuration document at once: wait until the server listens.
for _ in $(seq 50); do
  if (exec 3<>/dev/tcp/127.0.0.1/8443) 2>/dev/null; then break; fi
  kill -0 "$server_pid" 2>/dev/null || { echo "boravia-server did not start" >&2; exit 1; }
  sleep 0.2
done

build/bin/boravia --data-dir run/app-data "$@"
