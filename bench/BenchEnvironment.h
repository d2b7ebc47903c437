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

    QTemporaryDir Windows;
    QTemporaryDir Data;
    SilentSounds Sounds;

    BenchEnvironment()
    {
        qputenv("PIMO_WINDIR", Windows.path().toLocal8Bit());
        qputenv("PIMO_DATADIR", Data.path().toLocal8Bit());
        win::SoundSystem::install(&Sounds);
    }
    ~BenchEnvironment() { win::SoundSystem::install(nullptr); }
};
