// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace speech {

// Synthesised speech: mono signed 16-bit samples in the machine's byte order.
struct Pcm
{
    QByteArray Samples;
    int SampleRate = 0;

    qsizetype SampleCount() const { return Samples.size() / 2; }
    double Seconds() const { return SampleRate > 0 ? double(SampleCount()) / SampleRate : 0.0; }
};

} // namespace speech
