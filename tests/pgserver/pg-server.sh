#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A PostgreSQL server of a test's own, in a directory of its own, reachable only through a Unix socket in
# that directory. PostgreSQL refuses to run as root, so under root the server runs as the system user
# pimo-test (created on first use).
#
#   pg-server.sh start DIR   initdb (first time) and start; clients use host=DIR port=5432
#   pg-server.sh stop DIR    a fast shutdown
#   pg-server.sh kill DIR    SIGKILL of the postmaster and its children, as a crash would end them
#
# The superuser is pimo_super and may log in without a password through the socket; every other role
# logs in with scram-sha-256, so the tests use a password file as a school would.
set -euo pipefail

PG_BIN=${PIMO_PG_BIN:-/usr/lib/postgresql/15/bin}
TEST_USER=pimo-test

as_server_user() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u "$TEST_USER" -- "$@"
    else
        "$@"
    fi
}

ensure_user() {
    [ "$(id -u)" -eq 0 ] || return 0
    id "$TEST_USER" >/dev/null 2>&1 && return 0
    # Two tests may race to create the user; whoever loses finds it made.
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$TEST_USER" \
        2>/dev/null || id "$TEST_USER" >/dev/null
}

start() {
    local dir=$1
    ensure_user
    if [ "$(id -u)" -eq 0 ]; then
        chown "$TEST_USER:" "$dir"
        as_server_user test -w "$dir" || { echo "$TEST_USER cannot reach $dir (a parent is closed)" >&2; return 1; }
    fi
    if [ ! -f "$dir/data/PG_VERSION" ]; then
        as_server_user "$PG_BIN/initdb" --no-sync --no-instructions -E UTF8 --locale=C.UTF-8 \
            -U pimo_super -A trust -D "$dir/data" >"$dir/initdb.log" 2>&1 ||
            { cat "$dir/initdb.log" >&2; return 1; }
        cat >"$dir/data/pg_hba.conf" <<'EOF'
local all pimo_super trust
local all all scram-sha-256
EOF
        cat >>"$dir/data/postgresql.conf" <<EOF
listen_addresses = ''
unix_socket_directories = '$dir'
port = 5432
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 100
shared_buffers = 32MB
log_min_messages = warning
EOF
    fi
    as_server_user "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 start >/dev/null ||
        { cat "$dir/server.log" >&2; return 1; }
}

stop() {
    local dir=$1
    [ -f "$dir/data/postmaster.pid" ] || return 0
    as_server_user "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w -t 30 stop >/dev/null
}

kill_server() {
    local dir=$1 pid children
    [ -f "$dir/data/postmaster.pid" ] || return 0
    pid=$(head -n 1 "$dir/data/postmaster.pid")
    # Its backends too: a postmaster killed alone leaves them holding the shared memory for a while.
    children=$(pgrep -P "$pid" || true)
    kill -KILL "$pid" 2>/dev/null || true
    # shellcheck disable=SC2086
    [ -z "$children" ] || kill -KILL $children 2>/dev/null || true
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
}

case "${1:-}" in
start) start "$2" ;;
stop) stop "$2" ;;
kill) kill_server "$2" ;;
*)
    echo "usage: $0 start|stop|kill DIR" >&2
    exit 2
    ;;
esac
