#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors, and runs the whole test
# suite twice: on SQLite, then on a throwaway PostgreSQL server started for the run.
# Ends with each backend's wall time (also when a suite failed and stopped the run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
PERSONNEL_WERROR=ON scripts/build.sh

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
wall_times=()

# Runs the suite under the given name, with the environment given after it, and notes its time.
run_suite() {
    local name="$1" start="$SECONDS" status=0
    shift
    echo "== Tests on $name"
    (cd build && env "$@" ctest --output-on-failure -j"$jobs") || status=$?
    wall_times+=("$(printf '%-11s %5d s%s' "$name:" "$((SECONDS - start))" "$([ "$status" -eq 0 ] || echo ' (failed)')")")
    return "$status"
}

print_wall_times() {
    [ "${#wall_times[@]}" -gt 0 ] || return 0
    echo "== Wall time per backend ($jobs tests at once)"
    printf '%s\n' "${wall_times[@]}"
}

source scripts/pg-throwaway.sh
trap 'status=$?; pg_throwaway_stop; print_wall_times; exit $status' EXIT

run_suite SQLite
pg_throwaway_start
run_suite PostgreSQL PERSONNEL_TEST_PG="$PG_THROWAWAY_URL"
