#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the desktop icons from resources/src/pimo-icon.svg into packaging/icons/hicolor/. The results are
# committed, so the build never runs this; run it after changing the picture and commit what it writes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_svg="$here/../resources/src/pimo-icon.svg"
name=localhost.pimo.Pimo
sizes=(16 22 24 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null; then
    echo "Installing: librsvg2-bin"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

# Made in a scratch folder first, so a failure leaves the committed icons as they were.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in "${sizes[@]}"; do
    mkdir -p "$tmp/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$source_svg" -o "$tmp/hicolor/${size}x${size}/apps/$name.png"
done
mkdir -p "$tmp/hicolor/scalable/apps"
cp "$source_svg" "$tmp/hicolor/scalable/apps/$name.svg"

rm -rf "$here/icons/hicolor"
mkdir -p "$here/icons"
mv "$tmp/hicolor" "$here/icons/hicolor"
