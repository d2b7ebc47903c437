// SPDX-License-Identifier: GPL-3.0-or-later
// The program's files under faults from outside, made in a child process that writes them through the
// program's own code: killed at any moment of a write, directories it may not write to, a file-size
// limit standing in for a full disk. Nothing already on disk may be lost or left half-written.
#include "fault/versions.h"
#include "records/RecordStore.h"
#include "support/TestDirectories.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace {

const QString writer = QStringLiteral(PIMO_FAULT_WRITER);
constexpr int killRounds = 150;

// pimo.ini with the setting of that version between other sections and keys, which every write keeps.
QByteArray settingsVersion(int version)
{
    return "; Pimo\r\n[Parameter]\r\nAufgaben=5\r\nWert=" + versions::settingValue(version).toLatin1() +
           "\r\nSound=1\r\n\r\n[Lobe]\r\nAnzahl=1\r\nLob1=Gro\xdf"
           "artig\r\n";
}

// The joke file of that version: the header, then nine records of 50 bytes (the lines are ASCII, the same
// in code page 850).
QByteArray jokeVersion(int version)
{
    QByteArray bytes("RLS\0", 4);
    for (const QString &line : versions::jokeLines(version))
        bytes += line.left(34).toLatin1().leftJustified(50, '\0');
    return bytes;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void store(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string entries(const QString &dir)
{
    return QDir(dir)
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

// The name=value lines a writer session printed.
std::map<std::string, std::string> saidValues(const QByteArray &output)
{
    std::map<std::string, std::string> said;
    for (const QByteArray &line : output.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            said[line.first(equals).toStdString()] = line.sliced(equals + 1).toStdString();
    }
    return said;
}

struct KillTarget
{
    const char *Name;
    const char *Mode; // of the writer child
    QString (TestDirectories::*Directory)() const;
    const char *File;
    QByteArray (*Version)(int);
};

void PrintTo(const KillTarget &target, std::ostream *out)
{
    *out << target.Name;
}

const KillTarget killTargets[] = {
    {"Settings", "settings", &TestDirectories::Windows, "pimo.ini", settingsVersion},
    {"JokeFile", "joke", &TestDirectories::Data, "witz1.dat", jokeVersion},
};

class KilledWriterTest : public ::testing::TestWithParam<KillTarget>
{
protected:
    TestDirectories Dirs;
};

// The child writes one version after the other and says each number once its write returned; killed
// after a random time, it was inside the write of the version after the last it said (or had just
// finished that one). The file must then be exactly that version or the last one said.
TEST_P(KilledWriterTest, FileIsTheOldOrTheNewVersionWhole)
{
    const KillTarget &target = GetParam();
    const QString path = (Dirs.*target.Directory)() + QLatin1Char('/') + QLatin1String(target.File);
    store(path, target.Version(0));
    int onDisk = 0;
    for (int round = 1; round <= killRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const int first = round * versions::perChild;
        QProcess child;
        child.start(writer, {QLatin1String(target.Mode), QString::number(first)});
        ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(10000)) << "the writer never started writing";
        ASSERT_EQ(child.readLine(), "ready\n");
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        // Killed, or done with all its versions; never ended by a fault of its own.
        const QByteArray errors = child.readAllStandardError();
        ASSERT_TRUE(errors.isEmpty() && (child.exitStatus() == QProcess::CrashExit || child.exitCode() == 0))
            << errors.toStdString();

        const QList<QByteArray> said = child.readAllStandardOutput().split('\n');
        const int done = said.size() > 1 ? said[said.size() - 2].toInt() : onDisk;
        const int next = said.size() > 1 ? done + 1 : first;
        const QByteArray file = contents(path);
        if (file == target.Version(done))
            onDisk = done;
        else if (file == target.Version(next))
            onDisk = next;
        else
            FAIL() << "the file of " << file.size() << " bytes is neither version " << done << " ("
                   << target.Version(done).size() << " bytes) nor version " << next << " ("
                   << target.Version(next).size() << " bytes)";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, KilledWriterTest, ::testing::ValuesIn(killTargets),
                         [](const ::testing::TestParamInfo<KillTarget> &info) { return info.param.Name; });

struct Fault
{
    const char *Name;
    QStringList Options; // of the writer's session
    bool SmallNewFileWritten;
    const char *RecordProblem; // as the parents read it
};

void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.Name;
}

const Fault faults[] = {
    {"ReadOnlyDirectories", {QStringLiteral("--read-only")}, false, "die Datei ist schreibgeschützt"},
    // Smaller than the profile and the joke file, larger than a new profile of one key.
    {"FileSizeLimit",
     {QStringLiteral("--file-size-limit"), QStringLiteral("300")},
     true,
     "der Speicher ist voll"},
};

class FaultySessionTest : public ::testing::TestWithParam<Fault>
{
protected:
    void SetUp() override
    {
        store(Dirs.Profile(), Profile);
        store(Dirs.Data() + QStringLiteral("/witz1.dat"), Joke);
        // A writer that gives up root must still reach the directories.
        SetPermissions(QFile::WriteOwner | readable);
    }
    void TearDown() override { SetPermissions(QFile::WriteOwner | readable); }

    // Runs one session of the writer child under the fault and keeps what it said and its error output.
    void RunSession(const QString &session, const Fault &fault)
    {
        // Without root, permissions are what makes the directories read-only; as root the writer makes
        // them so in a mount namespace of its own, or gives up root.
        if (fault.Options.contains(QStringLiteral("--read-only")))
            SetPermissions(readable);
        QProcess child;
        child.start(writer, QStringList{session} + fault.Options);
        ASSERT_TRUE(child.waitForFinished(30000));
        Errors = child.readAllStandardError();
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << Errors.toStdString();
        ASSERT_EQ(child.exitCode(), 0) << Errors.toStdString();
        Said = saidValues(child.readAllStandardOutput());
    }

    void SetPermissions(QFile::Permissions permissions) const
    {
        for (const QString &dir : {Dirs.Windows(), Dirs.Data()})
            QFile::setPermissions(dir, permissions);
    }

    static constexpr QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

    TestDirectories Dirs;
    const QByteArray Profile = settingsVersion(100);
    const QByteArray Joke = jokeVersion(0);
    std::map<std::string, std::string> Said;
    QByteArray Errors;
};

// Every write fails and says so, the program goes on with what it holds in memory, and reads still
// find every file as it was.
TEST_P(FaultySessionTest, WritesFailAndNothingOnDiskIsLost)
{
    const Fault &fault = GetParam();
    ASSERT_NO_FATAL_FAILURE(RunSession(QStringLiteral("session"), fault));
    const std::map<std::string, std::string> expected = {
        {"exercise-count-read", "5"},
        {"set-exercise-count", "failed"},
        {"exercise-count-held", "12"},
        {"write-setting", "failed"},
        {"write-new-section", "failed"},
        {"read-setting", "5"},
        {"write-joke", "failed"},
        {"write-new-joke", "failed"},
        {"read-joke", versions::jokeLines(0).first().toStdString()},
        {"write-small-profile", fault.SmallNewFileWritten ? "ok" : "failed"},
    };
    EXPECT_EQ(Said, expected) << Errors.toStdString();

    EXPECT_TRUE(contents(Dirs.Profile()) == Profile) << "pimo.ini changed";
    EXPECT_TRUE(contents(Dirs.Data() + QStringLiteral("/witz1.dat")) == Joke) << "witz1.dat changed";
    EXPECT_EQ(entries(Dirs.Windows()), fault.SmallNewFileWritten ? "klein.ini pimo.ini" : "pimo.ini");
    EXPECT_EQ(entries(Dirs.Data()), "witz1.dat");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultySessionTest, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault> &info) { return info.param.Name; });

// The learning record: a writer killed in the middle of a series leaves every series it said stored,
// whole, and at most the one it was writing, whole or not at all.
TEST(KilledRecordWriterTest, EverySavedSeriesStaysWhole)
{
    TestDirectories dirs;
    std::set<QString> said; // and the series written whole just before a kill
    constexpr int rounds = 25;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const int first = round * versions::perChild;
        QProcess child;
        child.start(writer, {QStringLiteral("record"), QString::number(first)});
        ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(10000)) << "the writer never started writing";
        ASSERT_EQ(child.readLine(), "ready\n");
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        const QByteArray errors = child.readAllStandardError();
        ASSERT_TRUE(errors.isEmpty() && (child.exitStatus() == QProcess::CrashExit || child.exitCode() == 0))
            << errors.toStdString();
        int last = first - 1;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                last = line.toInt();
                said.insert(versions::series(last).Id);
            }
        }

        RecordStore store(dirs.DataFile(QStringLiteral("pimo.sqlite")), RecordStore::Access::ReadOnly);
        std::map<QString, int> exercises;
        ASSERT_TRUE(store.VisitExercises(
            RecordFilter::All(),
            [&](const SeriesRecord &series, const ExerciseRecord &) { ++exercises[series.Id]; }));
        for (const QString &id : said)
            EXPECT_EQ(exercises[id], 5) << id.toStdString();
        const QString writing = versions::series(last + 1).Id;
        for (const auto &[id, count] : exercises) {
            EXPECT_TRUE(said.count(id) || id == writing) << "unexpected series " << id.toStdString();
            EXPECT_EQ(count, 5) << id.toStdString();
        }
        // Written whole just before the kill: it must stay like the others.
        if (exercises.count(writing))
            said.insert(writing);
    }
}

