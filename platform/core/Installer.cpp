// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Installer.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"

#include <QFileInfo>

namespace win {

namespace {
// The shipped profile is a few hundred bytes, a school's not much more.
constexpr qint64 kMaxShippedSize = 1024 * 1024;
} // namespace

bool InstallDefaultProfile(const QString &file)
{
    const QString target = Paths::profilePath(file);
    if (QFileInfo::exists(target))
        return true;
    for (const QString &dir : Paths::systemConfigDirectories() + QStringList{Paths::shippedDataDirectory()}) {
        const RegularFile::Contents source =
            RegularFile::Read(Paths::findInDirectory(dir, file), kMaxShippedSize);
        if (source.status == RegularFile::Status::Ok)
            return WriteFileAtomically(target, source.bytes);
    }
    return false;
}

} // namespace win
