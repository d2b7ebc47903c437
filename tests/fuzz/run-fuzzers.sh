#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer of a fuzz build at the same time for the given number of seconds, then prints
# executions, coverage and findings of each. Usage: run-fuzzers.sh BUILD_DIR SECONDS [FUZZER...]
# Inputs the fuzzers find go to BUILD_DIR/fuzz/corpus/<name>, so the seed corpora in the source tree stay
# small; crashes go to BUILD_DIR/fuzz/artifacts/<name>. To shrink one for tests/fuzz/regressions/<name>/:
#   BUILD_DIR/tests/fuzz/fuzz_<name> -minimize_crash=1 -max_total_time=60 -exact_artifact_path=small CRASH
set -u
build=$(realpath "$1")
seconds=$2
shift 2
here=$(dirname "$(realpath "$0")")
# The public BMP suite is read where it lies, never copied into the project.
bmpsuite=$(realpath -q "$here/../../../shared/testdata/bmpsuite" || true)

if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for binary in "$build"/tests/fuzz/fuzz_*; do
        [ -f "$binary" ] && [ -x "$binary" ] && names+=("${binary##*/fuzz_}")
    done
fi
[ ${#names[@]} -gt 0 ] || { echo "no fuzzers in $build/tests/fuzz" >&2; exit 1; }

pids=()
for name in "${names[@]}"; do
    work="$build/fuzz/corpus/$name"
    artifacts="$build/fuzz/artifacts/$name"
    mkdir -p "$work" "$artifacts"
    corpora=("$work" "$here/corpus/$name")
    [ -d "$here/regressions/$name" ] && corpora+=("$here/regressions/$name")
    [ "$name" = dib ] && [ -n "$bmpsuite" ] && [ -d "$bmpsuite" ] && corpora+=("$bmpsuite")
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$artifacts/")
    [ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
    echo "fuzzing $name for $seconds s: ${corpora[*]}"
    "$build/tests/fuzz/fuzz_$name" "${options[@]}" "${corpora[@]}" >"$build/fuzz/$name.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!names[@]}"; do
    name=${names[$i]}
    wait "${pids[$i]}" || status=1
    log="$build/fuzz/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\) corp: \([0-9]*\)\/.*/\1 edges, \2 features, \3 inputs/p' \
        <<<"$last")
    findings=$(find "$build/fuzz/artifacts/$name" -type f | wc -l)
    printf '%-16s %12s executions  %s  findings: %s\n' "$name" "${runs:-?}" "${cov:-?}" "$findings"
    [ "$findings" -eq 0 ] || ls "$build/fuzz/artifacts/$name"
done
exit $status
