// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Inits.h"
#include "settings/Keys.h"
#include "settings/Profile.h"
#include "support/TestDirectories.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The tests check how Inits and Profile read and write the settings, through real profile files in
// temporary directories. TestDirectories is constructed first in each test that touches a file, so
// that the profile name resolves inside it. A test then writes a profile or leaves it out,
// constructs Inits and compares the getters; after a setter it looks at the raw bytes or at a
// second Inits, which can know the value only from the file. Defaults, letter case, length limits
// and failed writes are covered this way, while the colour conversion needs no file.
TEST(Inits, WithoutProfileEveryValueIsItsDefault)
{
    TestDirectories dirs;
    const Inits inits(QStringLiteral("pimo.ini"));
    EXPECT_EQ(inits.GetExerciseCount(), 5);
    EXPECT_EQ(inits.GetJokeCount(), 20);
    EXPECT_EQ(inits.GetBackgroundFile(), QStringLiteral("schueler.bmp"));
    EXPECT_EQ(inits.GetSoundOn(), 1);
    EXPECT_EQ(inits.GetRewardKind(), 2);
    using settings::Profile;
    namespace key = settings::key;
    EXPECT_EQ(Profile::Read(key::ExerciseFont), QStringLiteral("Arial"));
    EXPECT_EQ(Profile::Read(key::PraiseFont), QStringLiteral("Arial"));
    EXPECT_EQ(Profile::Read(key::JokeFont), QStringLiteral("Arial"));
    // Red, green and blue are separate keys, each with its own default; together the defaults give
    // pure red.
    EXPECT_EQ(Profile::Colour(Profile::Read(key::Red), Profile::Read(key::Green), Profile::Read(key::Blue)),
              (settings::Rgb{255, 0, 0}));
    EXPECT_EQ(Profile::Read(key::PraiseCount), 0);
    EXPECT_EQ(Profile::Read(key::PictureCount), 0);
    EXPECT_EQ(Profile::Read(key::CustomRed, 15), 255);
    // Checked last, after all the reads above have had their chance to create the file.
    EXPECT_FALSE(QFile::exists(dirs.Profile())) << "reading never creates the file";
}

TEST(Inits, ReadsParameterSectionRegardlessOfCase)
{
    TestDirectories dirs;
    // Section and keys are in mixed case, and each value differs from its default, so a key that
    // was not matched would show up as the default.
    dirs.WriteProfile("[parameter]\r\naufgaben=12\r\nWITZE=7\r\nhintergrund=bild.bmp\r\nsound=0\r\n"
                      "BELOHNUNGSART=3\r\n");
    const Inits inits(QStringLiteral("pimo.ini"));
    EXPECT_EQ(inits.GetExerciseCount(), 12);
    EXPECT_EQ(inits.GetJokeCount(), 7);
    EXPECT_EQ(inits.GetBackgroundFile(), QStringLiteral("bild.bmp"));
    EXPECT_EQ(inits.GetSoundOn(), 0);
    EXPECT_EQ(inits.GetRewardKind(), 3);
}

