// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesSound.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

TEST(SeriesSound, PlaysTheShippedSoundsOnlyWhileSoundIsOn)
{
    struct Row
    {
        const char *name;
        QByteArray sound;
        bool plays;
    };
    const Row rows[] = {
        {"sound on", "1", true},
        {"any value but 0 is on", "2", true},
        {"sound off", "0", false},
    };
    for (const Row &row : rows) {
        for (const char *file : {"tusch.wav", "gemein.wav", "nananana.wav", "beifall.wav"}) {
            SCOPED_TRACE(std::string(row.name) + ", " + file);
            TestDirectories dirs;
            dirs.writeProfile("[Parameter]\r\nSound=" + row.sound + "\r\n");
            const Inits settings(QStringLiteral("pimo.ini"));
            FakeSoundSystem sounds;
            SeriesSound::Play(&settings, QString::fromLatin1(file));
            EXPECT_EQ(sounds.names(), row.plays ? QStringList{QString::fromLatin1(file)} : QStringList{});
        }
    }
}

TEST(SeriesSound, MissingFileIsSilentWithoutADefaultSound)
{
    TestDirectories dirs;
    const Inits settings(QStringLiteral("pimo.ini"));
    ASSERT_NE(settings.GetSoundOn(), 0);
    FakeSoundSystem sounds;
    SeriesSound::Play(&settings, QStringLiteral("fehlt.wav"));
    EXPECT_TRUE(sounds.played.isEmpty());
}