// A logout or shutdown (SIGTERM) at any moment of a series: every exercise the program had taken as
// answered is in the record once the next start has merged what waited, none twice, the file whole, and
// the series that was being played is closed as broken off.
TEST(TerminatedSeriesTest, EveryAnsweredExerciseIsInTheRecordAfterTheNextStart)
{
    TestDirectories dirs;
    const QString path = dirs.DataFile(QStringLiteral("pimo.sqlite"));
    std::set<std::pair<QString, int>> answered;
    constexpr int rounds = 30;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        QProcess child;
        child.start(writer, {QStringLiteral("play"), QString::number(round)});
        ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
        while (!child.canReadLine())
            ASSERT_TRUE(child.waitForReadyRead(10000)) << "the player never started";
        ASSERT_EQ(child.readLine(), "ready\n");
        QThread::usleep(QRandomGenerator::global()->bounded(5000, 400000));
        child.terminate();
        ASSERT_TRUE(child.waitForFinished(10000));
        const QByteArray errors = child.readAllStandardError();
        EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "ended by its signal, as the sender expects";
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words[0] == "answered")
                answered.insert({QString::fromLatin1(words[1]), words[2].toInt()});
        }

        // The next start: what waited is merged, what was left open is closed.
        {
            RecordStore next(path);
            ASSERT_TRUE(next.Retry());
        }
        RecordStore reader(path, RecordStore::Access::ReadOnly);
        std::map<std::pair<QString, int>, int> stored;
        bool open = false;
        ASSERT_TRUE(reader.VisitExercises(RecordFilter::All(),
                                          [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
                                              ++stored[{series.Id, exercise.Seq}];
                                              open = open || series.Status == SeriesRecord::State::Open;
                                          }));
        EXPECT_FALSE(open) << "a series left open by the signal is closed at the next start";
        for (const auto &exercise : answered)
            EXPECT_EQ(stored[exercise], 1) << exercise.first.toStdString() << " " << exercise.second;
        for (const auto &[exercise, count] : stored)
            EXPECT_EQ(count, 1) << exercise.first.toStdString() << " " << exercise.second;
        ASSERT_FALSE(::testing::Test::HasFailure());
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery check(db);
    ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    EXPECT_EQ(check.value(0).toString().toStdString(), "ok");
    check.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    EXPECT_GT(answered.size(), size_t(rounds)) << "the series were played";
}

