#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates icon 7777 of the reward-type dialog, a wrapped present, from reward-gift.svg. The result is
# committed, so the build never runs this; run it after changing the drawing and commit what it writes:
#   resources/module/  reward_gift.png (32 x 32, the size of an icon in a dialog)
# The output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$src/lib.sh"

ensure_tools rsvg-convert=librsvg2-bin
make_scratch
mkdir "$tmp/module"
rsvg-convert -w 32 -h 32 "$src/reward-gift.svg" -o "$tmp/module/reward_gift.png"
move_results "$tmp" "$resources" module/reward_gift.png
echo "Wrote $resources/module/reward_gift.png"
