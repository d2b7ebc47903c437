#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A school computer: the series a child plays goes to the school's database right after it ends; with the
# server away, the next series still plays and its rows wait; on the next start they go up. The teacher's
# class view then shows the class (its screenshot is kept with PIMO_E2E_SHOTS). A server that stops
# answering never keeps Pimo's process alive after its window closed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1
PG=$(cd "$(dirname "$0")/../pgserver" && pwd)/pg-server.sh

SERVER=$E2E_TMP/server
mkdir -p "$SERVER"
# The server runs as another user under root; it must reach its directory.
chmod 711 "$E2E_TMP"
stop_server() { bash "$PG" stop "$SERVER" >/dev/null 2>&1 || true; }
trap 'stop_server; e2e_cleanup' EXIT
bash "$PG" start "$SERVER" || fail "the server did not start"
SUPER="host=$SERVER port=5432 user=pimo_super"
psql -q "$SUPER dbname=postgres" -c 'CREATE DATABASE pimo' || fail "no database"
PIMO_DATABASE="$SUPER dbname=pimo" "$pimo" --init-school-database >/dev/null || fail "set-up failed"
psql -q "$SUPER dbname=pimo" <<'EOF' || fail "no logins"
CREATE ROLE raum9 LOGIN PASSWORD 'raum9-geheim' IN ROLE pimo_schueler;
CREATE ROLE meier LOGIN PASSWORD 'meier-geheim' IN ROLE pimo_lehrer;
EOF
printf '*:*:pimo:raum9:raum9-geheim\n*:*:pimo:meier:meier-geheim\n' >"$E2E_TMP/pgpass"
chmod 600 "$E2E_TMP/pgpass"
on_server() { psql -qtA "$SUPER dbname=pimo" -c "$1"; }
# wait_rows N: until the server has N series.
wait_rows() {
    for _ in $(seq 1 100); do
        [ "$(on_server 'SELECT count(*) FROM pimo.series')" = "$1" ] && return 0
        sleep 0.2
    done
    fail "the server has $(on_server 'SELECT count(*) FROM pimo.series') series, not $1"
}

ini=('[Parameter]' 'Aufgaben=3' 'Sound=0' 'Belohnungsart=3'
    '[Schule]' "Datenbank=host=$SERVER dbname=pimo user=raum9 passfile=$E2E_TMP/pgpass"
    "Lehrerzugang=host=$SERVER dbname=pimo user=meier passfile=$E2E_TMP/pgpass"
    'Klasse=3b' 'Rechner=raum9-pc1')
start_traced "$pimo" "${ini[@]}"

open_series p 1 "Plusaufgaben bis 10"
answer_all 3
wait_gone "Plusaufgaben bis 10"
wait_rows 1

stop_server
TRACE_SKIP=3
open_series p 1 "Plusaufgaben bis 10"
answer_all 3
wait_gone "Plusaufgaben bis 10"
quit_pimo
pending=$(/usr/bin/python3 - "$PIMO_DATADIR/pimo.sqlite" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM series WHERE uploaded_at IS NULL").fetchone()[0])
PY
)
[ "$pending" = 1 ] || fail "$pending series waiting in the record, not the second one"

bash "$PG" start "$SERVER" || fail "the server did not start again"
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"
wait_rows 2
[ "$(on_server 'SELECT count(*) FROM pimo.exercise')" = 6 ] || fail "exercises on the server"
[ "$(on_server "SELECT class || ' ' || rows_uploaded FROM pimo.computers WHERE name = 'raum9-pc1'")" = "3b 8" ] ||
    fail "the computer's mark: $(on_server 'SELECT * FROM pimo.computers')"

# The teacher's view from the progress view.
menu_item e 10
progress=$(wait_window "Lernstand")
focus "$progress"

xdotool key --clearmodifiers alt+a
view=$(wait_window "Klasse")
sleep 1
import -window "$view" "$SHOTS/class-view.png"
focus "$view"
xdotool key Escape
wait_gone "Klasse"
focus "$progress"
xdotool key Escape
wait_gone "Lernstand"

# The server stops answering (SIGSTOP) while Pimo holds its connection: the next series still plays, and
# closing Pimo ends the process within 3 s, whatever the server does; the series waits in the record.
server_pids() {
    local pid
    pid=$(head -n 1 "$SERVER/data/postmaster.pid")
    echo "$pid" $(pgrep -P "$pid")
}
PIDS=$(server_pids)
trap 'kill -CONT $PIDS 2>/dev/null; stop_server; e2e_cleanup' EXIT
# close_within_3s WHAT: Alt+F4 and the time until the process has ended.
close_within_3s() {
    local started elapsed
    focus "$MAIN"
    started=$(date +%s%N)
    xdotool key --clearmodifiers alt+F4
    wait_exit
    elapsed=$((($(date +%s%N) - started) / 1000000))
    [ "$EXIT_CODE" = 0 ] || { cat "$E2E_LOG"; fail "exit code $EXIT_CODE $1"; }
    [ "$elapsed" -le 3000 ] || fail "Pimo ended $elapsed ms after Alt+F4 $1"
}
pending() {
    /usr/bin/python3 - "$PIMO_DATADIR/pimo.sqlite" <<'PY'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT count(*) FROM series WHERE uploaded_at IS NULL").fetchone()[0])
PY
}
# shellcheck disable=SC2086
kill -STOP $PIDS
TRACE_SKIP=0
open_series p 1 "Plusaufgaben bis 10"
answer_all 3
wait_gone "Plusaufgaben bis 10"
# The upload a moment after the series is under way and waits on the stopped server.
sleep 2.5
close_within_3s "with the server stopped during an upload"
[ "$(pending)" = 1 ] || fail "the series played while the server was stopped is not waiting"

# The administrator's commands against the stopped server end in time, with a German message.
for command in --init-school-database --check-school-database; do
    started=$(date +%s)
    out=$(PIMO_DATABASE="$SUPER dbname=pimo" timeout 60 "$pimo" "$command" 2>&1) && fail "$command succeeded: $out"
    [ $(($(date +%s) - started)) -le 30 ] || fail "$command took longer than 30 s"
    [[ $out == *"Schul-Datenbank"* || $out == *"Server"* ]] || fail "$command said: $out"
done

# A start while the server is still stopped and the school's setting waits for ever to connect.
sed -i "s|^Datenbank=\(.*\)\r\$|Datenbank=\1 connect_timeout=0\r|" "$PIMO_WINDIR/pimo.ini"
grep -q "connect_timeout=0" "$PIMO_WINDIR/pimo.ini" || fail "the setting was not changed"
start_pimo "$pimo"
sleep 1.5
close_within_3s "while connecting to the stopped server with connect_timeout=0"
[ "$(pending)" = 1 ] || fail "the waiting series was lost"
# shellcheck disable=SC2086
kill -CONT $PIDS
echo "1 passed, 0 failed"
