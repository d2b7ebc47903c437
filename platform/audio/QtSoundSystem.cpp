// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/QtSoundSystem.h"

#include <QSoundEffect>
#include <QUrl>

namespace win {

void QtSoundSystem::play(const QString &path)
{
    QPointer<QSoundEffect> &effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // QSoundEffect plays once the file is loaded and never blocks the caller.
    effect->play();
}

} // namespace win
