#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to mapped window (the median of RUNS starts), resident memory 3 s later and CPU over 30 s of
# idling, for Pimo and for the minimal Qt window of the same build (the baseline), in one run on one
# Xvfb; one line per figure:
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

# start TITLE COMMAND...: starts the program, waits until its window is mapped and prints
# "milliseconds pid".
start() {
    local title=$1 t0 pid
    shift
    t0=$(now_ms)
    "$@" >>"$tmp/programs.log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || [ $(($(now_ms) - t0)) -gt 20000 ]; then
            echo "startup.sh: $1 showed no window \"$title\"; its output:" >&2
            cat "$tmp/programs.log" >&2
            exit 1
        fi
        sleep 0.005
    done
    echo "$(($(now_ms) - t0)) $pid"
}
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

base=("$build/bench/minimal_window" "$root/resources/data/schueler.bmp")
base_title=Minimal
pimo=("$build/pimo")
pimo_title="Pimo für Windows V1.75"

# The two programs take turns, so that whatever else the machine does weighs on both alike.
base_times=()
pimo_times=()
for i in $(seq 1 "$runs"); do
    read -r ms pid < <(start "$base_title" "${base[@]}")
    base_times+=("$ms")
    stop "$pid"
    read -r ms pid < <(start "$pimo_title" "${pimo[@]}")
    pimo_times+=("$ms")
    stop "$pid"
done
base_ms=$(median "${base_times[@]}")
pimo_ms=$(median "${pimo_times[@]}")

# Memory and idle CPU of both, side by side over the same seconds.
read -r _ base_pid < <(start "$base_title" "${base[@]}")
read -r _ pimo_pid < <(start "$pimo_title" "${pimo[@]}")
sleep 3
base_rss=$(awk '/VmRSS/ {print $2}' "/proc/$base_pid/status")
pimo_rss=$(awk '/VmRSS/ {print $2}' "/proc/$pimo_pid/status")
base_before=$(cpu_ns "$base_pid")
pimo_before=$(cpu_ns "$pimo_pid")
sleep "$idle"
base_cpu=$(($(cpu_ns "$base_pid") - base_before))
pimo_cpu=$(($(cpu_ns "$pimo_pid") - pimo_before))
stop "$base_pid"
stop "$pimo_pid"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.3g", a / b; else print "n/a"}'; }
echo "startup to mapped window: ${pimo_ms} ms, baseline ${base_ms} ms, ratio $(ratio "$pimo_ms" "$base_ms") (target <= 1.3)"
echo "memory (resident, 3 s after start): ${pimo_rss} kB, baseline ${base_rss} kB, ratio $(ratio "$pimo_rss" "$base_rss") (target <= 1.3)"
percent() { awk -v ns="$1" -v s="$idle" 'BEGIN {printf "%.4f", 100 * ns / 1e9 / s}'; }
echo "idle cpu (over ${idle} s, of one core): $(percent "$pimo_cpu") %, baseline $(percent "$base_cpu") %, ratio $(ratio "$pimo_cpu" "$base_cpu") (target: below 0.1 %)"
