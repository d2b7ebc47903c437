// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Installer.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

#include <QFileInfo>

namespace win {

namespace {
// The shipped profile is a few hundred bytes.
constexpr qint64 kMaxShippedSize = 1024 * 1024;
} // namespace

// Puts the shipped copy of a profile at its target path. An existing target is left untouched and
// counts as success, so repeated calls do no harm; a shipped copy that cannot be read writes
// nothing.
bool InstallDefaultProfile(const QString &file)
{
    const QString target = Paths::profilePath(file);
    if (QFileInfo::exists(target))
        return true;
    const RegularFile::Contents shipped =
        RegularFile::Read(Paths::findInDirectory(Paths::shippedDataDirectory(), file), kMaxShippedSize);
    return shipped.status == RegularFile::Status::Ok && WriteFileAtomically(target, shipped.bytes);
}

} // namespace win
