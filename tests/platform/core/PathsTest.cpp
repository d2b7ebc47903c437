// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Paths.h"
#include "platform/core/Installer.h"
#include "platform/core/profile.h"
#include "platform/core/sound.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates missing parent directories and replaces an existing file. The content is on disk once
// the function returns, as QFile closes in its destructor. A failed ASSERT leaves only this
// helper; the calling test runs on.
void touch(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Sets an environment variable for a test's lifetime.
class ScopedVariable
{
public:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    ScopedVariable(const char *name, const QByteArray &value) : Name(name) { qputenv(name, value); }
    // The variable ends up unset, whatever it held before the object was made.
    ~ScopedVariable() { qunsetenv(Name); }

private:
    const char *Name;
};

} // namespace

TEST(Paths, ProfileNamesWithoutDirectoryLiveInTheWindowsDirectory)
{
    TestDirectories dirs;
    EXPECT_EQ(win::Paths::profilePath(QStringLiteral("pimo.ini")),
              dirs.Windows() + QStringLiteral("/pimo.ini"));
    EXPECT_EQ(win::Paths::profilePath(QStringLiteral("/etc/other.ini")), QStringLiteral("/etc/other.ini"));
}

TEST(Paths, DataFilesComeFromTheUserFirstThenFromWhatIsShipped)
{
    TestDirectories dirs;
    // Asked before the user has a copy, so the shipped file is the answer; the same question after
    // the copy is made must give another one.
    const QString shipped = win::Paths::findDataFile(QStringLiteral("schueler.bmp"));
    EXPECT_TRUE(shipped.startsWith(win::Paths::shippedDataDirectory())) << shipped.toStdString();
    touch(dirs.Data() + QStringLiteral("/Schueler.BMP"));
    // The path comes back in the spelling found on disk, not in the one asked for.
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("schueler.bmp")),
              dirs.Data() + QStringLiteral("/Schueler.BMP"))
        << "the user's own copy wins, its name matched regardless of case";
    EXPECT_TRUE(win::Paths::findDataFile(QStringLiteral("gibtsnicht.bmp")).isEmpty());
    EXPECT_TRUE(win::Paths::findDataFile(QString()).isEmpty());
}

// A name matches regardless of case only a file or a link to one, as the directory is at each lookup.
TEST(Paths, DataFileNamesMatchFilesRegardlessOfCase)
{
    TestDirectories dirs;
    const QString name = QStringLiteral("eigenes.bmp");
    // The directory and the link differ only in the case of their names, so the test needs a file
    // system that tells them apart.
    ASSERT_TRUE(QDir(dirs.Data()).mkdir(QStringLiteral("EIGENES.BMP")));
    ASSERT_TRUE(QFile::link(dirs.DataFile(QStringLiteral("fehlt.bmp")),
                            dirs.DataFile(QStringLiteral("Eigenes.bmp"))));
    EXPECT_TRUE(win::Paths::findDataFile(name).isEmpty()) << "a directory and a dangling link";
    // Creating the target turns the dangling link into a usable one without touching the link. The
    // answer below is the link's own path, not its target's.
    touch(dirs.DataFile(QStringLiteral("fehlt.bmp")));
    EXPECT_EQ(win::Paths::findDataFile(name), dirs.DataFile(QStringLiteral("Eigenes.bmp")))
        << "a link to a file";
    // Removing a link leaves its target, but fehlt.bmp does not match the name asked for and so
    // cannot answer the next lookups.
    ASSERT_TRUE(QFile::remove(dirs.DataFile(QStringLiteral("Eigenes.bmp"))));
    touch(dirs.DataFile(QStringLiteral("eIGENES.bmp")));
    EXPECT_EQ(win::Paths::findDataFile(name), dirs.DataFile(QStringLiteral("eIGENES.bmp")));
    ASSERT_TRUE(QFile::remove(dirs.DataFile(QStringLiteral("eIGENES.bmp"))));
    // The directory EIGENES.BMP is still there and must not be taken for the file.
    EXPECT_TRUE(win::Paths::findDataFile(name).isEmpty());
}

