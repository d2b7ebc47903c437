#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Follows docs/school.md word for word: every ```sh block of the guide, in its order, taken from the
# document itself, on a PostgreSQL server of the test's own, with the guide's school CA and server
# certificate made by its openssl commands and sslmode=verify-full over TCP on 127.0.0.1. The guide ends
# with "pimo --check-school-database" in the children's account, which must find everything well.
#
# What stands in for what (the only changes made to the guide's commands):
#   the server's and the pupil computer's /           a directory of the test ($ROOT)
#   /etc/postgresql/15/main, systemctl restart        the test server's data directory, pg_ctl
#   the accounts postgres, kinder, lehrerin           the test's system users
#   schulserver.example, 10.1.0.5, 10.1.0.0/16        localhost, 127.0.0.1, 127.0.0.1/32; a free port
#   apt-get install                                   skipped: the packages are the build machine's
#   the administrator typing the passwords            a terminal that answers each prompt
set -euo pipefail

PIMO=$1
HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
GUIDE=$SOURCE/docs/school.md
PG=$HERE/../pgserver/pg-server.sh
WORK=$(mktemp -d)
# The server and the accounts run as other users under root; they must reach their directories.
chmod 711 "$WORK"
SERVER=$WORK/server
DATA=$SERVER/data
ROOT=$WORK/root
LOG=$WORK/guide.log
trap 'bash "$PG" stop "$SERVER" >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$LOG" ] && tail -n 40 "$LOG" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || { echo "SKIP: the guide's accounts need root"; exit 0; }
PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# The accounts of the guide; a system user each, with a home in the test's directory.
account() { echo "pimo-test-$1"; }
for name in kinder lehrerin; do
    user=$(account "$name")
    id "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" 2>/dev/null ||
        id "$user" >/dev/null
    mkdir -p "$WORK/home/$name"
    chown "$user:" "$WORK/home/$name"
done
mkdir -p "$WORK/home/admin" "$ROOT/etc"
# The accounts run the program too; a build tree under /root (a root shell's clone) is closed to them.
if ! runuser -u "$(account kinder)" -- test -x "$PIMO"; then
    install -m 755 "$PIMO" "$WORK/pimo"
    PIMO=$WORK/pimo
fi
# The server's user starts its programs from here.
cd "$WORK"

# The server as Debian's package leaves it: its superuser postgres reaches it through the local socket,
# postgresql.conf reads conf.d, nothing else is allowed.
mkdir "$SERVER"
bash "$PG" start "$SERVER"
psql -q -h "$SERVER" -U pimo_super -d postgres -c 'CREATE ROLE postgres SUPERUSER LOGIN'
bash "$PG" stop "$SERVER"
cat >"$DATA/pg_hba.conf" <<'HBA'
local all postgres trust
local all pimo_super trust
local all all scram-sha-256
HBA
mkdir "$DATA/conf.d"
chown pimo-test: "$DATA/conf.d" "$DATA/pg_hba.conf"
printf "include_dir = 'conf.d'\nport = %s\n" "$PORT" >>"$DATA/postgresql.conf"
bash "$PG" start "$SERVER"

# What each account's shell has around it: the test's directories for its home, the system's service
# file and configuration, and the server's port.
restart_server() { bash "$PG" stop "$SERVER" && bash "$PG" start "$SERVER"; }
as_postgres() { runuser -u pimo-test -- env PGHOST="$SERVER" PGPORT="$PORT" PGUSER=postgres "$@"; }
as_account() { # NAME COMMAND...
    local name=$1
    shift
    runuser -u "$(account "$name")" -- env -u PIMO_WINDIR -u PIMO_DATADIR -u PIMO_DATABASE -u XDG_CONFIG_HOME \
        -u XDG_DATA_HOME HOME="$WORK/home/$name" PGPORT="$PORT" PGSYSCONFDIR="$ROOT/etc/postgresql-common" \
        XDG_CONFIG_DIRS="$ROOT/etc/xdg" XDG_DATA_DIRS="$SOURCE/resources" "$@"
}
export -f restart_server as_postgres as_account account
export PG SERVER PORT WORK ROOT SOURCE PIMO

# The guide's command blocks, in order.
blocks=$WORK/blocks
mkdir "$blocks"
awk -v dir="$blocks" '
    /^```sh$/ { n++; file = sprintf("%s/%02d.sh", dir, n); inside = 1; next }
    /^```/ && inside { inside = 0; close(file); next }
    inside { print > file }
' "$GUIDE"
[ "$(ls "$blocks" | wc -l)" -ge 10 ] || fail "the guide has only $(ls "$blocks" | wc -l) command blocks"

