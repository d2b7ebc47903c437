// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ClassView.h"
#include "pgserver/TableLock.h"
#include "records/Fact.h"
#include "records/school/ClassFixture.h"
#include "records/school/PlansFixture.h"
#include "records/ui/FactOverviewPage.h"
#include "support/Fakes.h"
#include "worksheets/PdfText.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Drives the teachers' class view against a real test server: what it shows, exports and prints,
// and how it behaves while the server is blocked or out of reach. Each test points PIMO_DATABASE
// at a server before the view loads and unsets it at its end, as the variable belongs to the whole
// process. Loading runs in the background and ends with LoadFinished, whose argument says whether
// it worked; tables are read only after that. Two tests hold a table lock to make the server wait
// and count timer ticks to show that the window still answers.
class ClassViewTest : public ClassFixture
{
protected:
    // Opens the view on the teachers' login and waits until it has read (or not); whether it could.
    static bool Open(ClassView &view, int seconds = 20)
    {
        QSignalSpy finished(&view, &ClassView::LoadFinished);
        view.Load();
        return finished.wait(seconds * 1000) && finished.first().first().toBool();
    }
};

TEST_F(ClassViewTest, ViewShowsOneClassOrAllInGerman)
{
    qputenv("PIMO_DATABASE", server->ConnectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    ASSERT_TRUE(Open(view));
    auto *classes = view.findChild<QComboBox *>();
    auto *children = view.findChild<QTableWidget *>(QStringLiteral("children"));
    ASSERT_TRUE(children);
    // Entry 0 stands for all classes, which is what the view opens with; the other two are single
    // classes.
    EXPECT_EQ(classes->count(), 3);
    EXPECT_EQ(children->rowCount(), 3);
    ASSERT_EQ(children->columnCount(), 4) << "class, child, and the two kinds in menu order";
    EXPECT_EQ(children->horizontalHeaderItem(2)->text(), QStringLiteral("Plus › Aufgaben < 10"));
    EXPECT_EQ(children->horizontalHeaderItem(3)->text(), QStringLiteral("Minus › Aufgaben bis 10"));
    classes->setCurrentIndex(classes->findData(QStringLiteral("2a")));
    ASSERT_EQ(children->rowCount(), 2);
    // The Minus column goes, as class 2a has no work of that kind; Plus stays at index 2.
    EXPECT_EQ(children->columnCount(), 3);
    // The order has to come from the share itself: as plain text, "▼ 0 % (1)" would sort after "75
    // % (4)".
    children->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(children->item(0, 1)->text(), QStringLiteral("(ohne Namen)")) << "the weaker share first";
    EXPECT_EQ(children->item(0, 2)->text(), QStringLiteral("▼ 0 % (1)")) << "under half is marked";
    EXPECT_EQ(children->item(1, 1)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(children->item(1, 2)->text(), QStringLiteral("75 % (4)"));
    EXPECT_NE(children->item(0, 2)->background(), children->item(1, 2)->background());
    // One exercise, two rows of a computer: singular and plural where a count stands.
    EXPECT_EQ(children->item(0, 2)->toolTip(), QStringLiteral("0 von 1 Aufgabe beim ersten Mal richtig"));
    EXPECT_EQ(children->item(1, 2)->toolTip(), QStringLiteral("3 von 4 Aufgaben beim ersten Mal richtig"));

    auto *hardest = view.findChild<QTableWidget *>(QStringLiteral("hardest"));
    EXPECT_EQ(hardest->item(0, 0)->text(), QStringLiteral("7 + 8"));
    auto *computers = view.findChild<QTableWidget *>(QStringLiteral("computers"));
    EXPECT_EQ(computers->horizontalHeaderItem(0)->text(), QStringLiteral("Computer"));
    EXPECT_EQ(computers->item(0, 3)->text(), QStringLiteral("gerade eben"));

    // The export follows the class chosen above. It starts with the UTF-8 byte order mark,
    // separates fields with semicolons and writes a decimal comma, as in 75,0.
    const QByteArray csv = view.Csv().Bytes();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFKlasse;Kind;Plus › Aufgaben < 10: beim ersten Mal richtig (%);"
                               "Plus › Aufgaben < 10: Aufgaben\r\n"))
        << csv.constData();
    EXPECT_TRUE(csv.contains("\r\n2a;Anna;75,0;4\r\n")) << csv.constData();
    EXPECT_EQ(csv.count("\r\n"), 3) << "the header and the two lines of class 2a";
    classes->setCurrentIndex(0);
    ASSERT_EQ(computers->rowCount(), 2);
    EXPECT_EQ(computers->item(1, 2)->text(), QStringLiteral("raum2")) << "each computer with its login";
    // 3 is the sum of the two parts in the tooltip: 2 rows from another login or implausible, and
    // 1 that could not be uploaded.
    EXPECT_EQ(computers->item(1, 5)->text(), QStringLiteral("3"));
    EXPECT_TRUE(computers->item(1, 5)->font().bold()) << "rows that do not count are marked";
    EXPECT_EQ(computers->item(1, 5)->toolTip(),
              QStringLiteral(
                  "2 Zeilen unter diesem Namen kamen von einer anderen Anmeldung oder waren unplausibel.\n"
                  "1 Zeile konnte der Computer nicht hochladen (zuletzt: Die Reihe hat mehr als 100 "
                  "Aufgaben.)."));
    EXPECT_FALSE(computers->item(0, 5)->font().bold());

    // On paper: the same German table, every row, in the report's layout.
    classes->setCurrentIndex(classes->findData(QStringLiteral("2a")));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("klasse.pdf"));
    ASSERT_FALSE(view.Paper().SavePdf(pdf));
    const QString text = PdfPages(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Klasse 2a"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Plus › Aufgaben < 10"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("75 % (4)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7 + 8"))) << text.toStdString();
    // PIMO_SHOT names a picture file to write. It has to contain ".png", since the names of the
    // further pictures are made by replacing that part.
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
TEST_F(ClassViewTest, WindowAnswersWhileTheServerHoldsALock)
{
    qputenv("PIMO_DATABASE", server->ConnectionString(QStringLiteral("meier")).toUtf8());
    TableLock lock(*server, QStringLiteral("child_kind_totals"), 6);
    // The lock must be granted before Load(), or the read could slip past it and the test would
    // show nothing.
    ASSERT_TRUE(lock.WaitGranted());

    ClassView view(nullptr, {});
    // The view has to be on screen here, because the search for the stop button below asks
    // isVisible().
    view.show();
    QSignalSpy finished(&view, &ClassView::LoadFinished);
    QElapsedTimer clock;
    clock.start();
    view.Load();
    EXPECT_LT(clock.elapsed(), 500) << "load() returns at once";
    // The label is found by its loading text and the pointer kept, so that the same label can be
    // checked after the stop.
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
    // 1500 ms leave room for about 15 ticks; asking for 10 allows for a slow computer.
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
    // No event loop runs between the click and this line, so LoadFinished(false) must be emitted
    // within the click itself.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(status->text(), QStringLiteral("Das Laden wurde abgebrochen."));

    // After the lock the view reads again as usual.
    EXPECT_TRUE(lock.Release());
    // A stopped load must not spoil the view: the same object loads again, this time to the end.
    EXPECT_TRUE(Open(view));
    qunsetenv("PIMO_DATABASE");
}