// Profiles named without a directory follow the Windows directory as the environment names it at each read.
TEST(Paths, ProfilesFollowTheWindowsDirectoryBetweenReads)
{
    QTemporaryDir first, second;
    touch(first.filePath(QStringLiteral("pimo.ini")), "[A]\r\nk=1\r\n");
    // Both profiles have the same length and differ in one digit, so only the path tells them
    // apart reliably.
    touch(second.filePath(QStringLiteral("pimo.ini")), "[A]\r\nk=2\r\n");
    // Going back to the first directory also catches a value remembered from the second. The
    // variable is set anew in each pass and unset at its end.
    for (const QTemporaryDir *dir : {&first, &second, &first}) {
        const ScopedVariable windir("PIMO_WINDIR", QFile::encodeName(dir->path()));
        // The default of 0 is neither expected value, so a profile that is not found fails the
        // test instead of passing unnoticed.
        EXPECT_EQ(win::GetPrivateProfileInt(QStringLiteral("A"), QStringLiteral("k"), 0,
                                            QStringLiteral("pimo.ini")),
                  dir == &second ? 2 : 1);
    }
}

// A relative XDG home would put the settings and jokes wherever the program was started.
TEST(Paths, RelativeXdgHomesAreIgnored)
{
    struct Row
    {
        const char *Name;
        QByteArray ConfigHome;
        QByteArray DataHome;
        QString Windows;
        QString Data;
    };
    const QString home = QDir::homePath();
    // An absolute home gets /pimo appended; a relative one must give the same paths as none at
    // all, below the user's home directory.
    const Row rows[] = {
        {"absolute", "/srv/konf", "/srv/daten", QStringLiteral("/srv/konf/pimo"),
         QStringLiteral("/srv/daten/pimo")},
        {"relative", "konf", "./daten", home + QStringLiteral("/.config/pimo"),
         home + QStringLiteral("/.local/share/pimo")},
        {"unset",
         {},
         {},
         home + QStringLiteral("/.config/pimo"),
         home + QStringLiteral("/.local/share/pimo")},
    };
    // PIMO_WINDIR names the Windows directory directly, so a value left over from elsewhere would
    // hide what the XDG homes do.
    qunsetenv("PIMO_WINDIR");
    qunsetenv("PIMO_DATADIR");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // The row called unset puts an empty value here, which the XDG rules treat like a missing
        // variable.
        qputenv("XDG_CONFIG_HOME", row.ConfigHome);
        qputenv("XDG_DATA_HOME", row.DataHome);
        // EXPECT carries on after a failure, so the saved homes are put back below the loop; an
        // ASSERT would leave the test before that.
        EXPECT_EQ(win::Paths::windowsDirectory(), row.Windows);
        EXPECT_EQ(win::Paths::userDataDirectory(), row.Data);
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
}

// A school puts its pictures and jokes for every user into one of XDG_DATA_DIRS; the user's own files
// still win, and what the school has not got comes from the shipped data.
TEST(Paths, SchoolDataComesBetweenTheUserAndTheShippedFiles)
{
    TestDirectories dirs;
    QTemporaryDir first, second;
    const ScopedVariable dataDirs(
        "XDG_DATA_DIRS", (first.path() + QStringLiteral(":relative/dir:") + second.path()).toLocal8Bit());
    // The list keeps the order of the variable and names the pimo directories before they exist;
    // the touch calls below create them.
    EXPECT_EQ(win::Paths::systemDataDirectories(),
              QStringList({first.path() + QStringLiteral("/pimo"), second.path() + QStringLiteral("/pimo")}))
        << "relative entries do not count";

    touch(second.path() + QStringLiteral("/pimo/witz1.dat"));
    touch(second.path() + QStringLiteral("/pimo/pokal.bmp"));
    touch(first.path() + QStringLiteral("/pimo/POKAL.bmp"));
    touch(dirs.Data() + QStringLiteral("/witz1.dat"));
    // The order of the directories counts for more than the spelling: the first one's POKAL.bmp
    // wins over the exact pokal.bmp in the second.
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("pokal.bmp")),
              first.path() + QStringLiteral("/pimo/POKAL.bmp"));
    EXPECT_EQ(win::Paths::findDataFile(QStringLiteral("witz1.dat")),
              dirs.Data() + QStringLiteral("/witz1.dat"));
    EXPECT_TRUE(win::Paths::findDataFile(QStringLiteral("schueler.bmp"))
                    .startsWith(win::Paths::shippedDataDirectory()));
}