# The stand-ins, applied to each block as a whole.
translate() {
    sed -e '/^sudo apt-get /d' \
        -e "s|'localhost,10.1.0.5'|'127.0.0.1'|g" \
        -e 's|schulserver\.example|localhost|g' \
        -e 's|10\.1\.0\.5|127.0.0.1|g' \
        -e 's|10\.1\.0\.0/16|127.0.0.1/32|g' \
        -e "s|/etc/postgresql/15/main|$DATA|g" \
        -e 's|^sudo systemctl restart postgresql$|restart_server|' \
        -e 's|-o postgres -g postgres|-o pimo-test -g pimo-test|g' \
        -e 's|sudo -u postgres |as_postgres |g' \
        -e 's|sudo -u \([a-z]*\) |as_account \1 |g' \
        -e 's|\bchown \([a-z]*\):|chown pimo-test-\1:|g' \
        -e "s|/home/\([a-z]*\)|$WORK/home/\1|g" \
        -e "s|/usr/share/pimo/|$SOURCE/resources/data/|g" \
        -e "s|/etc/|$ROOT/etc/|g" \
        -e "s|/media/usb/|$ROOT/etc/pimo-ca/|g" \
        -e 's|\bsudo ||g' \
        -e 's|\bpimo --|"$PIMO" --|g'
}

# The administrator at the keyboard: each block runs on a terminal of its own, and whoever asks for a
# password (psql's \password twice, the guide's read once) gets that role's, named in the prompt.
SALT=$$
password() { echo "geheim-$1-$SALT"; }
export SALT
export -f password
type_passwords() { # SCRIPT
    python3 - "$1" <<'PY'
import os, pty, re, subprocess, sys

def password(role):
    return subprocess.run(["bash", "-c", 'password "$1"', "-", role], capture_output=True, text=True).stdout

pid, fd = pty.fork()
if pid == 0:
    os.execvp("bash", ["bash", "-euo", "pipefail", sys.argv[1]])
said, last = b"", None
while True:
    try:
        chunk = os.read(fd, 4096)
    except OSError:
        break
    if not chunk:
        break
    sys.stdout.buffer.write(chunk)
    sys.stdout.flush()
    said += chunk
    asked = re.search(rb'(?:password for user "([a-z_0-9]+)"|Passwort von ([a-z_0-9]+)|Enter it again): $', said)
    if asked:
        role = asked.group(1) or asked.group(2)
        last = role.decode() if role else last
        os.write(fd, password(last).encode())
        said = b""
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
PY
}

# The class list of section 8.
printf 'Anna\nJörg\nMarie Luise\n' >"$WORK/klasse-2a.txt"

cd "$WORK"
export HOME=$WORK/home/admin PGPORT=$PORT
unset PIMO_WINDIR PIMO_DATADIR PIMO_DATABASE
for block in "$blocks"/*.sh; do
    translate <"$block" >"$block.run"
    {
        echo "### $(basename "$block")"
        cat "$block.run"
    } >>"$LOG"
    type_passwords "$block.run" </dev/null | tr -d '\r' >>"$LOG" 2>&1 ||
        fail "block $(basename "$block") of the guide failed"
done

# The last block was the check in the children's account; all well, over TCP with a verified server.
grep -q '^Server: erreicht (localhost, Port' "$LOG" || fail "the check did not reach the server over TCP"
grep -q '^TLS: verschlüsselt (TLSv1\.[23]) und geprüft' "$LOG" || fail "the check found no verified TLS"
grep -q '^Rechte: Schülerrechner' "$LOG" || fail "the children's account is no pupils' login"
grep -q '^Rechte: Lehrkraft' "$LOG" || fail "the teacher's account is no teachers' login"

# What the guide promised of the files it made.
pgpass=$WORK/home/kinder/.pgpass
[ "$(stat -c '%U %a' "$pgpass")" = "$(account kinder) 600" ] || fail ".pgpass is $(stat -c '%U %a' "$pgpass")"
ini=$WORK/home/kinder/.config/pimo/pimo.ini
[ -f "$ini" ] || fail "the check made no pimo.ini for the children's account"
iconv -f WINDOWS-1252 -t UTF-8 "$ini" | tr -d '\r' | grep -qx 'Name=Jörg' || fail "the class list is not in $ini"
iconv -f WINDOWS-1252 -t UTF-8 "$ini" | tr -d '\r' | grep -qx 'Datenbank=pimo' || fail "[Schule] is not in $ini"

cat "$LOG"
echo "school set-up as documented: ok"
