// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record held by another program (a second Pimo, a backup, a sync tool) while a child
// practises: the child sees nothing of it, the GUI thread never waits for it, and the rows arrive once the
// file is free again, or at the next start when Pimo closed meanwhile.
#include "app/AppHarness.h"
#include "app/RecordCommands.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/ModalAnswerer.h"
#include "records/RecordFixture.h"
#include "records/RecordJournal.h"
#include "records/RecordStore.h"
#include "records/WriterWait.h"
#include "records/ui/ProgressView.h"
#include "resources/ResourceIds.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace {

constexpr int kPlusTo10 = 5033;

// Every wait of the GUI thread for the writer, by name and bound.
class RecordingWriterWait : public WriterWait
{
public:
    RecordingWriterWait() { install(this); }
    ~RecordingWriterWait() override { install(nullptr); }
    bool Wait(QSemaphore &done, int limitMs, const char *what) override
    {
        Waits.push_back({what, limitMs});
        return real().Wait(done, limitMs, what);
    }
    std::vector<std::pair<std::string, int>> Waits;
};

// The longest the event loop went without turning, while it lives.
class LoopLatency
{
public:
    LoopLatency()
    {
        QObject::connect(&Tick, &QTimer::timeout,
                         [this] { LongestMs = std::max(LongestMs, Since.restart()); });
        Since.start();
        Tick.start(1);
    }
    qint64 Longest() const { return LongestMs; }

private:
    QTimer Tick;
    QElapsedTimer Since;
    qint64 LongestMs = 0;
};

// Another program's write lock on the file, held until released or gone.
class Lock
{
public:
    explicit Lock(const QString &path)
    {
        Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        Db.setDatabaseName(path);
        Holding = Db.open() && QSqlQuery(Db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Lock()
    {
        Release();
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    }
    bool Held() const { return Holding; }
    void Release()
    {
        if (Holding)
            QSqlQuery(Db).exec(QStringLiteral("ROLLBACK"));
        Holding = false;
    }

private:
    QSqlDatabase Db;
    bool Holding = false;
};

struct RecordUnderLockTest : AppHarness
{
    RecordingWriterWait Waits;

    QString Record() const { return Dirs.DataFile(QStringLiteral("pimo.sqlite")); }

    int SeriesInFile() const
    {
        RecordStore reader(Record(), RecordStore::Access::ReadOnly);
        QSet<QString> ids;
        (void)reader.VisitExercises(
            RecordFilter::All(),
            [&](const SeriesRecord &series, const ExerciseRecord &) { ids.insert(series.Id); });
        return int(ids.size());
    }

    // Plays a series of "Plusaufgaben bis 10" by keys: answers exercises right, then breaks it off.
    void Play(int answered)
    {
        ModalAnswerer modals;
        modals.Then([answered](QWidget *dialog) {
            auto *series = static_cast<LearnDialog *>(dialog);
            for (int i = 0; i < answered; ++i) {
                for (const QChar c : series->Series().Current().Answer())
                    QTest::keyClick(series, c.toLatin1());
                QTest::keyClick(series, Qt::Key_Return); // OK: praised
                QTest::keyClick(series, Qt::Key_Return); // "&Nächste"
            }
            QTest::keyClick(series, Qt::Key_Escape);
        });
        App->Command(kPlusTo10);
        EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("LearnDialog")});
    }
};

TEST_F(RecordUnderLockTest, SeriesEndStartAndCloseNeverWaitAndTheRowsArriveLater)
{
    Dirs.WriteProfile("[Extras]\r\nAnpassen=1\r\n");
    {
        RecordStore seeded(Record());
        ASSERT_TRUE(
            seeded.Save(recordfixture::series({}, {}, QStringLiteral("plus-10"), recordfixture::at(0),
                                              {{"3 + 4 = ", 7, ExerciseOutcome::SolutionShown, {"8"}}})));
    }
    Start();
    {
        Lock lock(Record());
        ASSERT_TRUE(lock.Held());
        QTimer::singleShot(5000, [&lock] { lock.Release(); });
        LoopLatency latency;
        Play(2); // a series end while the file is held
        Play(1); // and a start with adaptive practice, whose cards come from the writer's hand
        std::printf("longest turn of the event loop with the record held: %lld ms\n",
                    static_cast<long long>(latency.Longest()));
        EXPECT_TRUE(Waits.Waits.empty()) << "the GUI thread waited for the writer";
        EXPECT_TRUE(Boxes.Displayed.empty()) << Boxes.Displayed.front().Text.toStdString();
        EXPECT_EQ(SeriesInFile(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return SeriesInFile() == 3; }, 15000))
            << "the writer tried again by itself once the file was free";
    }

    {
        Lock lock(Record());
        ASSERT_TRUE(lock.Held());
        Play(1);
        QElapsedTimer closing;
        closing.start();
        App.reset();
        std::printf("close with the record held: %lld ms\n", static_cast<long long>(closing.elapsed()));
        ASSERT_EQ(Waits.Waits.size(), 1u);
        EXPECT_EQ(Waits.Waits[0], (std::pair<std::string, int>{"close", 2000}));
        EXPECT_TRUE(Boxes.Displayed.empty());
    }
    EXPECT_EQ(SeriesInFile(), 3);
    const RecordJournal journal(Record());
    EXPECT_TRUE(QFile::exists(journal.Path())) << "what the file refused waits beside it";

    Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return SeriesInFile() == 4; }, 10000)) << "merged at the next start";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(journal.Path()); }, 5000));
    App.reset();
}

} // namespace

namespace {

// The parents see in "Lernstand..." that series wait and why; the child saw nothing.
TEST_F(RecordUnderLockTest, LernstandSaysWhatWaitsAndWhy)
{
    {
        RecordStore seeded(Record());
        ASSERT_TRUE(seeded.Save(recordfixture::series({}, {}, QStringLiteral("plus-10"), recordfixture::at(0),
                                                      {{"3 + 4 = ", 7, ExerciseOutcome::FirstTry, {"7"}}})));
    }
    Start();
    Lock lock(Record());
    ASSERT_TRUE(lock.Held());
    Play(1);
    Play(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return App->GetRecords().Writer().State().WaitingSeries == 2; }, 5000));
    QString line;
    bool shown = false;
    ModalAnswerer modals;
    modals.Then([&](QWidget *dialog) {
        auto *view = static_cast<ProgressView *>(dialog);
        line = view->UnsavedLine()->text();
        shown = view->UnsavedLine()->isVisibleTo(view);
        view->close();
    });
    App->Command(commands::CM_PROGRESS);
    EXPECT_EQ(line.toStdString(), "Nicht gespeichert: 2 Reihen warten – die Datei ist gesperrt");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Boxes.Displayed.empty());
    lock.Release();
    App.reset();
}

} // namespace
