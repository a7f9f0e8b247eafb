#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, scene, e2e), then a
# quick pass of every fuzz target over its corpus of real inputs (seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --preset dev -j"$(nproc)" "$@"
./scripts/fuzz.sh 0
