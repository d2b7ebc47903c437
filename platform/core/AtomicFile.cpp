// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include "platform/core/NamedFile.h"

#include <QDir>
#include <QFileInfo>

namespace win {

// Opens, writes and commits a whole buffer through NamedFile; the atomic variant first creates the
// directory and reduces the reason to a bool.
WriteFailure WriteNamedFile(const QString &path, const QByteArray &bytes)
{
    NamedFile file(path);
    if (WriteFailure reason = file.Open())
        return reason;
    (void)file.Write(bytes); // a failure is told by Commit
    return file.Commit();
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // An empty WriteFailure means success, hence the negation.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && !WriteNamedFile(path, bytes);
}

} // namespace win
