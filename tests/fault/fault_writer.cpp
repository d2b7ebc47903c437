// SPDX-License-Identifier: GPL-3.0-or-later
// The child process of the fault tests. It writes the program's files through the program's own code,
// in $PIMO_WINDIR and $PIMO_DATADIR:
//   fault_writer settings FIRST   writes versions FIRST, FIRST + 1, ... of a growing setting,
//   fault_writer joke FIRST       ... of joke file 1, printing each version's number once it is written,
//                                 until it is killed;
//   fault_writer record FIRST     ... of the learning record, one series after the other;
//   fault_writer session [--read-only] [--file-size-limit BYTES]
//                                 makes the writes of a session of the program once, under the fault, and
//                                 prints what each of them gave as name=value lines;
//   fault_writer record-session [--read-only] [--file-size-limit BYTES]
//                                 the same for two series of the learning record;
//   fault_writer play SEED        plays series after series through the program's recorder and writer,
//                                 as fast as it can, with the program's handling of SIGTERM, printing
//                                 "answered SERIES SEQ" once an exercise is handed to the writer, until a
//                                 signal ends it.
#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseSeries.h"
#include "fault/versions.h"
#include "platform/core/TerminationSignals.h"
#include "platform/core/profile.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/RecordWriter.h"
#include "records/SeriesRecorder.h"
#include "rewards/JokeFile.h"
#include "settings/Inits.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    const QByteArray text = line + '\n';
    // Unbuffered, so that a kill loses no line of a write that is done.
    if (::write(STDOUT_FILENO, text.constData(), size_t(text.size())) != text.size())
        std::_Exit(4);
}

const char *result(bool ok)
{
    return ok ? "ok" : "failed";
}

int writeVersions(bool joke, int first)
{
    say("ready");
    for (int version = first; version < first + versions::perChild; ++version) {
        const bool ok =
            joke
                ? JokeFile::Write(JokeFile::FileName(1), versions::jokeLines(version))
                : win::WritePrivateProfileString(QStringLiteral("Parameter"), QStringLiteral("Wert"),
                                                 versions::settingValue(version), QStringLiteral("pimo.ini"));
        if (!ok)
            return 1;
        say(QByteArray::number(version));
    }
    return 0;
}

int writeRecordVersions(int first)
{
    RecordStore store;
    say("ready");
    for (int version = first; version < first + versions::perChild; ++version) {
        if (!store.Save(versions::series(version)))
            return 1;
        say(QByteArray::number(version));
    }
    return 0;
}

QList<QByteArray> directories()
{
    return {qgetenv("PIMO_WINDIR"), qgetenv("PIMO_DATADIR")};
}

// As root, permissions do not stop a write: a read-only bind mount in a mount namespace of this process
// alone does, else giving up root. Returns how, or nothing when the directories stay writable.
QByteArray makeDirectoriesReadOnly()
{
    QByteArray how = "permissions";
    if (::geteuid() == 0) {
        bool mounted =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        for (const QByteArray &dir : directories()) {
            mounted =
                mounted && ::mount(dir.constData(), dir.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                ::mount(nullptr, dir.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        }
        if (mounted) {
            how = "bind mount";
        } else {
            const gid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                ::setresuid(nobody, nobody, nobody) != 0)
                return {};
            how = "unprivileged user";
        }
    }
    for (const QByteArray &dir : directories()) {
        const QByteArray probe = dir + "/probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return {};
        }
    }
    return how;
}

// Puts this process under the faults the options name; false when that is impossible here.
bool applyFaults(const QStringList &options)
{
    if (options.contains(QStringLiteral("--read-only"))) {
        const QByteArray how = makeDirectoriesReadOnly();
        if (how.isEmpty()) {
            say("read-only=impossible");
            return false;
        }
        std::fprintf(stderr, "directories made read-only by %s\n", how.constData());
    }
    const qsizetype limitAt = options.indexOf(QStringLiteral("--file-size-limit"));
    if (limitAt >= 0) {
        // A full disk fails a write; the limit does the same once its signal no longer ends the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = options.value(limitAt + 1).toULongLong();
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
    }
    return true;
}

