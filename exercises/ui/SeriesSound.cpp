// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesSound.h"

#include "platform/core/sound.h"
#include "settings/Inits.h"

// Plays the wave files of an exercise series. The overload for a step picks the file name and
// passes it to the overload for names, where the settings are checked: without settings, or with
// the sound switch at 0, nothing is played.
void SeriesSound::Play(const Inits *settings, const QString &waveFile)
{
    if (settings && settings->GetSoundOn() != 0)
        win::sndPlaySound(waveFile, win::SND_ASYNC | win::SND_NODEFAULT);
}

void SeriesSound::Play(const Inits *settings, ExerciseSeries::Sound sound)
{
    using Sound = ExerciseSeries::Sound;
    switch (sound) {
    case Sound::TryAgain:
        Play(settings, QStringLiteral("gemein.wav"));
        break;
    case Sound::Solution:
        Play(settings, QStringLiteral("tusch.wav"));
        break;
    case Sound::JokeReward:
        Play(settings, QStringLiteral("nananana.wav"));
        break;
    case Sound::PictureReward:
        Play(settings, QStringLiteral("beifall.wav"));
        break;
    case Sound::None:
        break;
    }
}
