#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The first command on a bare Debian 12: installs make (which a base system lacks) as root or through
# sudo, then hands over to the Makefile, which installs the rest and builds.
#
#   sh scripts/setup.sh run|test|deb|bench|install [VARIABLE=value...]
set -eu
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    echo "Aufruf: sh scripts/setup.sh run|test|deb|bench|install [VARIABLE=Wert...]" >&2
    exit 2
fi

if ! command -v make >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=
    elif command -v sudo >/dev/null 2>&1; then
        as_root=sudo
    else
        echo "make fehlt, und zum Installieren braucht es root: als root aufrufen (su -) oder sudo einrichten." >&2
        exit 1
    fi
    echo "Installiere make ..."
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends make
fi
exec make "$@"
