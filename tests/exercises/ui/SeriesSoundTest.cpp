// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesSound.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

// Crosses three values of the Sound key with four file names, building directories, settings and
// fake anew for each pair so that no pass sees what an earlier one played.
TEST(SeriesSound, PlaysTheShippedSoundsOnlyWhileSoundIsOn)
{
    struct Row
    {
        const char *Name;
        QByteArray Sound;
        bool Plays;
    };
    const Row rows[] = {
        {"sound on", "1", true},
        {"any value but 0 is on", "2", true},
        {"sound off", "0", false},
    };
    for (const Row &row : rows) {
        for (const char *file : {"tusch.wav", "gemein.wav", "nananana.wav", "beifall.wav"}) {
            SCOPED_TRACE(std::string(row.Name) + ", " + file);
            TestDirectories dirs;
            dirs.WriteProfile("[Parameter]\r\nSound=" + row.Sound + "\r\n");
            const Inits settings(QStringLiteral("pimo.ini"));
            FakeSoundSystem sounds;
            SeriesSound::Play(&settings, QString::fromLatin1(file));
            // Compares the whole list, so a second or a wrong sound fails too: Sound=2 with
            // tusch.wav must give exactly that one name, Sound=0 an empty list.
            EXPECT_EQ(sounds.Names(), row.Plays ? QStringList{QString::fromLatin1(file)} : QStringList{});
        }
    }
}

TEST(SeriesSound, MissingFileIsSilentWithoutADefaultSound)
{
    TestDirectories dirs;
    const Inits settings(QStringLiteral("pimo.ini"));
    // This test writes no profile, so it first makes sure that sound is on; otherwise the silence
    // below could come from the switch and not from the missing file.
    ASSERT_NE(settings.GetSoundOn(), 0);
    FakeSoundSystem sounds;
    SeriesSound::Play(&settings, QStringLiteral("fehlt.wav"));
    EXPECT_TRUE(sounds.Played.isEmpty());
}
