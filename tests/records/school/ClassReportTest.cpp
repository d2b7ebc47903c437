// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassReport.h"
#include "pgserver/SchoolTestServer.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"
#include "records/school/ui/ChildPage.h"
#include "records/school/ui/ClassView.h"
#include "records/ui/FactOverviewPage.h"
#include "worksheets/PdfText.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Two classes, three children (one practising without a name), two computers.
const char *const Fixture = R"(
INSERT INTO pimo.children (id, name, class) VALUES
  ('00000000-0000-4000-8000-00000000000a', 'Anna', '2a'),
  ('00000000-0000-4000-8000-00000000000b', 'Ben', '2b');
INSERT INTO pimo.series (id, child_id, child_name, class, computer, command, kind, title, "limit", started_at,
                         ended_at, count, right_count, rewarded, reward) VALUES
  ('10000000-0000-4000-8000-000000000001', '00000000-0000-4000-8000-00000000000a', 'Anna', '2a', 'pc1', 5030,
   'plus-10', 'Plus', 10, '2026-12-22T08:00:00Z', '2026-12-22T08:05:00Z', 4, 3, false, ''),
  ('10000000-0000-4000-8000-000000000002', '00000000-0000-4000-8000-00000000000b', 'Ben', '2b', 'pc2', 5010,
   'minus-10', 'Minus', 10, '2026-12-22T08:00:00Z', '2026-12-22T08:05:00Z', 2, 2, true, 'pokal.bmp'),
  ('10000000-0000-4000-8000-000000000003', NULL, '', '2a', 'pc1', 5030,
   'plus-10', 'Plus', 10, '2026-12-22T09:00:00Z', '2026-12-22T09:05:00Z', 1, 0, false, '');
INSERT INTO pimo.exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, retries, seconds)
SELECT ('20000000-0000-4000-8000-' || lpad(n::text, 12, '0'))::uuid, s::uuid, n, '2026-12-22T08:00:00Z', t,
       a::jsonb, l, o, 0, 1
FROM (VALUES (1, '10000000-0000-4000-8000-000000000001', '7 + 8 = ', '["13", "15"]', '15', 'after_retry'),
             (2, '10000000-0000-4000-8000-000000000001', '1 + 2 = ', '["3"]', '3', 'first_try'),
             (3, '10000000-0000-4000-8000-000000000001', '3 + 3 = ', '["6"]', '6', 'first_try'),
             (4, '10000000-0000-4000-8000-000000000001', '4 + 1 = ', '["5"]', '5', 'first_try'),
             (5, '10000000-0000-4000-8000-000000000002', '9 - 3 = ', '["6"]', '6', 'first_try'),
             (6, '10000000-0000-4000-8000-000000000002', '8 - 5 = ', '["3"]', '3', 'first_try'),
             (7, '10000000-0000-4000-8000-000000000003', '7 + 8 = ', '["1"]', '15', 'solution_shown'))
     AS rows (n, s, t, a, l, o);
INSERT INTO pimo.computers (name, class, owner, uploaded_by, last_upload, rows_uploaded, marked_rows,
                            refused_rows, last_refusal) VALUES
  ('pc1', '2a', 'raum1', 'raum1', now(), 5, 0, 0, ''),
  ('pc2', '2b', 'raum2', 'raum2', now(), 3, 2, 1, 'Die Reihe hat mehr als 100 Aufgaben.');
)";

class ClassReportTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<SchoolTestServer>();
        ASSERT_TRUE(server->startWithSchema());
        ASSERT_EQ(server->superuserSql(QString::fromUtf8(Fixture)), QString());
        ASSERT_TRUE(server->addLogin(QStringLiteral("meier"), QStringLiteral("IN ROLE pimo_lehrer")));
        ASSERT_TRUE(server->addLogin(QStringLiteral("raum1"), QStringLiteral("IN ROLE pimo_schueler")));
        // A login the server has, but whose password the password file does not know.
        ASSERT_EQ(server->superuserSql(QStringLiteral("CREATE ROLE niemand LOGIN PASSWORD 'geheim'")),
                  QString());
    }
    static void TearDownTestSuite() { server.reset(); }

    // Opens the view on the teachers' login and waits until it has read (or not); whether it could.
    static bool open(ClassView &view, int seconds = 20)
    {
        QSignalSpy finished(&view, &ClassView::loadFinished);
        view.load();
        return finished.wait(seconds * 1000) && finished.first().first().toBool();
    }

    static SchoolResult load(const QString &login, ClassReport &report)
    {
        SchoolConnection connection;
        if (SchoolResult opened = connection.open(server->connectionString(login)); !opened.ok())
            return opened;
        QSqlDatabase db = connection.database();
        return report.load(db);
    }

    static inline std::unique_ptr<SchoolTestServer> server;
};

