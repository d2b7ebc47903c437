#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up from exec to the mapped main window on a school computer whose server holds work plans for its
# class, against the same program without a school (the baseline): fetching the plans runs in the
# upload's thread and should add nothing to the start. The two take turns on one Xvfb; one line
# "name: value, baseline value, ratio X" with the medians of RUNS starts each and their spread. The
# school's server is a PostgreSQL of the benchmark's own (as the tests start one); without one the
# benchmark says so and skips.
# Usage: bench/plans_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
pg="$root/tests/pgserver/pg-server.sh"
tmp=$(mktemp -d)
XVFB_PID=
cleanup() {
    bash "$pg" stop "$tmp/server" >/dev/null 2>&1 || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
name="startup with work plans fetched"

# The server runs as a user of its own under root: it must reach its directory.
chmod 711 "$tmp"
mkdir -p "$tmp/server"
if ! bash "$pg" start "$tmp/server" >"$tmp/pg.log" 2>&1; then
    echo "$name: skipped, no PostgreSQL server could be started ($(head -c 200 "$tmp/pg.log" | tr '\n' ' '))"
    exit 0
fi
super="host=$tmp/server port=5432 user=pimo_super"
psql -q "$super dbname=postgres" -c 'CREATE DATABASE pimo' >/dev/null
PIMO_DATABASE="$super dbname=pimo" "$build/pimo" --init-school-database >/dev/null
psql -q "$super dbname=pimo" >/dev/null <<'SQL'
CREATE ROLE raum1 LOGIN PASSWORD 'raum1-bank' IN ROLE pimo_schueler;
CREATE ROLE meier LOGIN PASSWORD 'meier-bank' IN ROLE pimo_lehrer;
SQL
printf '*:*:pimo:raum1:raum1-bank\n*:*:pimo:meier:meier-bank\n' >"$tmp/pgpass"
chmod 600 "$tmp/pgpass"
pupil="host=$tmp/server dbname=pimo user=raum1 passfile=$tmp/pgpass"
teacher="host=$tmp/server dbname=pimo user=meier passfile=$tmp/pgpass"
# A week's plan and one for later, each with a few items, as a class would have them.
for title in "Woche 1" "Woche 2"; do
    PIMO_DATABASE="$teacher" "$build/pimo" --add-plan --class 2a --title "$title" --item times-row:7:2 \
        --item long-plus-20:1 --item plus-10:3 --item divide-by:4:1 >/dev/null
done

# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
pimo_start_xvfb 1024x768x24 "$tmp/xvfb.log"
export QT_QPA_PLATFORM=xcb
for setup in alone school; do
    mkdir -p "$tmp/$setup/windows" "$tmp/$setup/data"
done
printf '%s\r\n' '[Parameter]' 'Sound=0' >"$tmp/alone/windows/pimo.ini"
printf '%s\r\n' '[Parameter]' 'Sound=0' '[Schule]' "Datenbank=$pupil" 'Klasse=2a' 'Rechner=raum1-pc1' \
    >"$tmp/school/windows/pimo.ini"

title="Pimo für Windows V1.75"
# shellcheck source=starts.sh
source "$here/starts.sh"
# start SETUP: starts Pimo with that setup and prints "milliseconds pid" once its window is mapped.
start() {
    PIMO_WINDIR="$tmp/$1/windows" PIMO_DATADIR="$tmp/$1/data" map_start "$title" "$build/pimo"
}
# A school start that stays until its upload thread has fetched the plans (its first pass waits a second
# after the start, SchoolUploadWorker::RequestDelayMs), so that every measured start fetched them.
school_start() {
    rm -f "$tmp/school/data/plaene.json"
    read -r ms pid < <(start school)
    for _ in $(seq 1 100); do
        grep -q '"Woche 2"' "$tmp/school/data/plaene.json" 2>/dev/null && break
        sleep 0.05
    done
    map_stop "$pid"
    grep -q '"Woche 2"' "$tmp/school/data/plaene.json" 2>/dev/null || ms=no-plans
    echo "$ms"
}

# Once each, unmeasured: a cold file cache, and the school computer's first claim of its name.
read -r _ pid < <(start alone)
map_stop "$pid"
if [ "$(school_start)" = no-plans ]; then
    echo "$name: FAILED, the school computer fetched no plans; its output: $(head -c 300 "$tmp/programs.log")"
    exit 1
fi

alone_times=()
school_times=()
for _ in $(seq 1 "$runs"); do
    read -r ms pid < <(start alone)
    alone_times+=("$ms")
    map_stop "$pid"
    school_times+=("$(school_start)")
done
for ms in "${school_times[@]}"; do
    [ "$ms" != no-plans ] || { echo "$name: FAILED, a start fetched no plans"; exit 1; }
done
alone_ms=$(median "${alone_times[@]}")
school_ms=$(median "${school_times[@]}")
echo "$name: ${school_ms} ms (spread $(spread "${school_times[@]}")), baseline without a school ${alone_ms} ms (spread $(spread "${alone_times[@]}")), ratio $(ratio "$school_ms" "$alone_ms") (medians of $runs starts each, taken in turns; target <= 1.05)"
