#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates icon 7777 of the reward-type dialog, a wrapped present, from reward-gift.svg. The result is
# committed, so the build never runs this; run it after changing the drawing and commit what it writes:
#   resources/module/  reward_gift.png (32 x 32, the size of an icon in a dialog)
# The output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")

if ! command -v rsvg-convert >/dev/null; then
    echo "Installing: librsvg2-bin"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

# Made in a scratch folder first, so a failure leaves the committed file as it was.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 32 -h 32 "$src/reward-gift.svg" -o "$tmp/reward_gift.png"
mv "$tmp/reward_gift.png" "$resources/module/reward_gift.png"
echo "Wrote $resources/module/reward_gift.png"
