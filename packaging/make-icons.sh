#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the desktop icons from resources/src/pimo-icon.svg into packaging/icons/hicolor/. The results are
# committed, so the build never runs this; run it after changing the picture and commit what it writes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../resources/src/lib.sh
source "$here/../resources/src/lib.sh"
source_svg="$here/../resources/src/pimo-icon.svg"
name=localhost.pimo.Pimo
sizes=(16 22 24 32 48 64 128 256)

ensure_tools rsvg-convert=librsvg2-bin
make_scratch
for size in "${sizes[@]}"; do
    mkdir -p "$tmp/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$source_svg" -o "$tmp/hicolor/${size}x${size}/apps/$name.png"
done
mkdir -p "$tmp/hicolor/scalable/apps"
cp "$source_svg" "$tmp/hicolor/scalable/apps/$name.svg"

# The whole folder is replaced, so that no icon of a dropped size stays behind.
move_results "$tmp" "$here/icons" hicolor