TEST(Installer, FirstStartCopiesTheSchoolsProfileBeforeTheShippedOne)
{
    TestDirectories dirs;
    QTemporaryDir empty, school;
    // The first entry has no pimo/pimo.ini, so the search must go on to the second.
    const ScopedVariable configDirs("XDG_CONFIG_DIRS",
                                    (empty.path() + QLatin1Char(':') + school.path()).toLocal8Bit());
    touch(school.path() + QStringLiteral("/pimo/pimo.ini"), "[Parameter]\r\nAufgaben=10\r\n");
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    EXPECT_EQ(dirs.ReadProfile(), QByteArray("[Parameter]\r\nAufgaben=10\r\n"));

    touch(school.path() + QStringLiteral("/pimo/pimo.ini"), "[Parameter]\r\nAufgaben=20\r\n");
    // The result is true although nothing is copied: success means that a profile is in place.
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    EXPECT_EQ(dirs.ReadProfile(), QByteArray("[Parameter]\r\nAufgaben=10\r\n"))
        << "an existing file is never changed";
}

TEST(Installer, FirstStartCopiesTheShippedProfileAndNeverOverwrites)
{
    TestDirectories dirs;
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    const QByteArray installed = dirs.ReadProfile();
    // The profile is compared as raw bytes, so its CR LF line ends are checked along with the
    // section names.
    EXPECT_TRUE(installed.contains("[Parameter]\r\n"));
    EXPECT_TRUE(installed.contains("[Bilder]\r\n"));

    dirs.WriteProfile("[Parameter]\r\nAufgaben=9\r\n");
    EXPECT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    EXPECT_EQ(dirs.ReadProfile(), QByteArray("[Parameter]\r\nAufgaben=9\r\n"));
}

// A child on a fresh install is praised from the first right answer on: the shipped file brings praise
// texts that the series shows whole (39 characters) and the praise editor can edit whole (34).
TEST(Installer, ShippedProfileBringsPraise)
{
    TestDirectories dirs;
    ASSERT_TRUE(win::InstallDefaultProfile(QStringLiteral("pimo.ini")));
    const QString ini = QStringLiteral("pimo.ini");
    // A missing section or count reads as 0 and fails the check below.
    const int count = win::GetPrivateProfileInt(QStringLiteral("Lobe"), QStringLiteral("Anzahl"), 0, ini);
    EXPECT_GE(count, 12);
    QSet<QString> texts;
    for (int i = 1; i <= count; ++i) {
        SCOPED_TRACE(i);
        QString text;
        // The texts are numbered from 1 without gaps: a missing number yields the empty default
        // and fails. The limit of 100 lies well above 34, so an overlong text is not cut down to a
        // passing length.
        win::GetPrivateProfileString(QStringLiteral("Lobe"), QStringLiteral("Lob%1").arg(i), QString(), text,
                                     100, ini);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_LE(text.size(), 34);
        EXPECT_FALSE(text.contains(QLatin1Char('?'))) << "a letter outside the file's code page";
        texts.insert(text);
    }
    // The set holds equal texts once, so a single repeat makes it smaller than the count.
    EXPECT_EQ(texts.size(), count) << "every praise text differs";
}

TEST(Sound, NamesResolveToFilesSystemSoundsAndTheDefault)
{
    struct Row
    {
        const char *Name;
        const char *Sound;
        unsigned Flags;
        // Found is the expected result of the call, apart from what is heard: a missing sound
        // returns false even when the default is played in its place.
        bool Found;
        QStringList Played;
    };
    const Row rows[] = {
        {"shipped wave file", "hihoo.wav", win::SND_ASYNC, true, {QStringLiteral("hihoo.wav")}},
        {"system sound name", "RingIn", win::SND_ASYNC, true, {QStringLiteral("ringin.wav")}},
        {"missing, default allowed", "fehlt.wav", win::SND_ASYNC, false, {QStringLiteral("default.wav")}},
        {"missing, no default", "fehlt.wav", win::SND_ASYNC | win::SND_NODEFAULT, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories dirs;
        // A new fake for each row keeps its list of names to that row's call; it must exist before
        // the sound is asked for.
        FakeSoundSystem sounds;
        EXPECT_EQ(win::sndPlaySound(QString::fromLatin1(row.Sound), row.Flags), row.Found);
        EXPECT_EQ(sounds.Names(), row.Played);
    }
}
