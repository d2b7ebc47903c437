// SPDX-License-Identifier: GPL-3.0-or-later
// The audio module reads the sound files itself, in its own thread: a shipped sound decodes to its
// samples, and anything else in a sound's place decodes to nothing, without blocking on a pipe.
#include "platform/audio/SoundFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

std::string shipped(const char *name)
{
    return std::string(PIMO_SOURCE_DIR) + "/resources/data/" + name;
}

} // namespace

TEST(SoundFile, DecodesAShippedSoundToItsSamples)
{
    const win::SoundFile sound = win::SoundFile::Decode(shipped("hihoo.wav"));
    EXPECT_EQ(sound.SampleRate, 22050);
    EXPECT_EQ(sound.Channels, 1);
    // The data chunk's size in bytes, two per sample.
    QFile file(QString::fromStdString(shipped("hihoo.wav")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    ASSERT_GT(data, 0);
    const quint32 dataBytes = *reinterpret_cast<const quint32 *>(bytes.constData() + data + 4);
    EXPECT_EQ(sound.Samples.size(), dataBytes / 2);
}

TEST(SoundFile, WhatIsNoSoundDecodesToNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName().toStdString();
    };
    QFile shippedFile(QString::fromStdString(shipped("tusch.wav")));
    ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
    const QByteArray header = shippedFile.read(40);
    const std::string pipe = dir.filePath(QStringLiteral("pipe.wav")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Row
    {
        const char *Name;
        std::string Path;
    };
    const Row rows[] = {
        {"missing", dir.filePath(QStringLiteral("missing.wav")).toStdString()},
        {"a directory", dir.path().toStdString()},
        {"a pipe, which must not block", pipe},
        {"empty", write("empty.wav", {})},
        {"text", write("text.wav", "Das ist kein Klang.\n")},
        {"a header without samples", write("header.wav", header)},
        {"a header cut short", write("short.wav", header.left(20))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(win::SoundFile::Decode(row.Path).Empty());
    }
}
