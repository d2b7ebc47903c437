// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace speech {

// Synthesised speech: mono signed 16-bit samples in the machine's byte order.
struct Pcm
{
    QByteArray samples;
    int sampleRate = 0;

    qsizetype sampleCount() const { return samples.size() / 2; }
    double seconds() const { return sampleRate > 0 ? double(sampleCount()) / sampleRate : 0.0; }
};

} // namespace speech