// A click on a fact of "Auf einen Blick" asks the server which children are not sure of it. The server
// holds a lock on the children's facts meanwhile: the window answers all the while and tells when the
// answer comes.
TEST_F(ClassViewTest, AFactAskedAboutNeverStopsTheWindow)
{
    // The answer arrives as a message box; the test reads its caption and text from Displayed.
    FakeMessageBoxes boxes;
    qputenv("PIMO_DATABASE", server->ConnectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    view.show();
    ASSERT_TRUE(Open(view));
    // Locked only after the view has loaded, so that what waits is the question about the fact and
    // not the load.
    TableLock lock(*server, QStringLiteral("child_facts"), 4);
    ASSERT_TRUE(lock.WaitGranted());

    const Fact fact{Fact::Operation::Plus, 7, 8};
    // Emitting the signal stands in for the click on a cell of the grid.
    Q_EMIT view.Facts()->FactChosen(fact);
    EXPECT_TRUE(view.AskingFact()) << "asked in a thread of its own";
    auto *status = view.findChild<QLabel *>(QStringLiteral("status"));
    EXPECT_EQ(status->text(), QStringLiteral("Wird nachgesehen: 7 + 8 ..."));
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(100);
    QTest::qWait(1500);
    EXPECT_GE(ticks, 10) << "the event loop runs while the server waits";
    EXPECT_TRUE(boxes.Displayed.empty()) << "still waiting for the lock";

    // The test does not release the lock before this wait, so the lock has to end by itself for
    // the answer to come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Displayed.empty(); }, 20000));
    EXPECT_TRUE(lock.Release());
    EXPECT_EQ(boxes.Displayed[0].Caption, QStringLiteral("Klasse: 7 + 8"));
    EXPECT_EQ(boxes.Displayed[0].Text.toStdString(),
              "7 + 8 ist noch nicht sicher für 2 Kinder:\n\nAnna: übt noch\nBen: neu");
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Stand: "))) << "the status line as before";
    qunsetenv("PIMO_DATABASE");
}

// A stopped server: one sentence, a way to try again, and nothing to export until there is data.
TEST_F(ClassViewTest, UnreachableServerOffersARetry)
{
    QTemporaryDir nowhere;
    // A host that is a path means a directory with a Unix socket. This one is empty, so the
    // connection fails without any network.
    qputenv("PIMO_DATABASE", QStringLiteral("host=%1 dbname=pimo user=meier").arg(nowhere.path()).toUtf8());
    ClassView view(nullptr, {});
    EXPECT_FALSE(Open(view));
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("status"))->text(),
              QStringLiteral("Die Schul-Datenbank ist nicht erreichbar: Der Server antwortet nicht, ist "
                             "ausgeschaltet oder das Netz ist unterbrochen."));
    auto *retry = view.findChild<QPushButton *>(QStringLiteral("retry"));
    // isHidden() is asked because the view is never shown here: isVisible() would be false for the
    // button in either case.
    EXPECT_FALSE(retry->isHidden());
    // Looks the button up by its text, with the & that marks its shortcut key, and gives null if
    // there is none.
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

    // The same view now gets a working server: the retry has to read the variable afresh, not
    // reuse the failed connection.
    qputenv("PIMO_DATABASE", server->ConnectionString(QStringLiteral("meier")).toUtf8());
    QSignalSpy finished(&view, &ClassView::LoadFinished);
    retry->click();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(retry->isHidden());
    EXPECT_TRUE(csvButton()->isEnabled());
    EXPECT_EQ(view.findChild<QTableWidget *>(QStringLiteral("children"))->rowCount(), 3);
    qunsetenv("PIMO_DATABASE");
}

