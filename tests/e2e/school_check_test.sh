#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "pimo --check-school-database" against a server of the test's own, one row per thing an administrator
# meets: nothing set, no driver, no server, a wrong or open password file, a pupils' and a teachers'
# login, a database without the schema and one of an older schema. Each row: the exit code and the line
# that must be said; no row may say anything on standard error but libpq's own warnings.
source "$(dirname "$0")/lib.sh"
pimo=$1
PG=$(cd "$(dirname "$0")/../pgserver" && pwd)/pg-server.sh
prepare_dirs

SERVER=$E2E_TMP/server
mkdir -p "$SERVER"
# The server's user starts its programs from here, and may not enter a build tree under /root.
cd "$E2E_TMP"
# The server runs as another user under root; it must reach its directory.
chmod 711 "$E2E_TMP"
trap 'bash "$PG" stop "$SERVER" >/dev/null 2>&1 || true; e2e_cleanup' EXIT
bash "$PG" start "$SERVER" || fail "the server did not start"
SUPER="host=$SERVER port=5432 user=pimo_super"
psql -q "$SUPER dbname=postgres" <<'SQL' || fail "no roles"
CREATE ROLE pimo_verwalter LOGIN CREATEROLE PASSWORD 'verwalter-geheim';
CREATE DATABASE pimo OWNER pimo_verwalter;
CREATE DATABASE pimo_leer OWNER pimo_verwalter;
CREATE DATABASE pimo_alt OWNER pimo_verwalter;
SQL
good=$E2E_TMP/pgpass
printf '*:*:*:pimo_verwalter:verwalter-geheim\n*:*:pimo:raum9:raum9-geheim\n*:*:pimo:meier:meier-geheim\n' >"$good"
chmod 600 "$good"
owner() { echo "host=$SERVER dbname=$1 user=pimo_verwalter passfile=$good"; }
for db in pimo pimo_alt; do
    PIMO_DATABASE=$(owner $db) "$pimo" --init-school-database >/dev/null || fail "set-up of $db failed"
done
psql -q "$SUPER dbname=pimo" <<'SQL' || fail "no logins"
CREATE ROLE raum9 LOGIN PASSWORD 'raum9-geheim' IN ROLE pimo_schueler;
CREATE ROLE meier LOGIN PASSWORD 'meier-geheim' IN ROLE pimo_lehrer;
SQL
# An older schema: the last step of the set-up not yet done.
psql -q "$SUPER dbname=pimo_alt" -c 'DELETE FROM pimo.schema_version WHERE version = (SELECT max(version) FROM pimo.schema_version)'

wrong=$E2E_TMP/pgpass-falsch
printf '*:*:pimo:raum9:falsch\n' >"$wrong"
chmod 600 "$wrong"
open=$E2E_TMP/pgpass-offen
cp "$good" "$open"
chmod 644 "$open"

# Qt's SQL drivers without the PostgreSQL one, in a mount namespace of the check's own; where none can be
# made (a chroot), that row is left out: the package's test on a fresh root has the real case.
drivers=$(dirname "$(find /usr/lib -path '*qt6/plugins/sqldrivers/libqsqlite.so' | head -n 1)")
mkdir "$E2E_TMP/drivers"
cp "$drivers/libqsqlite.so" "$E2E_TMP/drivers/"
without_driver() {
    unshare -m sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$E2E_TMP/drivers" "$drivers" "$@"
}

pupil="host=$SERVER dbname=pimo user=raum9"
# name | how to run | setting (PIMO_DATABASE) | password file | exit | a line that must be there
rows=(
    "nothing set||||2|Einstellung: keine Schul-Datenbank eingestellt"
    "a password in the setting||$pupil password=geheim-123|$good|1|Einstellung (PIMO_DATABASE): Die Einstellung der Schul-Datenbank enthält ein Passwort."
    "no driver|without_driver|$pupil|$good|1|Treiber: Der PostgreSQL-Treiber fehlt: bitte das Debian-Paket libqt6sql6-psql installieren"
    "no server||host=$E2E_TMP/nirgends dbname=pimo user=raum9|$good|1|Server: nicht erreicht"
    "wrong password||$pupil|$wrong|1|Anmeldung: Der Server lehnt das Passwort für raum9 ab"
    "no password file||$pupil|$E2E_TMP/fehlt|1|Anmeldung: kein Passwort für raum9. Die Passwortdatei $E2E_TMP/fehlt fehlt."
    "password file others may read||$pupil|$open|1|dürfen auch andere lesen; libpq liest sie nur mit chmod 600"
    "pupil||$pupil|$good|0|Rechte: Schülerrechner (Rolle pimo_schueler): darf Ergebnisse eintragen, kann die Ergebnisse anderer nicht lesen."
    "teacher||host=$SERVER dbname=pimo user=meier|$good|0|Rechte: Lehrkraft (Rolle pimo_lehrer): darf alle Ergebnisse lesen, nichts ändern."
    "schema missing||$(owner pimo_leer)|$good|1|Schema: Die Schul-Datenbank ist noch nicht eingerichtet."
    "schema older||$(owner pimo_alt)|$good|1|Schema: Die Schul-Datenbank hat die Schema-Version"
)
unshare -m true 2>/dev/null || { echo "SKIP: no driver (no mount namespace here)"; unset 'rows[2]'; }
for row in "${rows[@]}"; do
    IFS='|' read -r name how setting passfile code line <<<"$row"
    rc=0
    PIMO_DATABASE=$setting PGPASSFILE=$passfile $how "$pimo" --check-school-database \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err" || rc=$?
    out=$(cat "$E2E_TMP/out")
    [ "$rc" = "$code" ] || fail "$name: exit $rc, not $code: $out $(cat "$E2E_TMP/err")"
    grep -qF -- "$line" "$E2E_TMP/out" || fail "$name: no line '$line' in: $out $(cat "$E2E_TMP/err")"
    [[ $out != *geheim-123* ]] || fail "$name: the check showed the password: $out"
    # libpq warns about an open password file itself; nothing else goes to standard error.
    ! grep -v '^WARNING: password file' "$E2E_TMP/err" | grep -q . || fail "$name: on standard error: $(cat "$E2E_TMP/err")"
    # One line each, every one German, and the check stops where nothing further can be seen.
    [ "$rc" = 0 ] && { grep -q '^Dieser Rechner (' "$E2E_TMP/out" || fail "$name: no last upload: $out"; }
    echo "== $name (exit $rc)"
    echo "$out"
done
echo "PASS"