TEST_F(ClassReportTest, FiguresPerChildKindClassAndComputer)
{
    ClassReport report;
    const SchoolResult loaded = load(QStringLiteral("meier"), report);
    ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
    EXPECT_EQ(report.classes(), QStringList({"2a", "2b"}));

    const QList<ClassReport::ChildKind> class2a = report.childKinds(QStringLiteral("2a"));
    ASSERT_EQ(class2a.size(), 2);
    EXPECT_EQ(class2a[1].child, QStringLiteral("Anna"));
    EXPECT_EQ(class2a[1].exercises, 4);
    EXPECT_EQ(class2a[1].firstTry, 3);
    EXPECT_TRUE(class2a[0].childId.isEmpty()) << "the series without a name has a line of its own";
    EXPECT_EQ(report.childKinds(QString()).size(), 3);

    const QList<ClassReport::HardExercise> hard2a = report.hardest(QStringLiteral("2a"));
    ASSERT_EQ(hard2a.size(), 1);
    EXPECT_EQ(hard2a[0].text, QStringLiteral("7 + 8 = "));
    EXPECT_EQ(hard2a[0].posed, 2);
    EXPECT_EQ(hard2a[0].missed, 2);
    EXPECT_TRUE(report.hardest(QStringLiteral("2b")).isEmpty()) << "nothing missed, nothing hard";
    EXPECT_EQ(report.hardest(QString()).size(), 1);

    const QList<ClassReport::Computer> computers = report.computers(QString());
    ASSERT_EQ(computers.size(), 2);
    EXPECT_EQ(computers[0].name, QStringLiteral("pc1"));
    EXPECT_EQ(computers[0].rows, 5);
    EXPECT_TRUE(computers[0].lastUpload.isValid());
    EXPECT_LT(qAbs(computers[0].lastUpload.secsTo(QDateTime::currentDateTimeUtc())), 600);
    EXPECT_EQ(computers[1].login, QStringLiteral("raum2"));
    EXPECT_EQ(computers[1].markedRows, 2);
    EXPECT_EQ(computers[1].refusedRows, 1);
}

// One German sentence with the cause; the server's words go to the log only.
TEST_F(ClassReportTest, RefusalsSayWhy)
{
    ClassReport report;
    const SchoolResult pupil = load(QStringLiteral("raum1"), report);
    EXPECT_EQ(pupil.message(),
              QStringLiteral("Dieser Zugang hat keine Rechte dafür: Er gehört nicht zur Rolle pimo_lehrer."));
    EXPECT_FALSE(pupil.detail().isEmpty());

    const SchoolResult stranger = load(QStringLiteral("niemand"), report);
    EXPECT_EQ(
        stranger.message(),
        QStringLiteral("Die Schul-Datenbank lehnt den Zugang „niemand“ ab: Der Name oder die Passwortdatei "
                       "(.pgpass oder pg_service.conf) stimmt nicht."));
    EXPECT_FALSE(stranger.message().contains(QLatin1String("FATAL")));
}

