#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One naming style (.clang-tidy, README "Naming") for every source of a folder and every header of ours it
# includes: all folders but platform/, whose names stand for the platform's own calls.
# naming_test.sh SOURCE_DIR BUILD_DIR FOLDER (BUILD_DIR holds the build's compile_commands.json)
set -u
source_dir=$(cd "$1" && pwd)
build_dir=$2
folder=$3
cd "$source_dir" || exit 2
command -v clang-tidy >/dev/null || { echo "clang-tidy is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
ours=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name platform ! -name 'build*' -printf '%f|')
filter="^$source_dir/(${ours%|})/"
# The folder's sources as the build compiles them.
sources=$(python3 - "$build_dir/compile_commands.json" "$source_dir" "$folder" <<'PY'
import json, os, sys
commands, root, folder = sys.argv[1:4]
seen = set()
for entry in json.load(open(commands)):
    path = os.path.normpath(os.path.join(entry['directory'], entry['file']))
    relative = os.path.relpath(path, root)
    if relative.startswith(folder + '/') and relative not in seen:
        seen.add(relative)
        print(relative)
PY
)
[ -n "$sources" ] || { echo "no sources in $folder"; exit 0; }
logs="$build_dir/naming/$(printf "%s" "$folder" | tr / _)"
mkdir -p "$logs"
# shellcheck disable=SC2016
printf "%s\n" "$sources" | xargs -r -P 2 -I{} sh -c '
    log="$2/$(printf "%s" "$4" | tr / _).log"
    clang-tidy --quiet -p "$1" --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error \
        --header-filter="$3" "$4" >"$log" 2>&1 || { grep -h "error:" "$log" >&2; echo "FAIL: $4" >&2; exit 1; }
' sh "$build_dir" "$logs" "$filter" {} || exit 1
echo "$(printf "%s\n" "$sources" | wc -l) sources of $folder keep the naming style"
