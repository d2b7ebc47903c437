// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Every reader of outside bytes, driven with arbitrary input: by the libFuzzer targets, and by the
// regression test that replays the inputs they found. A crash or hang is the fault itself; a broken
// promise of the reader comes back as a non-empty description.
namespace fuzz {

// The bytes as a profile file (pimo.ini, system.ini): text and integer reads of well-known and awkward
// names, then a write chosen by the last byte, which must read back and leave every other key as it was.
QString ReadProfile(QByteArrayView input);
// The bytes as a resource script: parsed, or refused with a line inside the script.
QString ReadResourceScript(QByteArrayView input);
// The bytes as a BMP file: loaded with the size and colour table it claims, or refused with a reason.
QString ReadDib(QByteArrayView input);
// The bytes as a joke file, read; then as the lines of the joke editor, written and read again.
QString ReadJokeFile(QByteArrayView input);

} // namespace fuzz