TEST_F(ClassReportTest, ViewShowsOneClassOrAllInGerman)
{
    qputenv("PIMO_DATABASE", server->connectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    ASSERT_TRUE(open(view));
    auto *classes = view.findChild<QComboBox *>();
    auto *children = view.findChild<QTableWidget *>(QStringLiteral("children"));
    ASSERT_TRUE(children);
    EXPECT_EQ(classes->count(), 3);
    EXPECT_EQ(children->rowCount(), 3);
    ASSERT_EQ(children->columnCount(), 4) << "class, child, and the two kinds in menu order";
    EXPECT_EQ(children->horizontalHeaderItem(2)->text(), QStringLiteral("Plus › Aufgaben < 10"));
    EXPECT_EQ(children->horizontalHeaderItem(3)->text(), QStringLiteral("Minus › Aufgaben bis 10"));
    classes->setCurrentIndex(classes->findData(QStringLiteral("2a")));
    ASSERT_EQ(children->rowCount(), 2);
    EXPECT_EQ(children->columnCount(), 3);
    children->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(children->item(0, 1)->text(), QStringLiteral("(ohne Namen)")) << "the weaker share first";
    EXPECT_EQ(children->item(0, 2)->text(), QStringLiteral("▼ 0 % (1)")) << "under half is marked";
    EXPECT_EQ(children->item(1, 1)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(children->item(1, 2)->text(), QStringLiteral("75 % (4)"));
    EXPECT_NE(children->item(0, 2)->background(), children->item(1, 2)->background());

    auto *hardest = view.findChild<QTableWidget *>(QStringLiteral("hardest"));
    EXPECT_EQ(hardest->item(0, 0)->text(), QStringLiteral("7 + 8"));
    auto *computers = view.findChild<QTableWidget *>(QStringLiteral("computers"));
    EXPECT_EQ(computers->horizontalHeaderItem(0)->text(), QStringLiteral("Computer"));
    EXPECT_EQ(computers->item(0, 3)->text(), QStringLiteral("gerade eben"));

    const QByteArray csv = view.csv().Bytes();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFKlasse;Kind;Plus › Aufgaben < 10: beim ersten Mal richtig (%);"
                               "Plus › Aufgaben < 10: Aufgaben\r\n"))
        << csv.constData();
    EXPECT_TRUE(csv.contains("\r\n2a;Anna;75,0;4\r\n")) << csv.constData();
    EXPECT_EQ(csv.count("\r\n"), 3) << "the header and the two lines of class 2a";
    classes->setCurrentIndex(0);
    ASSERT_EQ(computers->rowCount(), 2);
    EXPECT_EQ(computers->item(1, 2)->text(), QStringLiteral("raum2")) << "each computer with its login";
    EXPECT_EQ(computers->item(1, 5)->text(), QStringLiteral("3"));
    EXPECT_TRUE(computers->item(1, 5)->font().bold()) << "rows that do not count are marked";
    EXPECT_TRUE(computers->item(1, 5)->toolTip().contains(QLatin1String("mehr als 100 Aufgaben")));
    EXPECT_FALSE(computers->item(0, 5)->font().bold());

    // On paper: the same German table, every row, in the report's layout.
    classes->setCurrentIndex(classes->findData(QStringLiteral("2a")));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("klasse.pdf"));
    ASSERT_FALSE(view.paper().SavePdf(pdf));
    const QString text = PdfPages(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Klasse 2a"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Plus › Aufgaben < 10"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("75 % (4)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7 + 8"))) << text.toStdString();
    if (const QByteArray shot = qgetenv("PIMO_SHOT"); !shot.isEmpty()) {
        view.show();
        view.grab().save(QString::fromLocal8Bit(shot));
        // The computers too, with their logins and the rows that do not count.
        view.findChild<QTabWidget *>()->setCurrentWidget(computers);
        view.grab().save(
            QString::fromLocal8Bit(shot).replace(QLatin1String(".png"), QLatin1String("-rechner.png")));
    }
    qunsetenv("PIMO_DATABASE");
}

