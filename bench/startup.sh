#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to mapped window, resident memory 3 s later and CPU over 30 s of idling, for Pimo and for the
# minimal Qt window of the same build (the baseline), in one run on one Xvfb; one line per figure:
# "name: value, baseline value, ratio X", the ratio being Pimo's figure divided by the baseline's.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-9}
idle=${IDLE_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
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
export QT_QPA_PLATFORM=xcb
export PIMO_WINDIR="$tmp/windows" PIMO_DATADIR="$tmp/data"
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR"

now_ms() { date +%s%3N; }
# CPU time of all the threads of a process in nanoseconds: the scheduler's own count, far finer than
# the clock ticks of /proc/PID/stat, which would round an idle program's few milliseconds away.
cpu_ns() {
    local total=0 ns
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$task" && total=$((total + ns))
    done
    echo "$total"
}

# measure TITLE COMMAND...: prints "startup_ms rss_kb idle_cpu_ns" (start-up is the median of the runs).
measure() {
    local title=$1
    shift
    local times=() pid t0 rss cpu
    for i in $(seq 1 "$runs"); do
        t0=$(now_ms)
        "$@" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.005; done
        times+=($(($(now_ms) - t0)))
        if [ "$i" -lt "$runs" ]; then
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        fi
    done
    sleep 3
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    local before after
    before=$(cpu_ns "$pid")
    sleep "$idle"
    after=$(cpu_ns "$pid")
    cpu=$((after - before))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$median $rss $cpu"
}

read -r base_ms base_rss base_cpu < <(measure Minimal "$build/bench/minimal_window" "$root/resources/data/schueler.bmp")
read -r pimo_ms pimo_rss pimo_cpu < <(measure "Pimo für Windows V1.75" "$build/pimo")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.3g", a / b; else print "n/a"}'; }
echo "startup to mapped window: ${pimo_ms} ms, baseline ${base_ms} ms, ratio $(ratio "$pimo_ms" "$base_ms") (target <= 1.3)"
echo "memory (resident, 3 s after start): ${pimo_rss} kB, baseline ${base_rss} kB, ratio $(ratio "$pimo_rss" "$base_rss") (target <= 1.3)"
percent() { awk -v ns="$1" -v s="$idle" 'BEGIN {printf "%.4f", 100 * ns / 1e9 / s}'; }
echo "idle cpu (over ${idle} s, of one core): $(percent "$pimo_cpu") %, baseline $(percent "$base_cpu") %, ratio $(ratio "$pimo_cpu" "$base_cpu") (target: below 0.1 %)"
