#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks) in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DPERSONNEL_WERROR="${PERSONNEL_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
