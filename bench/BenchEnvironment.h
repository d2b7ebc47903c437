// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/SoundSystem.h"

#include <QTemporaryDir>

// Settings and data directories of a benchmark's own, and no sound: what the program does in a
// benchmark, without what the machine's files or its speakers would add.
struct BenchEnvironment
{
    class SilentSounds : public win::SoundSystem
    {
    public:
        void play(const QString &) override {}
    };

    QTemporaryDir windows;
    QTemporaryDir data;
    SilentSounds sounds;

    BenchEnvironment()
    {
        qputenv("PIMO_WINDIR", windows.path().toLocal8Bit());
        qputenv("PIMO_DATADIR", data.path().toLocal8Bit());
        win::SoundSystem::install(&sounds);
    }
    ~BenchEnvironment() { win::SoundSystem::install(nullptr); }
};
