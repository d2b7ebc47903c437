// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/SoundSystem.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtPlugin>

class QSoundEffect;

namespace win {

// The audio stack, in a module of its own: the program loads it when it first plays a sound, so that
// neither its libraries nor its sound-server connection delay the first frame or weigh on a silent run.
// Each file is decoded once and kept, so a sound replayed during a series starts at once.
class QtSoundSystem : public QObject, public SoundSystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_SOUND_SYSTEM_IID)
    Q_INTERFACES(win::SoundSystem)

public:
    QtSoundSystem();
    ~QtSoundSystem() override;

    void play(const QString &path) override;

private:
    QHash<QString, QPointer<QSoundEffect>> effects_;
};

} // namespace win
