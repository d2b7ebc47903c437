// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace win {

namespace {

// The new file is renamed into the place of what the path names, through links: only a regular file may
// be replaced so, or nothing at all. A device, pipe or directory stays as it is, and a link that leads
// nowhere is not followed into a file that nobody asked for.
bool mayReplace(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target = {};
    if (::stat(name.constData(), &target) == 0)
        return S_ISREG(target.st_mode);
    if (errno != ENOENT)
        return false;
    struct stat link = {};
    return ::lstat(name.constData(), &link) != 0;
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !mayReplace(path))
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
