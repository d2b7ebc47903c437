#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# " Was noch nicht sicher ist" of "&Plus" after a series in which the first exercise was missed: the new
# series "Noch nicht sicher: Plus" poses that fact again, together with those answered right only once,
# all of them sums, and nothing twice in a row. With PIMO_E2E_SHOTS set to a directory, the screenshot is
# kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

start_traced "$pimo" '[Parameter]' 'Aufgaben=4' 'Sound=0' 'Belohnungsart=3'

# " Aufgaben < 10": the first exercise wrong once, then all right.
open_series p 1 "Plusaufgaben bis 10"
first=$(exercise 1)
reject_wrong "$(($(answer "$first") + 1))"
answer_all 4
wait_gone "Plusaufgaben bis 10"

# The facts' series is the item after the exercise items, before "&Beenden".
TRACE_SKIP=4
open_series p 14 "Noch nicht sicher: Plus"
sleep 0.3
import -window root "$SHOTS/facts.png"
answer_all 4
wait_gone "Noch nicht sicher: Plus"

posed=$(grep "^$TRACE_PREFIX" "$E2E_LOG" | sed -n '5,8p' | sed "s/^$TRACE_PREFIX//")
grep -qxF "$first" <<<"$posed" || fail "the missed $first did not come back: $posed"
while read -r line; do
    [[ "$line" =~ ^[0-9]+\ \+\ [0-9]+\ =\ [0-9]+$ ]] || fail "not a sum: $line"
done <<<"$posed"
[ -z "$(uniq -d <<<"$posed")" ] || fail "a fact twice in a row: $posed"
quit_pimo