// Each setter writes its own key at once and leaves every other line as it was.
TEST(Inits, SettersWriteThroughOneKeyEach)
{
    struct Row
    {
        const char *Name;
        // The setter call carries its own check of the return value, so rows with int and string
        // setters fit one type.
        std::function<void(Inits &)> Set;
        QByteArray ExpectedLine;
    };
    const std::vector<Row> rows = {
        {"exercise count", [](Inits &i) { EXPECT_TRUE(i.SetExerciseCount(12)); }, "Aufgaben=12"},
        {"joke count", [](Inits &i) { EXPECT_TRUE(i.SetJokeCount(30)); }, "Witze=30"},
        {"sound off", [](Inits &i) { EXPECT_TRUE(i.SetSoundOn(0)); }, "Sound=0"},
        {"reward kind", [](Inits &i) { EXPECT_TRUE(i.SetRewardKind(7)); }, "Belohnungsart=7"},
        {"negative count", [](Inits &i) { EXPECT_TRUE(i.SetExerciseCount(-3)); }, "Aufgaben=-3"},
        {"background", [](Inits &i) { EXPECT_TRUE(i.SetBackgroundFile(QStringLiteral("tiere.bmp"))); },
         "Hintergrund=tiere.bmp"},
    };
    // Hintergrund and Belohnungsart are left out on purpose: their rows test adding a key, the
    // others replacing one. The comment line and the [Lobe] section are there to show that a write
    // leaves them alone.
    const QByteArray before =
        "; comment\r\n[Parameter]\r\nAufgaben=5\r\nWitze=20\r\nSound=1\r\n[Lobe]\r\nAnzahl=1\r\n"
        "Lob1=Prima\r\n";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories dirs;
        dirs.WriteProfile(before);
        Inits inits(QStringLiteral("pimo.ini"));
        row.Set(inits);
        const QByteArray after = dirs.ReadProfile();
        // The line end belongs to the search, so that a longer value, such as 120 for 12, does not
        // match.
        EXPECT_TRUE(after.contains(row.ExpectedLine + "\r\n")) << after.constData();
        EXPECT_TRUE(after.startsWith("; comment\r\n[Parameter]\r\n"));
        EXPECT_TRUE(after.contains("[Lobe]\r\nAnzahl=1\r\nLob1=Prima\r\n"));
        // A second object reads everything from the file, so this compares what was stored with
        // what the first object holds in memory. For keys the file lacks, both give the default.
        const Inits reread(QStringLiteral("pimo.ini"));
        EXPECT_EQ(reread.GetExerciseCount(), inits.GetExerciseCount());
        EXPECT_EQ(reread.GetJokeCount(), inits.GetJokeCount());
        EXPECT_EQ(reread.GetSoundOn(), inits.GetSoundOn());
        EXPECT_EQ(reread.GetRewardKind(), inits.GetRewardKind());
        EXPECT_EQ(reread.GetBackgroundFile(), inits.GetBackgroundFile());
    }
}

TEST(Inits, BackgroundFileKeepsSeventyNineCharacters)
{
    TestDirectories dirs;
    const QString exact(79, QLatin1Char('b'));
    {
        // The writing object is gone at the end of this block, so the value read afterwards comes
        // from the file.
        Inits inits(QStringLiteral("pimo.ini"));
        EXPECT_TRUE(inits.SetBackgroundFile(exact));
    }
    EXPECT_EQ(Inits(QStringLiteral("pimo.ini")).GetBackgroundFile(), exact);

    // Written straight into the file, past the setter, to show that reading also limits the
    // length: 100 characters come back as 79.
    dirs.WriteProfile("[Parameter]\r\nHintergrund=" + QByteArray(100, 'x') + "\r\n");
    EXPECT_EQ(Inits(QStringLiteral("pimo.ini")).GetBackgroundFile(), QString(79, QLatin1Char('x')));
}

TEST(Inits, FailedWriteKeepsValueInMemoryAndFileWhole)
{
    TestDirectories dirs;
    dirs.WriteProfile("[Parameter]\r\nAufgaben=5\r\n");
    // A Windows directory that cannot hold files: its path runs through a regular file.
    const QString blocked = dirs.Windows() + QStringLiteral("/not-a-dir");
    // The temporary QFile closes at once and leaves an empty regular file, which then stands where
    // a directory would be needed.
    QFile(blocked).open(QIODevice::WriteOnly);
    Inits inits(blocked + QStringLiteral("/pimo.ini"));
    EXPECT_FALSE(inits.SetExerciseCount(9));
    // The new value holds for the running program even though the setter returned false.
    EXPECT_EQ(inits.GetExerciseCount(), 9);
    // The ordinary profile is compared too, so a failed write must not end up there instead.
    EXPECT_EQ(dirs.ReadProfile(), QByteArray("[Parameter]\r\nAufgaben=5\r\n"));
}

TEST(Profile, ColourTakesTheLowEightBitsOfEachComponent)
{
    // 300 is 256 + 44, so 44 remains, and 256 leaves 0. In the next line -1 has all low bits set
    // and gives 255, as does 511.
    EXPECT_EQ(settings::Profile::Colour(300, 0, 256), (settings::Rgb{44, 0, 0}));
    EXPECT_EQ(settings::Profile::Colour(-1, 128, 511), (settings::Rgb{255, 128, 255}));
}

TEST(Profile, PraiseWrittenAsLob2IsFoundAsLob2InAnyCase)
{
    TestDirectories dirs;
    ASSERT_TRUE(settings::Profile::Write(settings::key::Praise, 2, QStringLiteral("Super gemacht!")));
    // Only the letter case of the stored key changes, so the read below must find it by a
    // comparison that ignores case.
    dirs.WriteProfile(dirs.ReadProfile().replace("Lob2", "lob2"));
    EXPECT_EQ(settings::Profile::Read(settings::key::Praise, 2, 40), QStringLiteral("Super gemacht!"));
}
