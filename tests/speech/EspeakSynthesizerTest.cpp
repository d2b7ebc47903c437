// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/EspeakSynthesizer.h"
#include "speech/WaveFile.h"
#include "support/TestDirectories.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using speech::EspeakSynthesizer;
using speech::Pcm;

namespace {

// The tests run the real espeak-ng library and check what can be told without listening: length,
// loudness and whether a synthesis was cancelled. Synthesize returns an optional Pcm, which is
// tested before it is used; rms turns its samples into one loudness figure from 0 to 1, where a
// constant 16384 would give 0.5 and an empty recording gives 0 instead of dividing by zero. The
// WaveFile tests need no voice: they build a Pcm by hand and check the header bytes and the result
// of writing.
double rms(const Pcm &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.Samples.constData());
    double sum = 0;
    // Summed as double, because the squares of 16-bit samples reach about a thousand million each
    // and would soon overflow an int.
    for (qsizetype i = 0; i < pcm.SampleCount(); ++i)
        sum += double(samples[i]) * samples[i];
    return pcm.SampleCount() ? std::sqrt(sum / double(pcm.SampleCount())) / 32768.0 : 0.0;
}

} // namespace

TEST(EspeakSynthesizer, SaysAnExerciseInGerman)
{
    const std::optional<Pcm> pcm =
        EspeakSynthesizer::Synthesize(QStringLiteral("sieben plus fünf ist gleich?"));
    ASSERT_TRUE(pcm) << "libespeak-ng with the German voice (espeak-ng-data) is needed";
    EXPECT_GT(pcm->SampleRate, 8000);
    // Wide limits, since the exact length depends on the installed voice; they only rule out a
    // fragment or a runaway result.
    EXPECT_GT(pcm->Seconds(), 0.5);
    EXPECT_LT(pcm->Seconds(), 8.0);
    EXPECT_GT(rms(*pcm), 0.01) << "not silence";
}

// A markup-looking praise text is read as text: it neither switches the library into markup nor
// disappears.
TEST(EspeakSynthesizer, ReadsAngleBracketsAsPlainText)
{
    const std::optional<Pcm> pcm =
        EspeakSynthesizer::Synthesize(QStringLiteral("<break time=\"9s\"/> Toll!"));
    ASSERT_TRUE(pcm);
    // The limit lies below the nine seconds of the pause, so an obeyed tag could not pass.
    EXPECT_LT(pcm->Seconds(), 8.0) << "a markup pause of nine seconds would have been obeyed";
    EXPECT_GT(rms(*pcm), 0.01);
}

TEST(EspeakSynthesizer, StopsWhenCancelled)
{
    int asked = 0;
    // The callback answers false the first time and true the second, so the synthesis starts and
    // is cancelled while running. Its result must then be empty, not the part spoken so far.
    const std::optional<Pcm> pcm = EspeakSynthesizer::Synthesize(
        QStringLiteral("Das ist ein langer Satz, der nie zu Ende gesprochen wird, weil er abgebrochen wird."),
        [&asked] { return ++asked > 1; });
    EXPECT_FALSE(pcm);
    EXPECT_EQ(asked, 2) << "the synthesis ends at the first piece after the cancellation";
}

TEST(WaveFile, HeaderDescribesMonoSixteenBitPcm)
{
    Pcm pcm;
    pcm.SampleRate = 22050;
    // Includes both ends of the 16-bit range, where a wrong sign or byte order would show.
    const qint16 samples[] = {0, 1000, -1000, 32767, -32768};
    pcm.Samples = QByteArray(reinterpret_cast<const char *>(samples), sizeof samples);
    const QByteArray bytes = speech::WaveFile::Bytes(pcm);
    // 44 bytes of header and five samples of two bytes.
    ASSERT_EQ(bytes.size(), 44 + 10);
    // WAV fields are little-endian, so they are converted explicitly instead of being read in the
    // machine's own order.
    const auto le32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto le16 = [&bytes](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    EXPECT_EQ(bytes.left(4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(le32(4), 36u + 10u);
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(20), 1) << "PCM";
    EXPECT_EQ(le16(22), 1) << "mono";
    EXPECT_EQ(le32(24), 22050u);
    // Rate times block align: 22050 * 2.
    EXPECT_EQ(le32(28), 44100u) << "bytes per second";
    EXPECT_EQ(le16(32), 2) << "block align";
    EXPECT_EQ(le16(34), 16) << "bits per sample";
    EXPECT_EQ(bytes.mid(36, 4), "data");
    EXPECT_EQ(le32(40), 10u);
    // Byte 6 of the data is the fourth sample. The cast brings back the sign that the unsigned
    // read drops, which matters for -32768 in the next line.
    EXPECT_EQ(qint16(le16(44 + 6)), 32767);
    EXPECT_EQ(qint16(le16(44 + 8)), -32768);
}

// Even with every right to write: a file cannot live inside another file.
TEST(WaveFile, WriteReportsAPlaceThatCannotHoldTheFile)
{
    TestDirectories dirs;
    // A regular file whose name is used below as if it were a directory.
    ASSERT_TRUE(dirs.WriteDataFile(QStringLiteral("kein-verzeichnis"), "text"));
    Pcm pcm;
    pcm.SampleRate = 22050;
    pcm.Samples = QByteArray(200, '\1');
    EXPECT_FALSE(speech::WaveFile::Write(dirs.DataFile(QStringLiteral("kein-verzeichnis/probe.wav")), pcm));
    // The failed write must leave the blocking file as it was.
    EXPECT_EQ(dirs.ReadDataFile(QStringLiteral("kein-verzeichnis")), "text");
    // The same Pcm at a usable place succeeds, so the refusal above was due to the path and not to
    // the data.
    EXPECT_TRUE(speech::WaveFile::Write(dirs.DataFile(QStringLiteral("probe.wav")), pcm));
    EXPECT_EQ(dirs.ReadDataFile(QStringLiteral("probe.wav")).size(), 44 + 200);
}
