#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up from exec to the mapped window, resident memory 3 s later (and once an exercise has been read
# aloud) and CPU over 30 s of idling, for Pimo and for the minimal Qt window of the same build (the
# baseline), in one run on one Xvfb; one line per figure: "name: value, baseline value, ratio X", the
# ratio being Pimo's figure divided by the baseline's. The map is the X server's own event, heard by
# bench/map_watch; start-up is the median of RUNS starts of each, taken in turns, with the spread
# (lowest-highest) beside it.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
# A single start varies by several milliseconds on a busy machine; the median of 9 moved the ratio by
# +-0.05 from one run to the next, that of 21 by about +-0.02.
runs=${2:-21}
idle=${IDLE_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
tmp=$(mktemp -d)
XVFB_PID=
running=()
cleanup() {
    for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# shellcheck source=../scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
pimo_start_xvfb 1024x768x24 "$tmp/xvfb.log"
export QT_QPA_PLATFORM=xcb
export PIMO_WINDIR="$tmp/windows" PIMO_DATADIR="$tmp/data"
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR" "$tmp/no-modules"

# CPU time of all the threads of a process in nanoseconds: the scheduler's own count, far finer than
# the clock ticks of /proc/PID/stat, which would round an idle program's few milliseconds away.
cpu_ns() {
    local total=0 ns
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$task" && total=$((total + ns))
    done
    echo "$total"
}

# shellcheck source=starts.sh
source "$here/starts.sh"

base=("$build/bench/minimal_window" "$root/resources/data/schueler.bmp")
base_title=Minimal
pimo=("$build/pimo")
pimo_title="Pimo für Windows V1.75"

# Once each, unmeasured, so that the first measured start does not pay for a cold file cache alone.
read -r _ pid < <(map_start "$base_title" "${base[@]}")
map_stop "$pid"
read -r _ pid < <(map_start "$pimo_title" "${pimo[@]}")
map_stop "$pid"

# The two programs take turns, so that whatever else the machine does weighs on both alike.
base_times=()
pimo_times=()
for _ in $(seq 1 "$runs"); do
    read -r ms pid < <(map_start "$base_title" "${base[@]}")
    base_times+=("$ms")
    map_stop "$pid"
    read -r ms pid < <(map_start "$pimo_title" "${pimo[@]}")
    pimo_times+=("$ms")
    map_stop "$pid"
done
base_ms=$(median "${base_times[@]}")
pimo_ms=$(median "${pimo_times[@]}")
echo "startup to mapped window: ${pimo_ms} ms (spread $(spread "${pimo_times[@]}")), baseline ${base_ms} ms (spread $(spread "${base_times[@]}")), ratio $(ratio "$pimo_ms" "$base_ms") (medians of $runs starts each; target <= 1.1)"

# Resident memory 3 s after the map, side by side: Pimo as it runs (the greeting has loaded the audio
# stack), and Pimo without its audio module (silent, as a machine without sound), whose figure shows
# what the program costs before its first sound.
read -r _ base_pid < <(map_start "$base_title" "${base[@]}")
running+=("$base_pid")
read -r _ pimo_pid < <(map_start "$pimo_title" "${pimo[@]}")
running+=("$pimo_pid")
read -r _ silent_pid < <(PIMO_MODULEDIR="$tmp/no-modules" map_start "$pimo_title" "${pimo[@]}")
running+=("$silent_pid")
sleep 3
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
base_rss=$(rss "$base_pid")
pimo_rss=$(rss "$pimo_pid")
silent_rss=$(rss "$silent_pid")
map_stop "$silent_pid"
echo "memory with sound (resident, 3 s after start): ${pimo_rss} kB, baseline ${base_rss} kB, ratio $(ratio "$pimo_rss" "$base_rss") (target <= 1.25)"
echo "memory without sound (resident, 3 s after start): ${silent_rss} kB, baseline ${base_rss} kB, ratio $(ratio "$silent_rss" "$base_rss") (target <= 1.1)"

# Resident memory once an exercise has been read aloud: Pimo with reading aloud on opens the times table
# of 7 (keys as a child presses them), says its first exercise (pimo.speech names the text), and is measured
# 3 s later, with the speech module and the sound server's client loaded, beside the same baseline.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1 || true; }
wait_window_of() {
    local id
    for _ in $(seq 1 200); do
        id=$(window_of "$1" "$2")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "startup.sh: no window \"$2\"; the programs' output:" >&2
    cat "$tmp/programs.log" >&2
    exit 1
}
mkdir -p "$tmp/speaking"
printf '%s\r\n' '[Parameter]' 'Aufgaben=1' '[Extras]' 'Vorlesen=1' >"$tmp/speaking/pimo.ini"
read -r _ speaking_pid < <(PIMO_WINDIR="$tmp/speaking" QT_LOGGING_RULES="pimo.speech.info=true" \
    QT_FORCE_STDERR_LOGGING=1 map_start "$pimo_title" "${pimo[@]}")
running+=("$speaking_pid")
main=$(wait_window_of "$speaking_pid" "$pimo_title")
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 0.5
xdotool key Return
chooser=$(wait_window_of "$speaking_pid" "Welche Reihe\\?")
xdotool windowfocus --sync "$chooser"
xdotool key 7
wait_window_of "$speaking_pid" "Einmaleins mit 7" >/dev/null
for _ in $(seq 1 100); do
    grep -q "^pimo.speech: .* mal sieben ist gleich?$" "$tmp/programs.log" && break
    sleep 0.1
done
grep -q "^pimo.speech: .* mal sieben ist gleich?$" "$tmp/programs.log" ||
    { echo "startup.sh: the exercise was not read aloud; the programs' output:" >&2; cat "$tmp/programs.log" >&2; exit 1; }
sleep 3
speaking_rss=$(rss "$speaking_pid")
map_stop "$speaking_pid"
echo "memory after a spoken exercise (resident, 3 s after it was said): ${speaking_rss} kB, baseline ${base_rss} kB, ratio $(ratio "$speaking_rss" "$base_rss")"

base_before=$(cpu_ns "$base_pid")
pimo_before=$(cpu_ns "$pimo_pid")
sleep "$idle"
base_cpu=$(($(cpu_ns "$base_pid") - base_before))
pimo_cpu=$(($(cpu_ns "$pimo_pid") - pimo_before))
map_stop "$base_pid"
map_stop "$pimo_pid"

percent() { awk -v ns="$1" -v s="$idle" 'BEGIN {printf "%.4f", 100 * ns / 1e9 / s}'; }
echo "idle cpu (over ${idle} s, of one core): $(percent "$pimo_cpu") %, baseline $(percent "$base_cpu") %, ratio $(ratio "$pimo_cpu" "$base_cpu") (target: below 0.1 %)"
