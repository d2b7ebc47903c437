#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Pimo need; silent when all are present.
# With "deb", also what making and checking the package needs (lintian, debootstrap).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libpulse-dev libsndfile1-dev qt6-translations-l10n libqt6svg6
    fonts-liberation2 fonts-dejavu-core fontconfig
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool imagemagick x11-utils libxcb1-dev libxcb-randr0-dev
    desktop-file-utils appstream groff-base dpkg-dev file
    openbox at-spi2-core python3-pyatspi
    libespeak-ng-dev espeak-ng-data sox clang-tidy
    qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql libpq-dev postgresql-15 poppler-utils
)
[ "${1:-}" != deb ] || packages+=(lintian debootstrap)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
