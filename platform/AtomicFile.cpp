// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace win {

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes a temporary file and renames it over the old one on commit; without a direct-write
    // fallback a file that cannot be made leaves the old one as it was. Qt 6.4 commits even when the last
    // flush of its buffer failed, keeping a cut-off file (full disk, file size limit), so write unbuffered
    // and count the bytes before committing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace win