// A plan Anna has begun: the plans' tab and the export say so.
class ClassViewPlansTest : public PlansFixture
{
};

TEST_F(ClassViewPlansTest, ShowsAndExportsAPlansProgress)
{
    Add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    // An empty string means the pass went without an error. This one runs after the plan was added
    // and before anything is played.
    ASSERT_EQ(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());
    {
        // The block closes the local store before the next pass, which has the played exercises to
        // bring to the server.
        RecordStore store(Dirs.DataFile(QStringLiteral("pimo.sqlite")));
        ASSERT_TRUE(PlaySevenAndSix(store));
    }
    ASSERT_EQ(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());

    qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    // PlansFixture has no Open() helper, so the wait is written out here, with the spy again set
    // up before Load().
    QSignalSpy finished(&view, &ClassView::LoadFinished);
    view.Load();
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(finished.first().first().toBool());
    auto *plans = view.findChild<QTableWidget *>(QStringLiteral("plans"));
    ASSERT_EQ(plans->rowCount(), 1);
    EXPECT_EQ(plans->item(0, 0)->text(), QStringLiteral("Woche 3"));
    EXPECT_EQ(plans->item(0, 3)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(plans->item(0, 4)->text(), QStringLiteral("begonnen"));
    // One of two exercises of the first kind and none of the second are done, 1 of 3 in all, hence
    // "begonnen".
    EXPECT_EQ(plans->item(0, 5)->text(), QStringLiteral("Mal › Einmaleins mit ?... (7): 1 von 2; "
                                                        "Plus › Lange Aufgaben < 20: 0 von 1"));
    const QString csv = QString::fromUtf8(view.Csv().Bytes());
    // The line break in the search text pins the plan to the last column, in the header as in
    // Anna's "begonnen" below.
    EXPECT_TRUE(csv.contains(QStringLiteral(";Plan „Woche 3“ (2a)\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("2a;Anna;"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral(";begonnen\r\n"))) << csv.toStdString();
    qunsetenv("PIMO_DATABASE");
}

} // namespace
