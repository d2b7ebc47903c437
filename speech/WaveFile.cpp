// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/WaveFile.h"

#include "platform/core/AtomicFile.h"

#include <QtEndian>

namespace speech {

namespace {

// Builds a complete WAVE file in memory, a 44-byte header followed by the samples, and writes it
// in one go. The header fields are appended one after another, so their order and widths are the
// file layout and must not change.
constexpr quint16 kPcmFormat = 1;
constexpr quint16 kChannels = 1;
constexpr quint16 kBitsPerSample = 16;

void appendLe32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void appendLe16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

} // namespace

QByteArray WaveFile::Bytes(const Pcm &pcm)
{
    // Counted in whole samples, so an odd trailing byte is left out: 5 bytes give a data size of
    // 4.
    const auto dataSize = quint32(pcm.SampleCount() * 2);
    const quint16 blockAlign = kChannels * kBitsPerSample / 8;
    QByteArray bytes;
    bytes.reserve(44 + qsizetype(dataSize));
    bytes.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 instead of 44.
    appendLe32(bytes, 36 + dataSize);
    bytes.append("WAVEfmt ", 8);
    appendLe32(bytes, 16);
    appendLe16(bytes, kPcmFormat);
    appendLe16(bytes, kChannels);
    appendLe32(bytes, quint32(pcm.SampleRate));
    // Bytes per second: at 22050 samples of 2 bytes each this is 44100.
    appendLe32(bytes, quint32(pcm.SampleRate) * blockAlign);
    appendLe16(bytes, blockAlign);
    appendLe16(bytes, kBitsPerSample);
    bytes.append("data", 4);
    appendLe32(bytes, dataSize);
    // The samples are in the machine's order; a WAVE file holds them little-endian.
    for (qsizetype i = 0; i < pcm.SampleCount(); ++i)
        appendLe16(bytes, qFromUnaligned<quint16>(pcm.Samples.constData() + 2 * i));
    return bytes;
}

bool WaveFile::Write(const QString &path, const Pcm &pcm)
{
    return win::WriteFileAtomically(path, Bytes(pcm));
}

} // namespace speech
