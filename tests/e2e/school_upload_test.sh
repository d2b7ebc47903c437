#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A school computer: the series a child plays goes to the school's database right after it ends; with the
# server away, the next series still plays and its rows wait; on the next start they go up. The teacher's
# class view then shows the class (its screenshot is kept with PIMO_E2E_SHOTS).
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
quit_pimo
echo "1 passed, 0 failed"
