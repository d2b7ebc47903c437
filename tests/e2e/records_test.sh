#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two children practise one after the other: "Wer übt heute?" at start, a series each, with a "&Nochmal"
# and a "&Lösen" in the first. Their rows must be in pimo.sqlite and in the CSV export, and the progress
# view opens on them (its screenshot is kept with PIMO_E2E_SHOTS).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

ini=('[Parameter]' 'Aufgaben=3' 'Sound=0' 'Belohnungsart=3'
    '[Kind 1]' 'Name=Anna' 'Id=aaaaaaaa-0000-4000-8000-000000000001'
    '[Kind 2]' 'Name=Ben' 'Id=bbbbbbbb-0000-4000-8000-000000000002')
start_traced "$pimo" "${ini[@]}"

# who KEYS...: answers "Wer übt heute?" with these keys.
who() {
    local picker
    # The names are patterns: the question mark is escaped.
    picker=$(wait_window 'Wer übt heute\?')
    focus "$picker"
    xdotool key "$@"
    wait_gone 'Wer übt heute\?'
}

# Anna: the first exercise right after "&Nochmal", the second solved by "&Lösen", the third right.
who Return
open_series p 1 "Plusaufgaben bis 10"
first=$(exercise 1)
reject_wrong "$(($(answer "$first") + 1))"
type_answer "$(answer "$first")"
press_ok
press_next
second=$(exercise 2)
type_answer "$(($(answer "$second") + 1))"
xdotool key Return
wrong=$(wait_window "OH !")
focus "$wrong"
xdotool key Escape # "&Lösen"
wait_gone "OH !"
focus "$SERIES"
press_next
third=$(exercise 3)
type_answer "$(answer "$third")"
press_ok
press_next
wait_gone "Plusaufgaben bis 10"
quit_pimo

# Ben, on the next start: everything right.
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"
who Right Return
open_series p 1 "Plusaufgaben bis 10"
answer_all 3
wait_gone "Plusaufgaben bis 10"

# The progress view over everybody's record.
menu_item e 10
view=$(wait_window "Lernstand")
sleep 1
import -window "$view" "$SHOTS/progress.png"
focus "$view"
xdotool key Escape
wait_gone "Lernstand"
quit_pimo

db="$PIMO_DATADIR/pimo.sqlite"
[ -f "$db" ] || fail "no pimo.sqlite"
/usr/bin/python3 - "$db" "$first" "$second" "$third" <<'PY' || fail "the record is not as played"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
series = db.execute("SELECT child_id, child_name, command, kind, count, right_count, rewarded, id FROM series "
                    "ORDER BY ordinal").fetchall()
assert [s[:7] for s in series] == [
    ("aaaaaaaa-0000-4000-8000-000000000001", "Anna", 5033, "plus-10", 3, 2, 0),
    ("bbbbbbbb-0000-4000-8000-000000000002", "Ben", 5033, "plus-10", 3, 3, 0)], series
rows = db.execute("SELECT seq, text, answers, solution, outcome, retries, seconds FROM exercise WHERE series_id = ? "
                  "ORDER BY seq", (series[0][7],)).fetchall()
played = sys.argv[2:]
for row, traced in zip(rows, played):
    assert traced.startswith(row[1].strip()), (row, traced)
    assert row[3] == traced.split()[-1], (row, traced)
solution = [int(r[3]) for r in rows]
assert [(r[0], r[4], r[5]) for r in rows] == [(1, "after_retry", 1), (2, "solution_shown", 0), (3, "first_try", 0)], rows
assert json.loads(rows[0][2]) == [str(solution[0] + 1), str(solution[0])], rows[0]
assert json.loads(rows[1][2]) == [str(solution[1] + 1)], rows[1]
assert all(r[6] >= 0 for r in rows)
assert db.execute("SELECT count(*) FROM exercise WHERE series_id = ? AND outcome = 'first_try'",
                  (series[1][7],)).fetchone()[0] == 3
assert db.execute("PRAGMA user_version").fetchone()[0] >= 1
PY

# The CSV of Anna alone, without a display.
DISPLAY= "$pimo" --export-results "$E2E_TMP/anna.csv" --child Anna || fail "the export failed"
/usr/bin/python3 - "$E2E_TMP/anna.csv" <<'PY' || fail "the CSV is not as played"
import csv, sys
text = open(sys.argv[1], encoding="utf-8-sig").read()
rows = list(csv.DictReader(text.splitlines(), delimiter=";"))
assert len(rows) == 3, rows
assert {r["Kind"] for r in rows} == {"Anna"}, rows
assert [r["Ergebnis"] for r in rows] == ["richtig nach Nochmal", "Lösung gezeigt", "beim ersten Mal richtig"], rows
assert [r["Nochmal"] for r in rows] == ["1", "0", "0"], rows
assert rows[0]["Antworten"].count(",") == 1, rows[0]
assert all("," in r["Sekunden"] for r in rows), rows
PY
echo "1 passed, 0 failed"
