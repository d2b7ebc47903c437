#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the includes see them: only app/ wires the program together, so nothing else includes
# it; a model folder includes no window (the widget half of the platform, a ui/ folder, the dialogs
# or the rewards). The linker's half of the check is cmake/Layers.cmake.
set -u
cd "$1" || exit 2
failed=0

# Prints the includes of the project's own headers in the given folders' sources, as file:line:include.
includes() {
    local folder
    for folder in "$@"; do
        find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
            xargs -0 -r grep -Hn '^#include "'
    done
}

violations() {
    local what=$1 pattern=$2
    shift 2
    local found
    found=$(includes "$@" | grep -E "#include \"($pattern)")
    if [ -n "$found" ]; then
        echo "FAIL: $what" >&2
        echo "$found" >&2
        failed=1
    fi
}

below_app=$(find . -path ./app -prune -o -path ./build -prune -o -path ./.git -prune -o -path ./tests -prune \
    -o -path ./bench -prune -o -type d -print)
# shellcheck disable=SC2086
violations "a library below app/ includes app/" "app/" $below_app

models="platform/core settings records records/school speech worksheets exercises/core paper"
# shellcheck disable=SC2086
violations "a model folder includes a window" \
    "platform/[^/]+\.h|[a-z/]*ui/|dialogs/|rewards/|exercises/[^c]" $models

[ "$failed" = 0 ] && echo "layers hold"
exit "$failed"
