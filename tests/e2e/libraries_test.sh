#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts as fast as a bare Qt window only while what a start does not need stays out of its
# libraries: the audio stack, speech synthesis and the PostgreSQL client are loaded on first use
# (lib/pimo modules, libpq by name). A new link to one of them would slow every start again.
set -euo pipefail
pimo=$1
libraries=$(ldd "$pimo")
failed=0
for library in libQt6Multimedia libpulse libespeak-ng libpcaudio libasound libpq libgssapi_krb5 libldap; do
    if grep -q "^[[:space:]]*$library\." <<<"$libraries"; then
        echo "FAIL: $pimo links $library, which the start does not need; load it on first use" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "1 passed, 0 failed"