class FaultyRecordTest : public FaultySessionTest
{
};

// A record that cannot be written keeps the series in memory, says why, and loses nothing stored.
TEST_P(FaultyRecordTest, SeriesStayInMemoryAndTheFileKeepsItsRows)
{
    const Fault &fault = GetParam();
    const QString path = Dirs.DataFile(QStringLiteral("pimo.sqlite"));
    {
        RecordStore before(path);
        ASSERT_TRUE(before.Save(versions::series(0)));
    }
    const QByteArray stored = contents(path);
    ASSERT_NO_FATAL_FAILURE(RunSession(QStringLiteral("record-session"), fault));
    const std::map<std::string, std::string> expected = {
        {"save-first", "failed"},
        {"problem", fault.RecordProblem},
        {"save-second", "failed"},
        {"retry", "failed"},
        {"problem-after-retry", fault.RecordProblem},
        {"pending", "2"},
        // Under either fault SQLite cannot make its shared-memory file, so only memory is read.
        {"read", "part exercises=10"},
    };
    EXPECT_EQ(Said, expected) << Errors.toStdString();

    SetPermissions(QFile::WriteOwner | readable);
    EXPECT_TRUE(contents(path) == stored) << "pimo.sqlite changed";
    RecordStore after(path, RecordStore::Access::ReadOnly);
    int exercises = 0;
    EXPECT_TRUE(
        after.VisitExercises(RecordFilter::All(), [&](const SeriesRecord &series, const ExerciseRecord &) {
            EXPECT_EQ(series.Id, versions::series(0).Id);
            ++exercises;
        }));
    EXPECT_EQ(exercises, 5);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyRecordTest, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault> &info) { return info.param.Name; });

} // namespace
