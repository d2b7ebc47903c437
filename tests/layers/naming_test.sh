#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One naming style (.clang-tidy, README "Naming") for the files that follow it, each with its own header:
# a new file is added to naming-files.txt, and a file once there stays in the style.
# naming_test.sh SOURCE_DIR BUILD_DIR (the build's compile_commands.json)
set -u
source_dir=$1
build_dir=$2
cd "$source_dir" || exit 2
command -v clang-tidy >/dev/null || { echo "clang-tidy is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
# shellcheck disable=SC2016
grep -v '^#' tests/layers/naming-files.txt | xargs -r -P 2 -I{} sh -c '
    header=$(printf "%s" "$2" | sed "s/\.cpp$/.h/")
    clang-tidy --quiet -p "$1" --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error \
        --header-filter="^$(pwd)/$header\$" "$2" >"$1/naming-$(printf "%s" "$2" | tr / _).log" 2>&1 ||
        { grep -h "error:" "$1/naming-$(printf "%s" "$2" | tr / _).log" >&2; echo "FAIL: $2" >&2; exit 255; }
' sh "$build_dir" {}
