#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, scene, e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --preset dev -j"$(nproc)" "$@"
