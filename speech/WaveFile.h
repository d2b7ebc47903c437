// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Pcm.h"

#include <QString>

namespace speech {

// Speech as a RIFF WAVE file: PCM, mono, 16 bits, at the synthesizer's rate.
class WaveFile
{
public:
    static QByteArray Bytes(const Pcm &pcm);
    // Whole or not at all; false when the file could not be written (the old one is then unchanged).
    [[nodiscard]] static bool Write(const QString &path, const Pcm &pcm);
};

} // namespace speech
