// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped sounds are plain PCM wave files. The player stays silent, without an error, on a file it
// cannot read, so a shipped sound that is not would go unnoticed. This checks the header of every shipped
// sound.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads the chunk structure of a wave file from raw bytes and reports the first rule it breaks as
// text, where an empty text means playable. The little-endian readers do no bounds check of their
// own, so pcmProblem tests the length before each read. The first test runs the checker on headers
// built in memory, which shows that it can tell good from bad. The second then relies on it for
// the sound files found in the source tree.
quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// What keeps the file from playing, or an empty text when it is a plain PCM wave file.
std::string pcmProblem(const QByteArray &bytes)
{
    // The length test comes first, so that the four bytes at offset 8 are there to compare.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return "not a RIFF/WAVE file";
    bool haveFormat = false;
    // The loop goes on while a whole 8-byte chunk header fits; a shorter tail ends the search. The
    // step is taken at the bottom, because it depends on the chunk's size.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        // The 32-bit size is widened to 64 bits, so that body + size cannot wrap around for a size
        // near 4 GiB and slip past the length check below.
        const qint64 size = u32(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            // Both the declared size and the bytes really present must cover 16 bytes, since the
            // last field read starts at 14 and is 2 long.
            if (size < 16 || body + 16 > bytes.size())
                return "fmt chunk too short";
            const quint16 format = u16(bytes, body);
            const quint16 channels = u16(bytes, body + 2);
            const quint32 rate = u32(bytes, body + 4);
            const quint16 bits = u16(bytes, body + 14);
            if (format != 1)
                return "format " + std::to_string(format) + " is not plain PCM";
            if (channels != 1 && channels != 2)
                return std::to_string(channels) + " channels";
            if (bits != 8 && bits != 16)
                return std::to_string(bits) + " bits per sample";
            if (rate < 8000 || rate > 48000)
                return "sample rate " + std::to_string(rate);
            // Set only after every format check has passed, so a data chunk is accepted only
            // behind a good fmt chunk.
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return "data chunk before the fmt chunk";
            // For a declared size of 1000 with 100 sample bytes, body is 44 and 1044 exceeds the
            // file's 144 bytes, so the file is refused.
            if (size == 0 || body + size > bytes.size())
                return "data chunk of " + std::to_string(size) + " bytes in a file of " +
                       std::to_string(bytes.size());
            // The first data chunk decides; whatever follows it is not looked at.
            return {};
        }
        // Chunks start at even distances: an odd size is followed by one pad byte, so a 99-byte
        // chunk moves on by 100.
        at = body + size + (size & 1);
    }
    return haveFormat ? "no data chunk" : "no fmt chunk";
}

// A wave file header as the tests below need it: RIFF, fmt and data chunk, then the given sample bytes.
QByteArray wave(quint16 format, quint16 channels, quint32 rate, quint16 bits, quint32 dataSize,
                qsizetype samples)
{
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(format, fmt.data());
    qToLittleEndian<quint16>(channels, fmt.data() + 2);
    qToLittleEndian<quint32>(rate, fmt.data() + 4);
    // Bytes per second, for example 22050 * 1 * 16 / 8 = 44100. pcmProblem reads neither this
    // field nor the block size after it.
    qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(channels * bits / 8, fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    // Holds two chunk sizes side by side: the first four bytes go behind "fmt ", the last four
    // behind "data".
    QByteArray sizes(8, '\0');
    qToLittleEndian<quint32>(16, sizes.data());
    qToLittleEndian<quint32>(dataSize, sizes.data() + 4);
    // The dashes keep the place of the RIFF size, filled in below. The header takes 44 bytes. The
    // declared dataSize is independent of samples, which lets a test announce more data than it
    // supplies.
    QByteArray file =
        "RIFF----WAVEfmt " + sizes.left(4) + fmt + "data" + sizes.mid(4) + QByteArray(samples, '\0');
    // The RIFF size leaves out the first 8 bytes: 136 for a file of 144.
    qToLittleEndian<quint32>(file.size() - 8, file.data() + 4);
    return file;
}

struct HeaderRow
{
    const char *Name;
    QByteArray Bytes;
    bool Plays;
};

TEST(ShippedSoundsTest, HeaderCheckTellsPlainPcmFromTheRest)
{
    const HeaderRow rows[] = {
        {"mono 16 bit 22050 Hz", wave(1, 1, 22050, 16, 100, 100), true},
        {"stereo 8 bit 8000 Hz", wave(1, 2, 8000, 8, 10, 10), true},
        {"float samples", wave(3, 1, 22050, 32, 100, 100), false},
        {"extensible format", wave(0xFFFE, 1, 22050, 16, 100, 100), false},
        {"24 bit", wave(1, 1, 22050, 24, 99, 99), false},
        {"six channels", wave(1, 6, 22050, 16, 120, 120), false},
        {"96000 Hz", wave(1, 1, 96000, 16, 100, 100), false},
        {"data longer than the file", wave(1, 1, 22050, 16, 1000, 100), false},
        {"empty data", wave(1, 1, 22050, 16, 0, 0), false},
        {"fmt chunk missing", QByteArray("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), false},
        {"not a wave file", QByteArray("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14), false},
    };
    for (const HeaderRow &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(pcmProblem(row.Bytes).empty(), row.Plays) << pcmProblem(row.Bytes);
    }
}

TEST(ShippedSoundsTest, EveryShippedSoundIsPlainPcm)
{
    const QDir data(QStringLiteral(PIMO_SOURCE_DIR "/resources/data"));
    QStringList found;
    QDirIterator it(data.path(), {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
    // Paths relative to the data folder keep their subfolder, as in "system/ringin.wav", and so
    // match the names looked up below.
    while (it.hasNext())
        found << data.relativeFilePath(it.next());
    // Directory order is not defined; sorting gives failures the same order on every machine.
    found.sort();

    // The program asks for these by name: the greeting, the sound of "RingIn" and the default sound.
    for (const char *needed : {"hihoo.wav", "system/ringin.wav", "system/default.wav"})
        EXPECT_TRUE(found.contains(QLatin1String(needed))) << needed << " is not shipped";

    // An empty list would pass this loop unchecked, but the required names above have already
    // failed by then.
    for (const QString &name : found) {
        SCOPED_TRACE(name.toStdString());
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Comparing with "" instead of testing for emptiness puts the reason into the failure
        // message, and the remaining files are still checked.
        EXPECT_EQ(pcmProblem(file.readAll()), "");
    }
}

} // namespace