// The server holds a lock on the totals for longer than the teacher would wait: the window answers all
// the while, says it is loading, and stops waiting at "Abbrechen".
TEST_F(ClassReportTest, WindowAnswersWhileTheServerHoldsALock)
{
    qputenv("PIMO_DATABASE", server->connectionString(QStringLiteral("meier")).toUtf8());
    std::atomic<bool> locked = false;
    const std::unique_ptr<QThread> holder(QThread::create([&] {
        locked = server->superuserSql(QStringLiteral("BEGIN; LOCK TABLE pimo.child_kind_totals; "
                                                     "SELECT pg_sleep(6); COMMIT")) == QString();
    }));
    holder->start();
    const auto joined = qScopeGuard([&] { holder->wait(); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return server
                       ->superuserValue(QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON "
                                                       "c.oid = l.relation WHERE c.relname = "
                                                       "'child_kind_totals' AND l.mode = "
                                                       "'AccessExclusiveLock'"))
                       .toInt() == 1;
        },
        5000));

    ClassView view(nullptr, {});
    view.show();
    QSignalSpy finished(&view, &ClassView::loadFinished);
    QElapsedTimer clock;
    clock.start();
    view.load();
    EXPECT_LT(clock.elapsed(), 500) << "load() returns at once";
    QLabel *status = nullptr;
    for (QLabel *label : view.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Wird geladen..."))
            status = label;
    ASSERT_TRUE(status) << "the view says it is loading";
    // The event loop runs: a timer of 100 ms fires on time, again and again, while the server waits.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(100);
    QTest::qWait(1500);
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(finished.isEmpty()) << "still waiting for the lock";
    if (const QByteArray shot = qgetenv("PIMO_SHOT"); !shot.isEmpty())
        view.grab().save(
            QString::fromLocal8Bit(shot).replace(QLatin1String(".png"), QLatin1String("-laden.png")));
    const auto buttons = view.findChildren<QPushButton *>();
    const auto stop = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
        return button->text() == QStringLiteral("Abbrechen") && button->isVisible();
    });
    ASSERT_NE(stop, buttons.end());
    clock.restart();
    (*stop)->click();
    EXPECT_LT(clock.elapsed(), 500) << "stopping never waits for the server";
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(status->text(), QStringLiteral("Das Laden wurde abgebrochen."));

    // After the lock the view reads again as usual.
    holder->wait();
    EXPECT_TRUE(locked);
    EXPECT_TRUE(open(view));
    qunsetenv("PIMO_DATABASE");
}

TEST_F(ClassReportTest, ChildPageHasEverySeriesWithWhatWasTyped)
{
    qputenv("PIMO_DATABASE", server->connectionString(QStringLiteral("meier")).toUtf8());
    ChildPage page(nullptr, QStringLiteral("2a"), QStringLiteral("00000000-0000-4000-8000-00000000000a"),
                   QStringLiteral("Anna"), KindTexts(WorksheetKinds::MenuNames()), {});
    ASSERT_TRUE(page.load());
    auto *series = page.findChild<QTableWidget *>(QStringLiteral("series"));
    ASSERT_EQ(series->rowCount(), 1);
    EXPECT_EQ(series->item(0, 0)->text(),
              ClassReport::Date(QDateTime(QDate(2026, 12, 22), QTime(8, 0), Qt::UTC)));
    EXPECT_EQ(series->item(0, 1)->text(), QStringLiteral("Plus › Aufgaben < 10"));
    EXPECT_EQ(series->item(0, 2)->text(), QStringLiteral("3 von 4 richtig"));
    auto *exercises = page.findChild<QTableWidget *>(QStringLiteral("exercises"));
    ASSERT_EQ(exercises->rowCount(), 4);
    EXPECT_EQ(exercises->item(0, 1)->text(), QStringLiteral("7 + 8"));
    EXPECT_EQ(exercises->item(0, 2)->text(), QStringLiteral("13, 15"));
    EXPECT_EQ(exercises->item(0, 3)->text(), QStringLiteral("15"));
    EXPECT_EQ(exercises->item(0, 4)->text(), QStringLiteral("richtig nach Nochmal"));
    auto *missed = page.findChild<QTableWidget *>(QStringLiteral("missed"));
    ASSERT_EQ(missed->rowCount(), 1);
    EXPECT_EQ(missed->item(0, 0)->text(), QStringLiteral("7 + 8"));

    auto *tabs = page.findChild<QTabWidget *>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("Auf einen &Blick"))
        << "the child's fact grids";
    EXPECT_TRUE(page.findChild<FactOverviewPage *>());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("anna.pdf"));
    ASSERT_FALSE(page.paper().SavePdf(pdf));
    const QString text = PdfPages(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Anna (Klasse 2a)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("13, 15"))) << "what was typed, on paper too";
    // The grids of the window follow, each whole on a page of its own, after the series.
    const QStringList pages = PdfPages(pdf);
    const QList<FactOverview::Grid> &grids = page.findChild<FactOverviewPage *>()->Overview().grids;
    ASSERT_FALSE(grids.isEmpty());
    ASSERT_EQ(pages.size(), 1 + grids.size()) << text.toStdString();
    EXPECT_FALSE(pages.first().contains(grids.first().grid->TitleText() + u':'));
    for (qsizetype i = 0; i < grids.size(); ++i) {
        const QString heading = QStringLiteral("%1: %2").arg(grids[i].grid->TitleText(), grids[i].Summary());
        EXPECT_TRUE(pages[1 + i].contains(heading)) << pages[1 + i].toStdString();
    }
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Plus bis 20: ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("7 + 8"))) << "the grid's cells, drawn on paper";
    if (const QByteArray shot = qgetenv("PIMO_SHOT_CHILD"); !shot.isEmpty()) {
        page.show();
        page.grab().save(QString::fromLocal8Bit(shot));
    }

    ChildPage nameless(nullptr, QStringLiteral("2a"), QString(), QStringLiteral("(ohne Namen)"), KindTexts(),
                       {});
    ASSERT_TRUE(nameless.load());
    EXPECT_EQ(nameless.findChild<QTableWidget *>(QStringLiteral("series"))->rowCount(), 1);
    const QString namelessPdf = out.filePath(QStringLiteral("ohne.pdf"));
    ASSERT_FALSE(nameless.paper().SavePdf(namelessPdf));
    EXPECT_EQ(PdfPages(namelessPdf).size(), 1) << "no child, no grids";
    qunsetenv("PIMO_DATABASE");
}

