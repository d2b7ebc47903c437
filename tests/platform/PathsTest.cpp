// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "platform/Installer.h"
#include "platform/profile.h"
#include "platform/sound.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks where the program finds its profile, data files and sounds, and how a first start
// installs the profile. Each test makes a TestDirectories before it calls anything else, and the
// paths under test are then compared with its directories. Files are added or rewritten between
// two calls to show which place wins and what is left alone. This helper plants such a file: it
// makes the missing directories first, since opening a file for writing does not create them, and
// replaces any older content.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(Paths, ProfileNamesWithoutDirectoryLiveInTheWindowsDirectory)
{
    TestDirectories dirs;
    EXPECT_EQ(win::Paths::profilePath(QStringLiteral("pimo.ini")),
              dirs.windows() + QStringLiteral("/pimo.ini"));
    // A name that brings its own directory is passed through unchanged.
    EXPECT_EQ(win::Paths::profilePath(QStringLiteral("/etc/other.ini")), QStringLiteral("/etc/other.ini"));
}

TEST(Paths, DataFilesComeFromTheUserFirstThenFromWhatIsShipped)
{
    TestDirectories dirs;
    // Asked before the user's copy exists; the same question after touch() must give a different
    // answer.
    const QString shipped = win::Paths::findDataFile(QStringLiteral("schueler.bmp"));
    EXPECT_TRUE(shipped.startsWith(win::Paths::shippedDataDirectory())) << shipped.toStdString();
    touch(dirs.data() + QStringLiteral("/Schueler.BMP"));
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("schueler.bmp")),
              dirs.data() + QStringLiteral("/Schueler.BMP"))
        << "the user's own copy wins, its name matched regardless of case";
    EXPECT_TRUE(win::Paths::findDataFile(QStringLiteral("gibtsnicht.bmp")).isEmpty());
    // An empty name must not resolve to the data directory itself, which does exist.
    EXPECT_TRUE(win::Paths::findDataFile(QString()).isEmpty());
}

TEST(Installer, FirstStartCopiesTheShippedProfileAndNeverOverwrites)
{
    TestDirectories dirs;
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    const QByteArray installed = dirs.readProfile();
    EXPECT_TRUE(installed.contains("[Parameter]\r\n"));
    EXPECT_TRUE(installed.contains("[Bilder]\r\n"));

    // Stands for a profile the user has changed. The second install still reports success, because
    // a profile is in place, and the comparison of the whole content shows that not a byte was
    // touched.
    dirs.writeProfile("[Parameter]\r\nAufgaben=9\r\n");
    EXPECT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    EXPECT_EQ(dirs.readProfile(), QByteArray("[Parameter]\r\nAufgaben=9\r\n"));
}

// A child on a fresh install is praised from the first right answer on: the shipped file brings praise
// texts that the series shows whole (39 characters) and the praise editor can edit whole (34).
TEST(Installer, ShippedProfileBringsPraise)
{
    TestDirectories dirs;
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    const QString ini = QStringLiteral("pimo.ini");
    const int count = win::GetPrivateProfileInt(QStringLiteral("Lobe"), QStringLiteral("Anzahl"), 0, ini);
    EXPECT_GE(count, 12);
    QSet<QString> texts;
    // The keys count from 1: Lob1 up to Lob followed by the value of Anzahl.
    for (int i = 1; i <= count; ++i) {
        SCOPED_TRACE(i);
        QString text;
        // The empty default turns a gap in the numbering into an empty text, which the next check
        // catches. The limit of 100 lies well above 34, so a text that is too long arrives too
        // long instead of being cut to a passing length.
        win::GetPrivateProfileString(QStringLiteral("Lobe"), QStringLiteral("Lob%1").arg(i), QString(), text,
                                     100, ini);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_LE(text.size(), 34);
        EXPECT_FALSE(text.contains(QLatin1Char('?'))) << "a letter outside the file's code page";
        // A set keeps equal texts once, so its size falls below count as soon as two are the same.
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), count) << "every praise text differs";
}

TEST(Sound, NamesResolveToFilesSystemSoundsAndTheDefault)
{
    // found is the return value and played the files that reached the sound system. The two can
    // differ: a missing file returns false and still plays default.wav, unless SND_NODEFAULT is
    // given.
    struct Row
    {
        const char *name;
        const char *sound;
        unsigned flags;
        bool found;
        QStringList played;
    };
    const Row rows[] = {
        {"shipped wave file", "hihoo.wav", win::SND_ASYNC, true, {QStringLiteral("hihoo.wav")}},
        {"system sound name", "RingIn", win::SND_ASYNC, true, {QStringLiteral("ringin.wav")}},
        {"missing, default allowed", "fehlt.wav", win::SND_ASYNC, false, {QStringLiteral("default.wav")}},
        {"missing, no default", "fehlt.wav", win::SND_ASYNC | win::SND_NODEFAULT, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so names() holds only what this row played.
        TestDirectories dirs;
        FakeSoundSystem sounds;
        EXPECT_EQ(win::sndPlaySound(QString::fromLatin1(row.sound), row.flags), row.found);
        EXPECT_EQ(sounds.names(), row.played);
    }
}
