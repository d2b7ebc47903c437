// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SoundSystem.h"

#include <QHash>
#include <QPointer>

class QSoundEffect;

namespace win {

// Each file is decoded once and kept, so a sound replayed during a series starts at once.
// The effects belong to the application object and go with it.
class QtSoundSystem : public SoundSystem
{
public:
    void play(const QString &path) override;

private:
    QHash<QString, QPointer<QSoundEffect>> effects_;
};

} // namespace win
