#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The series at 200 % against 100 %, in one run: the command " Aufgaben < 10" until the series has painted
# itself, and a key until the redrawn answer is on the screen, both from bench_series, each measured in
# ROUNDS processes per size, taken in turns; one line per figure: "name: 200 % X, 100 % Y, ratio Z", the
# ratio being the median at 200 % divided by the median at 100 %.
# Usage: bench/zoom.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?build directory}
rounds=${2:-5}
bench="$build/bench/bench_series"
[ -x "$bench" ] || { echo "zoom.sh: $bench is missing (make bench builds it)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for round in $(seq 1 "$rounds"); do
    for percent in 100 200; do
        QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=$((percent / 100)) \
            "$bench" --benchmark_filter='^(DigitToRedrawnAnswer|MenuCommandToSeriesShown)(/|$)' \
            --benchmark_format=json --benchmark_out="$tmp/$percent-$round.json" >/dev/null 2>&1
    done
done

python3 - "$tmp" "$rounds" <<'PY'
import json, statistics, sys
folder, rounds = sys.argv[1], int(sys.argv[2])
names = {"MenuCommandToSeriesShown": "command to series shown", "DigitToRedrawnAnswer": "key to redrawn answer"}
times = {}
for percent in (100, 200):
    for round in range(1, rounds + 1):
        with open(f"{folder}/{percent}-{round}.json") as f:
            for run in json.load(f)["benchmarks"]:
                unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[run["time_unit"]]
                times.setdefault((run["name"].split("/")[0], percent), []).append(run["real_time"] * unit)
for bench, name in names.items():
    at200 = statistics.median(times[(bench, 200)])
    at100 = statistics.median(times[(bench, 100)])
    print(f"{name} at 200 %: {at200:.0f} us, at 100 % {at100:.0f} us, ratio {at200 / at100:.2f}")
PY
