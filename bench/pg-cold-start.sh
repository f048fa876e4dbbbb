#!/bin/bash
# Starts a PostgreSQL server again with nothing of its databases in memory, for
# bench_report_first_page --cold: the server stopped (its shared buffers gone) and, with
# --evict, each file of its data folder dropped from the system's cache, then started with the
# options it ran with. What a clerk meets on the first report after the server or the machine
# was restarted.
#
#   bench/pg-cold-start.sh DATA_FOLDER [--evict]
set -euo pipefail
data="$1"
evict="${2:-}"
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
as=()
# The server runs as the owner of its folder.
[ "$(id -u)" -eq 0 ] && as=(runuser -u "$(stat -c %U "$data")" --)
"${as[@]}" "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null
if [ "$evict" = "--evict" ]; then
    # dd's nocache with no count asks the kernel to drop the whole file's cached pages.
    find "$data" -type f -print0 | xargs -0 -r -n 256 sh -c 'for f; do dd if="$f" iflag=nocache count=0 status=none; done' _
fi
# restart starts a stopped server with the options it last ran with (postmaster.opts), on every
# core of the machine whatever the bench was pinned to.
taskset -c "0-$(($(getconf _NPROCESSORS_ONLN) - 1))" "${as[@]}" "$bin/pg_ctl" -D "$data" -l "$(dirname "$data")/server.log" -m fast -w restart >/dev/null 2>&1
