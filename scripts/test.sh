#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test (unit,
# scene, e2e) and the style checks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
ctest --preset dev -j"$(nproc)" "$@"
./scripts/lint.sh
