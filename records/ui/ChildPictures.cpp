// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildPictures.h"

#include "platform/TDib.h"
#include "platform/core/Paths.h"
#include "settings/Profile.h"

#include <algorithm>

namespace key = settings::key;

namespace {
// As many as the background list offers.
constexpr int kMaxPictures = 1000;
} // namespace

// Entries are numbered from 1, and a count of 0 or less gives an empty list. The file lookup
// stands last in the test, so it runs just for names that are neither empty nor listed yet. Of two
// spellings that differ in case, the first stays.
QStringList ChildPictures::Names()
{
    QStringList names;
    const int count = std::min(settings::Profile::Read(key::PictureCount), kMaxPictures);
    for (int i = 1; i <= count; ++i) {
        const QString name = settings::Profile::Read(key::Picture, i);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive) &&
            !win::Paths::findDataFile(name).isEmpty())
            names.append(name);
    }
    return names;
}

QPixmap ChildPictures::Load(const QString &name, int size)
{
    if (name.isEmpty())
        return {};
    const QString path = win::Paths::findDataFile(name);
    const std::unique_ptr<win::TDib> dib = path.isEmpty() ? nullptr : win::TDib::FromFile(path);
    if (!dib)
        return {};
    // The shape is kept: a picture of 200 x 100 at size 64 becomes 64 x 32.
    return QPixmap::fromImage(dib->Image()).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
