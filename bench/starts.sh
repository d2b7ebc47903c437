# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks: a start timed until its window is mapped, and the figures of a list
# of times. Needs $build (the build directory) and $tmp (where the programs' output goes).
#
# map_start TITLE COMMAND...: starts the program and prints "milliseconds pid" once its window TITLE is
# mapped (bench/map_watch hears the X server's own event); a program that shows no window ends the run.
map_start() {
    local title=$1
    shift
    if ! "$build/bench/map_watch" "$title" "$@" 2>>"$tmp/programs.log"; then
        echo "$(basename "$0"): $1 showed no window \"$title\"; its output:" >&2
        cat "$tmp/programs.log" >&2
        exit 1
    fi
}
# map_stop PID: ends a program map_start started. It is not our child (map_watch started it): wait until
# it is gone, so the next start has the machine.
map_stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.01; done
}
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR==1 {lo=$1} {hi=$1} END {print lo "-" hi}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.3g", a / b; else print "n/a"}'; }
