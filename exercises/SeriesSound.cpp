// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SeriesSound.h"

#include "platform/sound.h"
#include "settings/Inits.h"

// Asks for asynchronous playback with no default sound, but only when settings exist and
// GetSoundOn is nonzero.
void SeriesSound::Play(const Inits *settings, const QString &waveFile)
{
    if (settings && settings->GetSoundOn() != 0)
        win::sndPlaySound(waveFile, win::SND_ASYNC | win::SND_NODEFAULT);
}
