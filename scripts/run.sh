#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on the embedded database
# (created on first run in the user's data folder). Extra arguments go to the program,
# e.g. --database postgresql://hr@dbserver/payroll
#
# --sample starts it instead on a sample database (build/sample.sqlite) filled on first use
# with 300 realistic employees; SAMPLE_EMPLOYEES and SAMPLE_SEED change the size and the seed.
set -euo pipefail
cd "$(dirname "$0")/.."
sample=0
args=()
for a in "$@"; do
    if [ "$a" = "--sample" ]; then sample=1; else args+=("$a"); fi
done
scripts/install-deps.sh
# The program and its report definitions only (the tests and benchmarks are scripts/test.sh's);
# the sample tool too when it is asked for.
targets=(personnel personnel_reports)
if [ "$sample" = 1 ]; then targets+=(personnel-sample-data); fi
scripts/build.sh "${targets[@]}"
if [ "$sample" = 1 ]; then
    build/tools/personnel-sample-data --database "sqlite:$PWD/build/sample.sqlite" \
        --employees "${SAMPLE_EMPLOYEES:-300}" --seed "${SAMPLE_SEED:-20240601}"
    args=(--database "sqlite:$PWD/build/sample.sqlite" "${args[@]}")
fi
exec build/personnel "${args[@]}"
