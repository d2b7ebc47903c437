// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Keys.h"

#include <QString>

// The values of [Parameter], read once at construction; every setter writes its key at once.
class Inits
{
public:
    // The longest file name of a background picture, as its key reads it.
    static constexpr int FileNameLength = settings::key::BackgroundFile.Size - 1;

    explicit Inits(const QString &fileName);

    qint16 GetExerciseCount() const { return ExerciseCount; }
    qint16 GetJokeCount() const { return JokeCount; }
    qint16 GetSoundOn() const { return SoundOn; }
    qint16 GetRewardKind() const { return RewardKind; }
    const QString &GetBackgroundFile() const { return BackgroundFile; }

    // Each returns whether the file took the value; the value in memory changes either way.
    // Reads the values a child may have of its own again, once the child practising has changed.
    void ReadChildValues();

    [[nodiscard]] bool SetExerciseCount(qint16 value);
    [[nodiscard]] bool SetJokeCount(qint16 value);
    [[nodiscard]] bool SetSoundOn(qint16 value);
    [[nodiscard]] bool SetRewardKind(qint16 value);
    [[nodiscard]] bool SetBackgroundFile(const QString &file);

private:
    QString FileName;
    QString BackgroundFile;
    qint16 SoundOn;
    qint16 ExerciseCount;
    qint16 JokeCount;
    qint16 RewardKind;
};
