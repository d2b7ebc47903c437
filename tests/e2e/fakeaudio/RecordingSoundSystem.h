// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/SoundSystem.h"

#include <QObject>

// An audio module for the end-to-end tests: instead of playing, it appends one line per sound to the
// file named by $PIMO_FAKE_SOUND_LOG: the monotonic clock in microseconds and the file's name, so a test
// can place each sound against the moment the X server mapped the window.
class RecordingSoundSystem : public QObject, public win::SoundSystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_SOUND_SYSTEM_IID)
    Q_INTERFACES(win::SoundSystem)

public:
    void play(const QString &path) override;
};
