// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Inits.h"

#include "settings/Profile.h"

using settings::Profile;
namespace key = settings::key;

// Keeps five settings in memory, filled from FileName through Profile. A setter changes its member
// first, then writes the key and returns the result of that write. The casts to qint16 keep the
// low 16 bits, so 70000 would become 4464.
Inits::Inits(const QString &fileName) : FileName(fileName)
{
    ExerciseCount = qint16(Profile::Read(key::ExerciseCount, FileName));
    JokeCount = qint16(Profile::Read(key::JokeCount, FileName));
    BackgroundFile = Profile::Read(key::BackgroundFile, FileName);
    SoundOn = qint16(Profile::Read(key::Sound, FileName));
    RewardKind = qint16(Profile::Read(key::RewardKind, FileName));
}

void Inits::ReadChildValues()
{
    // Of the keys used here only these two are marked PerChild; the other three members keep their
    // values.
    ExerciseCount = qint16(Profile::Read(key::ExerciseCount, FileName));
    RewardKind = qint16(Profile::Read(key::RewardKind, FileName));
}

bool Inits::SetExerciseCount(qint16 value)
{
    ExerciseCount = value;
    return Profile::Write(key::ExerciseCount, value, FileName);
}

bool Inits::SetJokeCount(qint16 value)
{
    JokeCount = value;
    return Profile::Write(key::JokeCount, value, FileName);
}

bool Inits::SetSoundOn(qint16 value)
{
    SoundOn = value;
    return Profile::Write(key::Sound, value, FileName);
}

bool Inits::SetRewardKind(qint16 value)
{
    RewardKind = value;
    return Profile::Write(key::RewardKind, value, FileName);
}

bool Inits::SetBackgroundFile(const QString &file)
{
    // Cut to 79 characters before the write, so that memory and file get the same name.
    BackgroundFile = file.left(FileNameLength);
    return Profile::Write(key::BackgroundFile, BackgroundFile, FileName);
}
