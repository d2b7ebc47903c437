// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace win {

// Replaces the file with bytes, whole or not at all: a crash, a full disk or a file-size limit leaves
// the old file as it was. Creates the directory when missing. Returns whether the new file is in place.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace win
