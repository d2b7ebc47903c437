#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the time from exec to the first frame goes: starts Pimo RUNS times with the "pimo.startup" trace
# on and prints, for each step of the start, the median time since exec at which it ended and the median
# time it took, beside the moment the X server mapped the window (heard by bench/map_watch).
# Usage: bench/startup_breakdown.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
pimo_start_xvfb 1024x768x24 "$tmp/xvfb.log"
export QT_QPA_PLATFORM=xcb PIMO_WINDIR="$tmp/windows" PIMO_DATADIR="$tmp/data" MAP_WATCH_CLOCK=1
export QT_LOGGING_RULES="pimo.startup.debug=true" QT_MESSAGE_PATTERN='%{category} %{message}'
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR"

for run in $(seq 1 "$runs"); do
    read -r _ pid exec mapped < <("$build/bench/map_watch" "Pimo für Windows V1.75" "$build/pimo" 2>"$tmp/log")
    # The last steps come after the map; give them time to be written.
    for _ in $(seq 1 100); do
        grep -q "greeting" "$tmp/log" && break
        sleep 0.02
    done
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    { echo "$mapped (X server: window mapped)"; sed -n 's/^pimo.startup //p' "$tmp/log"; } |
        awk -v run="$run" -v exec="$exec" '{t = $1; $1 = ""; sub(/^ /, ""); printf "%s\t%.3f\t%s\n", run, (t - exec) / 1000, $0}'
done | sort -t "$(printf '\t')" -k1,1n -k2,2g | awk -F '\t' '
    # Per run, each step in the order of its time, with its time since the previous step.
    $1 != run {run = $1; previous = 0}
    {at[$3] = at[$3] " " $2; took[$3] = took[$3] " " ($2 - previous); previous = $2}
    function median(list,   values, k, i, j, tmp) {
        k = split(list, values, " ")
        for (i = 2; i <= k; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) {tmp = values[j]; values[j] = values[j - 1]; values[j - 1] = tmp}
        return values[int((k + 1) / 2)]
    }
    END {
        printf "%9s %9s  %s\n", "at (ms)", "took", "step (medians)"
        for (step in at) printf "%9.1f %9.1f  %s\n", median(at[step]), median(took[step]), step | "sort -g"
    }'
