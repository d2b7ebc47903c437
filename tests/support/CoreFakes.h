// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/SoundSystem.h"

#include <QStringList>
#include <functional>

// Fakes of the side effects of the platform's core, for tests that link no window. Each installs itself
// for its lifetime.

class FakeSoundSystem : public win::SoundSystem
{
public:
    FakeSoundSystem() { install(this); }
    ~FakeSoundSystem() override { install(nullptr); }
    void play(const QString &path) override
    {
        Played.append(path);
        if (OnPlay)
            OnPlay(path);
    }
    // The file names played, without their directories.
    QStringList Names() const;

    QStringList Played;
    // Lets a test look at the program at the moment a sound starts.
    std::function<void(const QString &)> OnPlay;
};

class FakeClock : public win::Clock
{
public:
    explicit FakeClock(const QDateTime &time) : Time(time) { install(this); }
    ~FakeClock() override { install(nullptr); }
    QDateTime now() const override { return Time; }

    QDateTime Time;
};
