// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/NamedFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace win {

// Replaces the file with bytes, whole or not at all: a crash, a full disk or a file-size limit leaves
// the old file as it was. Creates the directory when missing. Only a regular file (through links) is
// replaced, or a new one made where nothing is; anything else fails untouched. Returns whether the new
// file is in place.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// The same write for a file a person asked for by name, in a folder that must exist: nothing when the
// file is in place, else why not in German words for that person ("Kein Platz mehr auf dem
// Datenträger"), never the system's English.
[[nodiscard]] WriteFailure WriteNamedFile(const QString &path, const QByteArray &bytes);

} // namespace win
