#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, and runs the whole test
# suite twice: on SQLite, then on a throwaway PostgreSQL server started for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
PERSONNEL_WERROR=ON scripts/build.sh

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

echo "== Tests on SQLite"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== Tests on PostgreSQL"
source scripts/pg-throwaway.sh
pg_throwaway_start
trap pg_throwaway_stop EXIT
(cd build && PERSONNEL_TEST_PG="$PG_THROWAWAY_URL" ctest --output-on-failure -j"$jobs")
