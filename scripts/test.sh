#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test (unit,
# scene, e2e) and the style checks, then a quick pass of every fuzz target over its corpus of
# real inputs (seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --preset dev -j"$(nproc)" "$@"
./scripts/lint.sh
./scripts/fuzz.sh 0
