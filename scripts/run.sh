#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program on the embedded database
# (created on first run in the user's data folder). Extra arguments go to the program,
# e.g. --database postgresql://hr@dbserver/payroll
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/personnel "$@"
