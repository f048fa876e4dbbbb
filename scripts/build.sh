#!/usr/bin/env bash
# Configures and builds in ./build: the targets named as arguments, or everything (program,
# tests, benchmarks) when none is named.
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so a second clone (or CI's fresh one) reuses the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DPERSONNEL_WERROR="${PERSONNEL_WERROR:-OFF}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# BUILD_JOBS caps the parallel compiles when several builds share the machine.
cmake --build build -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
