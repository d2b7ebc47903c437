// SPDX-License-Identifier: GPL-3.0-or-later
// The audio stack is loaded on the first sound, not linked: these tests load the real module of the build
// and check that a missing or foreign module leaves the program silent instead of stopping it.
#include "platform/core/SoundModule.h"
#include "platform/core/Paths.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shippedSound(const char *name)
{
    return win::Paths::findDataFile(QString::fromLatin1(name));
}

} // namespace

TEST(SoundModule, LoadsTheAudioModuleOnTheFirstSoundOnly)
{
    win::SoundModule sounds(win::Paths::moduleDirectory() + QStringLiteral("/pimo_audio.so"));
    EXPECT_FALSE(sounds.loaded()) << "nothing is loaded before a sound plays";
    sounds.play(shippedSound("hihoo.wav"));
    EXPECT_TRUE(sounds.loaded());
    // The same effect again, and another one, while the first may still be playing.
    sounds.play(shippedSound("hihoo.wav"));
    sounds.play(shippedSound("tusch.wav"));
    QTest::qWait(100);
    EXPECT_TRUE(sounds.loaded());
}

TEST(SoundModule, AModuleThatCannotBeLoadedLeavesTheProgramSilent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile notAModule(dir.filePath(QStringLiteral("damaged.so")));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("\x7f"
                     "ELF but nothing else");
    notAModule.close();
    struct Row
    {
        const char *Name;
        QString File;
    };
    const Row rows[] = {{"missing", dir.filePath(QStringLiteral("pimo_audio.so"))},
                        {"damaged", notAModule.fileName()},
                        {"a directory", dir.path()}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        win::SoundModule sounds(row.File);
        sounds.play(shippedSound("hihoo.wav"));
        sounds.play(shippedSound("hihoo.wav"));
        EXPECT_FALSE(sounds.loaded());
    }
}
