#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build and run; with --tests also what
# the test suite needs besides (a PostgreSQL server for the second run, unzip to read the
# spreadsheets the reports write). Does nothing when they are all present already.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
    libsodium-dev libxlsxwriter-dev libpq-dev
)
TEST_PACKAGES=(postgresql unzip)

for a in "$@"; do
    case "$a" in
        --tests) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
        *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} -- run as root, or: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
