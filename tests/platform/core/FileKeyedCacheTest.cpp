// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/FileKeyedCache.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Decodes a file into its contents and counts how often it was asked to.
struct CountingDecode
{
    int *Calls;
    QString operator()(const QString &path) const
    {
        ++*Calls;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(FileKeyedCache, DecodesAFileOnceUntilItChanges)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.bmp"));
    write(a, "one");
    win::FileKeyedCache<QString> cache(2);
    int calls = 0;
    EXPECT_EQ(cache.Get(a, CountingDecode{&calls}), QStringLiteral("one"));
    EXPECT_EQ(cache.Get(a, CountingDecode{&calls}), QStringLiteral("one"));
    EXPECT_EQ(calls, 1);
    // Another value of the same file (another screen ratio) is one of its own.
    EXPECT_EQ(cache.Get(a, CountingDecode{&calls}, QStringLiteral("2")), QStringLiteral("one"));
    EXPECT_EQ(calls, 2);
    write(a, "longer"); // replaced on disk: read anew
    EXPECT_EQ(cache.Get(a, CountingDecode{&calls}), QStringLiteral("longer"));
    EXPECT_EQ(calls, 3);
}

TEST(FileKeyedCache, KeepsNoFailureAndDropsTheOldest)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
    win::FileKeyedCache<QString> cache(2);
    int calls = 0;
    EXPECT_TRUE(cache.Get(missing, CountingDecode{&calls}).isNull());
    EXPECT_TRUE(cache.Get(missing, CountingDecode{&calls}).isNull());
    EXPECT_EQ(calls, 2); // a file that appears later is found

    QStringList files;
    for (const char *name : {"a", "b", "c"}) {
        files << dir.filePath(QString::fromLatin1(name));
        write(files.back(), name);
    }
    calls = 0;
    cache.Get(files[0], CountingDecode{&calls});
    cache.Get(files[1], CountingDecode{&calls});
    cache.Get(files[0], CountingDecode{&calls}); // used again: now the newest
    cache.Get(files[2], CountingDecode{&calls}); // b leaves
    EXPECT_EQ(calls, 3);
    cache.Get(files[0], CountingDecode{&calls});
    EXPECT_EQ(calls, 3);
    cache.Get(files[1], CountingDecode{&calls});
    EXPECT_EQ(calls, 4);
}

} // namespace