int session(const QStringList &options)
{
    if (!applyFaults(options))
        return 3;

    const QString profile = QStringLiteral("pimo.ini");
    Inits inits(profile);
    say("exercise-count-read=" + QByteArray::number(inits.GetExerciseCount()));
    say(QByteArray("set-exercise-count=") + result(inits.SetExerciseCount(12)));
    say("exercise-count-held=" + QByteArray::number(inits.GetExerciseCount()));
    say(QByteArray("write-setting=") +
        result(win::WritePrivateProfileString(QStringLiteral("Lobe"), QStringLiteral("Lob1"),
                                              QStringLiteral("Neu"), profile)));
    say(QByteArray("write-new-section=") +
        result(win::WritePrivateProfileString(QStringLiteral("Neu"), QStringLiteral("Schluessel"),
                                              QStringLiteral("x"), profile)));
    say("read-setting=" + QByteArray::number(win::GetPrivateProfileInt(
                              QStringLiteral("Parameter"), QStringLiteral("Aufgaben"), -1, profile)));
    say(QByteArray("write-joke=") + result(JokeFile::Write(JokeFile::FileName(1), {QStringLiteral("Neu")})));
    say(QByteArray("write-new-joke=") +
        result(JokeFile::Write(JokeFile::FileName(2), {QStringLiteral("Neu")})));
    JokeText joke;
    const bool read = JokeFile::Read(JokeFile::FileName(1), joke) == JokeFile::Result::Ok;
    say("read-joke=" + (read ? JokeFile::Line(joke, 0).toUtf8() : QByteArray("failed")));
    say(QByteArray("write-small-profile=") +
        result(win::WritePrivateProfileString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("klein.ini"))));
    return 0;
}

// What the parents' line says about the problem, so the test reads the German the parents read.
QByteArray problem(const RecordStore &store)
{
    return RecordState::Reason(store.Problem()).toUtf8();
}

int recordSession(const QStringList &options)
{
    if (!applyFaults(options))
        return 3;
    RecordStore store;
    say(QByteArray("save-first=") + result(store.Save(versions::series(1))));
    say("problem=" + problem(store));
    say(QByteArray("save-second=") + result(store.Save(versions::series(2))));
    say(QByteArray("retry=") + result(store.Retry()));
    say("problem-after-retry=" + problem(store));
    say("pending=" + QByteArray::number(store.PendingSeries()));
    int exercises = 0;
    const bool read = store.VisitExercises(
        RecordFilter::All(), [&](const SeriesRecord &, const ExerciseRecord &) { ++exercises; });
    say("read=" + QByteArray(read ? "whole" : "part") + " exercises=" + QByteArray::number(exercises));
    return 0;
}

// One series at a time, each exercise answered right at the next turn of the event loop.
class Player
{
public:
    Player(RecordWriter &writer, quint32 seed) : Writer(writer), Random(seed) {}

    void Step()
    {
        if (!Series)
            Begin();
        const QString answer = Series->Current().Answer();
        for (const QChar c : answer)
            Series->Type(c);
        Series->Check();
        if (!Series->Next()) {
            Recorder->Finish();
            Recorder.reset();
            Series.reset();
        }
    }

private:
    void Begin()
    {
        Series = std::make_unique<ExerciseSeries>(ExerciseSeries::Setup{2, 10, 6, 0}, Random);
        Recorder = std::make_unique<SeriesRecorder>(*Series, recordfixture::annasPlus(true), Writer);
        // After the recorder's own connection: the exercise has been handed over when this is said.
        QObject::connect(Series.get(), &ExerciseSeries::Finished, Series.get(), [this] {
            say("answered " + Recorder->SeriesId().toUtf8() + ' ' + QByteArray::number(Series->Number()));
        });
        Series->Begin();
    }

    RecordWriter &Writer;
    Draw Random;
    std::unique_ptr<ExerciseSeries> Series;
    std::unique_ptr<SeriesRecorder> Recorder;
};

int play(int argc, char **argv, quint32 seed)
{
    QCoreApplication application(argc, argv);
    RecordWriter writer;
    win::TerminationSignals::Install([&writer] { writer.Close(); });
    Player player(writer, seed);
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, &turn, [&player] { player.Step(); });
    turn.start(1);
    say("ready");
    return application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString mode = args.value(0);
    if (mode == QLatin1String("settings") || mode == QLatin1String("joke"))
        return writeVersions(mode == QLatin1String("joke"), args.value(1).toInt());
    if (mode == QLatin1String("record"))
        return writeRecordVersions(args.value(1).toInt());
    if (mode == QLatin1String("session"))
        return session(args.mid(1));
    if (mode == QLatin1String("record-session"))
        return recordSession(args.mid(1));
    if (mode == QLatin1String("play"))
        return play(argc, argv, args.value(1).toUInt());
    std::fprintf(stderr,
                 "usage: fault_writer settings|joke|record FIRST | session|record-session [--read-only] "
                 "[--file-size-limit BYTES] | play SEED\n");
    return 2;
}
