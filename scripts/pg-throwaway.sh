# Sourced: starts a PostgreSQL cluster of its own in a temporary folder, reachable only
# through a socket in that folder, with one empty database; stops and removes it again.
# Sets PG_THROWAWAY_URL to the database's address.

# A server whose data may be lost at any moment: nothing is flushed to disk, the log holds only
# what a crash would need (no whole pages after a checkpoint), no background vacuuming of the
# databases the tests throw away, and no compiling of queries that small tables never repay. A
# table emptied or made in a transaction is synced at its end (a no-op here) instead of written
# into the log whole, and the procedural language the triggers run in is loaded once by the
# server instead of by every new session.
pg_throwaway_settings() {
    echo "-c fsync=off -c synchronous_commit=off -c full_page_writes=off -c wal_level=minimal -c max_wal_senders=0" \
         "-c autovacuum=off -c jit=off -c max_connections=200 -c wal_skip_threshold=0 -c shared_preload_libraries=plpgsql"
}

pg_throwaway_start() {
    local bin
    bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
    if [ -z "$bin" ]; then
        echo "PostgreSQL server programs not found" >&2
        return 1
    fi
    PG_THROWAWAY_DIR="$(mktemp -d /tmp/personnel-pg.XXXXXX)"
    local as=()
    if [ "$(id -u)" -eq 0 ]; then
        # The server refuses to run as root; the postgres account comes with the package.
        chown postgres: "$PG_THROWAWAY_DIR"
        as=(runuser -u postgres --)
    fi
    "${as[@]}" "$bin/initdb" -D "$PG_THROWAWAY_DIR/data" -A trust -U postgres --no-sync >/dev/null
    "${as[@]}" "$bin/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -l "$PG_THROWAWAY_DIR/server.log" -w \
        -o "-k $PG_THROWAWAY_DIR -c listen_addresses='' -p 5439 $(pg_throwaway_settings)" \
        start >/dev/null
    "${as[@]}" "$bin/createdb" -h "$PG_THROWAWAY_DIR" -p 5439 -U postgres personnel_test
    PG_THROWAWAY_BIN="$bin"
    PG_THROWAWAY_URL="postgresql://postgres@localhost:5439/personnel_test?host=$PG_THROWAWAY_DIR"
    export PG_THROWAWAY_URL
}

pg_throwaway_stop() {
    [ -n "${PG_THROWAWAY_DIR:-}" ] || return 0
    local as=()
    [ "$(id -u)" -eq 0 ] && as=(runuser -u postgres --)
    "${as[@]}" "$PG_THROWAWAY_BIN/pg_ctl" -D "$PG_THROWAWAY_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$PG_THROWAWAY_DIR"
    PG_THROWAWAY_DIR=""
}
