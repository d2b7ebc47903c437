// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/NamedFile.h"

#include <QFile>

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

// What the system said when a step failed, in words for the person who asked for the file. Qt's own
// error text is the system's English ("No space left on device"), or "Unknown error" after a commit.
QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Kein Platz mehr auf dem Datenträger");
    case EFBIG:
        return QStringLiteral("Die Datei wäre größer, als der Datenträger erlaubt");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung, dort zu schreiben");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Den Ordner gibt es nicht");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Fehler");
    default:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten");
    }
}

} // namespace

NamedFile::NamedFile(const QString &path) : m_file(path) {}

NamedFile::~NamedFile()
{
    if (m_open)
        m_file.cancelWriting();
}

WriteFailure NamedFile::Open()
{
    if (!mayReplace(m_file.fileName()))
        return QStringLiteral("Dort steht keine gewöhnliche Datei; es wurde nichts geschrieben");
    // QSaveFile writes a temporary file and renames it over the old one on commit; without a direct-write
    // fallback a file that cannot be made leaves the old one as it was. Qt 6.4 commits even when the last
    // flush of its buffer failed, keeping a cut-off file (full disk, file size limit), so write unbuffered
    // (in pieces of our own) and count the bytes before committing. The system's reason is taken at once,
    // before Qt's clean-up makes calls of its own.
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonOf(errno);
    m_open = true;
    return std::nullopt;
}

bool NamedFile::Write(const QByteArray &bytes)
{
    m_pending += bytes;
    return m_pending.size() < kPiece || flush();
}

bool NamedFile::flush()
{
    if (m_error != 0)
        return false;
    errno = 0;
    if (m_file.write(m_pending) != m_pending.size()) {
        m_error = errno != 0 ? errno : EIO;
        return false;
    }
    m_pending.clear();
    return true;
}

WriteFailure NamedFile::Commit()
{
    if (!flush()) {
        m_file.cancelWriting();
        m_open = false;
        return reasonOf(m_error);
    }
    m_open = false;
    errno = 0;
    if (!m_file.commit())
        return reasonOf(errno);
    return std::nullopt;
}

} // namespace win