// A stopped server: one sentence, a way to try again, and nothing to export until there is data.
TEST_F(ClassReportTest, UnreachableServerOffersARetry)
{
    QTemporaryDir nowhere;
    qputenv("PIMO_DATABASE", QStringLiteral("host=%1 dbname=pimo user=meier").arg(nowhere.path()).toUtf8());
    ClassView view(nullptr, {});
    EXPECT_FALSE(open(view));
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("status"))->text(),
              QStringLiteral("Die Schul-Datenbank ist nicht erreichbar: Der Server antwortet nicht, ist "
                             "ausgeschaltet oder das Netz ist unterbrochen."));
    auto *retry = view.findChild<QPushButton *>(QStringLiteral("retry"));
    EXPECT_FALSE(retry->isHidden());
    const auto csvButton = [&view] {
        for (QPushButton *button : view.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Als &CSV speichern..."))
                return button;
        return static_cast<QPushButton *>(nullptr);
    };
    EXPECT_FALSE(csvButton()->isEnabled());
    for (QPushButton *button : view.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Drucken...") ||
            button->text() == QStringLiteral("Als PD&F speichern...")) {
            EXPECT_FALSE(button->isEnabled()) << "nothing to print before there is data";
        }
    }

    qputenv("PIMO_DATABASE", server->connectionString(QStringLiteral("meier")).toUtf8());
    QSignalSpy finished(&view, &ClassView::loadFinished);
    retry->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(retry->isHidden());
    EXPECT_TRUE(csvButton()->isEnabled());
    EXPECT_EQ(view.findChild<QTableWidget *>(QStringLiteral("children"))->rowCount(), 3);
    qunsetenv("PIMO_DATABASE");
}

// Last, as it changes the fixture: the server's totals count a re-sent row once and follow a deletion.
TEST_F(ClassReportTest, TotalsCountEachRowOnceAndFollowDeletions)
{
    const QString fixture = QString::fromUtf8(Fixture);
    const QString exercises = fixture.mid(fixture.indexOf(QLatin1String("INSERT INTO pimo.exercise")));
    QString resent = exercises.left(exercises.indexOf(QLatin1Char(';')));
    resent += QStringLiteral(" ON CONFLICT DO NOTHING");
    ASSERT_EQ(server->superuserSql(resent), QString());
    ClassReport report;
    ASSERT_TRUE(load(QStringLiteral("meier"), report).ok());
    EXPECT_EQ(report.childKinds(QStringLiteral("2a"))[1].exercises, 4);
    EXPECT_EQ(report.hardest(QStringLiteral("2a"))[0].posed, 2);

    ASSERT_EQ(server->superuserSql(QStringLiteral(
                  "DELETE FROM pimo.exercise WHERE series_id = '10000000-0000-4000-8000-000000000001'")),
              QString());
    ASSERT_TRUE(load(QStringLiteral("meier"), report).ok());
    ASSERT_EQ(report.childKinds(QStringLiteral("2a")).size(), 1) << "Anna has no exercises left";
    ASSERT_EQ(report.hardest(QStringLiteral("2a")).size(), 1);
    EXPECT_EQ(report.hardest(QStringLiteral("2a"))[0].posed, 1);
}

} // namespace
