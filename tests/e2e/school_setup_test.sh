#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Follows docs/school.md step by step on a PostgreSQL server of its own: the administrator's role and
# database, the set-up by "pimo --init-school-database" through a service and a password file, the logins
# of a pupils' computer and a teacher, and what each of them may do. The server's socket directory stands
# in for the school server's name; everything else is as the document says.
set -euo pipefail

PIMO=$1
HERE=$(cd "$(dirname "$0")" && pwd)
PG=$HERE/../pgserver/pg-server.sh
WORK=$(mktemp -d)
# The server runs as another user under root; it must reach its directory.
chmod 711 "$WORK"
trap 'bash "$PG" stop "$WORK/server" >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Section 2: the server, the owner's role and the database; \password read from standard input stands in
# for the administrator typing it.
mkdir "$WORK/server"
bash "$PG" start "$WORK/server"
SUPER="host=$WORK/server port=5432 user=pimo_super"
createuser -h "$WORK/server" -U pimo_super --createrole pimo_verwalter
createdb -h "$WORK/server" -U pimo_super --owner=pimo_verwalter pimo
set_password() { # role password, without the password on a command line
    printf "ALTER ROLE %s PASSWORD '%s';\n" "$1" "$2" | psql -q "$SUPER dbname=postgres"
}
set_password pimo_verwalter verwalter-geheim

# Section 4: the administrator's service and password file, then the set-up, twice.
export PGSERVICEFILE=$WORK/pg_service.conf PGPASSFILE=$WORK/pgpass
cat >"$PGSERVICEFILE" <<EOF
[pimo-verwalter]
host=$WORK/server
dbname=pimo
user=pimo_verwalter
sslmode=verify-full
sslrootcert=$WORK/schul-ca.pem

[pimo]
host=$WORK/server
dbname=pimo
user=raum12

[pimo-lehrer]
host=$WORK/server
dbname=pimo
user=meier
EOF
printf '*:*:pimo:pimo_verwalter:verwalter-geheim\n' >"$PGPASSFILE"
chmod 600 "$PGPASSFILE"
export PIMO_WINDIR=$WORK/windows PIMO_DATADIR=$WORK/data
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR"

out=$(PIMO_DATABASE=pimo-verwalter "$PIMO" --init-school-database) || fail "set-up failed: $out"
[[ $out == *"ist eingerichtet (Schema-Version 2)"* ]] || fail "set-up said: $out"
out=$(PIMO_DATABASE=pimo-verwalter "$PIMO" --init-school-database) || fail "second set-up failed: $out"
[[ $out == *"schon eingerichtet"* ]] || fail "second set-up said: $out"

# A password in the setting is refused, and nothing is set up without a setting.
if out=$(PIMO_DATABASE="service=pimo-verwalter password=x" "$PIMO" --init-school-database 2>&1); then
    fail "a password in PIMO_DATABASE was accepted"
fi
[[ $out == *Passwort* ]] || fail "refusal said: $out"
set +e
PIMO_DATABASE= "$PIMO" --init-school-database 2>/dev/null
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "without a setting the exit code was $rc"

# Section 5: the logins of a room and a teacher.
psql -q service=pimo-verwalter <<'EOF'
CREATE ROLE raum12 LOGIN IN ROLE pimo_schueler;
CREATE ROLE meier LOGIN IN ROLE pimo_lehrer;
ALTER ROLE raum12 PASSWORD 'raum12-geheim';
ALTER ROLE meier PASSWORD 'meier-geheim';
EOF
printf '*:*:pimo:raum12:raum12-geheim\n*:*:pimo:meier:meier-geheim\n' >>"$PGPASSFILE"

# Section 6: the pupils' computer reaches the server, enters a result once (twice sent) and reads the
# children list, but no results.
psql -q -v ON_ERROR_STOP=1 service=pimo <<'EOF' || fail "the pupils' login could not enter results"
INSERT INTO pimo.children (id, name, class) VALUES ('11111111-1111-4111-8111-111111111111', 'Anna', '2a')
    ON CONFLICT DO NOTHING;
INSERT INTO pimo.children (id, name, class) VALUES ('11111111-1111-4111-8111-111111111111', 'Anna', '2a')
    ON CONFLICT DO NOTHING;
EOF
[ "$(psql -qtA service=pimo -c 'SELECT name FROM pimo.children')" = Anna ] || fail "children list"
if psql -qtA service=pimo -c 'SELECT * FROM pimo.series' 2>/dev/null; then
    fail "the pupils' login read the results"
fi

# Section 7: the teacher reads everything and changes nothing.
[ "$(psql -qtA service=pimo-lehrer -c 'SELECT count(*) FROM pimo.children')" = 1 ] || fail "teacher reads"
if psql -qtA service=pimo-lehrer -c "DELETE FROM pimo.children" 2>/dev/null; then
    fail "the teacher's login deleted a child"
fi
echo "school set-up as documented: ok"
