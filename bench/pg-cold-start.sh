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
    # Each file's cached pages dropped (POSIX_FADV_DONTNEED; dd's nocache with no count asks the
    # same, a process a file).
    if command -v python3 >/dev/null; then
        python3 -c '
import os, sys
for root, _, files in os.walk(sys.argv[1]):
    for name in files:
        fd = os.open(os.path.join(root, name), os.O_RDONLY)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)' "$data"
    else
        find "$data" -type f -print0 | xargs -0 -r -n 256 sh -c 'for f; do dd if="$f" iflag=nocache count=0 status=none; done' _
    fi
fi
# restart starts a stopped server with the options it last ran with (postmaster.opts), on every
# core of the machine whatever the bench was pinned to.
taskset -c "0-$(($(getconf _NPROCESSORS_ONLN) - 1))" "${as[@]}" "$bin/pg_ctl" -D "$data" -l "$(dirname "$data")/server.log" -m fast -w restart >/dev/null 2>&1
