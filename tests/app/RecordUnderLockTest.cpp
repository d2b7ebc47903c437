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
        waits.push_back({what, limitMs});
        return real().Wait(done, limitMs, what);
    }
    std::vector<std::pair<std::string, int>> waits;
};

// The longest the event loop went without turning, while it lives.
class LoopLatency
{
public:
    LoopLatency()
    {
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_tick.start(1);
    }
    qint64 Longest() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// Another program's write lock on the file, held until released or gone.
class Lock
{
public:
    explicit Lock(const QString &path)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
        m_db.setDatabaseName(path);
        m_held = m_db.open() && QSqlQuery(m_db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Lock()
    {
        Release();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    }
    bool Held() const { return m_held; }
    void Release()
    {
        if (m_held)
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_held = false;
    }

private:
    QSqlDatabase m_db;
    bool m_held = false;
};

struct RecordUnderLockTest : AppHarness
{
    RecordingWriterWait waits;

    QString record() const { return dirs.dataFile(QStringLiteral("pimo.sqlite")); }

    int seriesInFile() const
    {
        RecordStore reader(record(), RecordStore::Access::ReadOnly);
        QSet<QString> ids;
        (void)reader.VisitExercises(
            RecordFilter::all(),
            [&](const SeriesRecord &series, const ExerciseRecord &) { ids.insert(series.id); });
        return int(ids.size());
    }

    // Plays a series of "Plusaufgaben bis 10" by keys: answers exercises right, then breaks it off.
    void play(int answered)
    {
        ModalAnswerer modals;
        modals.then([answered](QWidget *dialog) {
            auto *series = static_cast<LearnDialog *>(dialog);
            for (int i = 0; i < answered; ++i) {
                for (const QChar c : series->Series().Current().Answer())
                    QTest::keyClick(series, c.toLatin1());
                QTest::keyClick(series, Qt::Key_Return); // OK: praised
                QTest::keyClick(series, Qt::Key_Return); // "&Nächste"
            }
            QTest::keyClick(series, Qt::Key_Escape);
        });
        app->Command(kPlusTo10);
        EXPECT_EQ(modals.seen, QStringList{QStringLiteral("LearnDialog")});
    }
};

TEST_F(RecordUnderLockTest, SeriesEndStartAndCloseNeverWaitAndTheRowsArriveLater)
{
    dirs.writeProfile("[Extras]\r\nAnpassen=1\r\n");
    {
        RecordStore seeded(record());
        ASSERT_TRUE(
            seeded.Save(recordfixture::series({}, {}, QStringLiteral("plus-10"), recordfixture::at(0),
                                              {{"3 + 4 = ", 7, ExerciseOutcome::SolutionShown, {"8"}}})));
    }
    start();
    {
        Lock lock(record());
        ASSERT_TRUE(lock.Held());
        QTimer::singleShot(5000, [&lock] { lock.Release(); });
        LoopLatency latency;
        play(2); // a series end while the file is held
        play(1); // and a start with adaptive practice, whose cards come from the writer's hand
        std::printf("longest turn of the event loop with the record held: %lld ms\n",
                    static_cast<long long>(latency.Longest()));
        EXPECT_TRUE(waits.waits.empty()) << "the GUI thread waited for the writer";
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
        EXPECT_EQ(seriesInFile(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seriesInFile() == 3; }, 15000))
            << "the writer tried again by itself once the file was free";
    }

    {
        Lock lock(record());
        ASSERT_TRUE(lock.Held());
        play(1);
        QElapsedTimer closing;
        closing.start();
        app.reset();
        std::printf("close with the record held: %lld ms\n", static_cast<long long>(closing.elapsed()));
        ASSERT_EQ(waits.waits.size(), 1u);
        EXPECT_EQ(waits.waits[0], (std::pair<std::string, int>{"close", 2000}));
        EXPECT_TRUE(boxes.shown.empty());
    }
    EXPECT_EQ(seriesInFile(), 3);
    const RecordJournal journal(record());
    EXPECT_TRUE(QFile::exists(journal.Path())) << "what the file refused waits beside it";

    start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seriesInFile() == 4; }, 10000)) << "merged at the next start";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(journal.Path()); }, 5000));
    app.reset();
}

} // namespace

namespace {

// The parents see in "Lernstand..." that series wait and why; the child saw nothing.
TEST_F(RecordUnderLockTest, LernstandSaysWhatWaitsAndWhy)
{
    {
        RecordStore seeded(record());
        ASSERT_TRUE(seeded.Save(recordfixture::series({}, {}, QStringLiteral("plus-10"), recordfixture::at(0),
                                                      {{"3 + 4 = ", 7, ExerciseOutcome::FirstTry, {"7"}}})));
    }
    start();
    Lock lock(record());
    ASSERT_TRUE(lock.Held());
    play(1);
    play(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->GetRecords().Writer().State().waitingSeries == 2; }, 5000));
    QString line;
    bool shown = false;
    ModalAnswerer modals;
    modals.then([&](QWidget *dialog) {
        auto *view = static_cast<ProgressView *>(dialog);
        line = view->UnsavedLine()->text();
        shown = view->UnsavedLine()->isVisibleTo(view);
        view->close();
    });
    app->Command(commands::CM_PROGRESS);
    EXPECT_EQ(line.toStdString(), "Nicht gespeichert: 2 Reihen warten – die Datei ist gesperrt");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.shown.empty());
    lock.Release();
    app.reset();
}

} // namespace
