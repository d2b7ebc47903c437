// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ProgressView.h"
#include "records/ChildProfiles.h"
#include "records/GermanText.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/ui/FactCellStyle.h"
#include "records/ui/FactGridView.h"
#include "records/ui/FactOverviewPage.h"
#include "records/ui/SeriesDetailsDialog.h"
#include "records/ui/SeriesHistoryModel.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"
#include "worksheets/PdfText.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace recordfixture;
using O = ExerciseOutcome;

namespace {

// Checks a dialog of learning statistics against a small, known set of stored exercises. SetUp
// fills the store with three series: two of Anna's, from different days, and one practised without
// a name. The tests build a ProgressView over that store, then read its tables, charts and labels,
// or have it write a PDF or CSV and read that back. Expected figures are counted from these rows,
// three exercises for Anna and four in all, so a changed row in SetUp changes expectations in many
// tests.
class ProgressViewTest : public ::testing::Test
{
protected:
    // Anna answers 7 + 8 with 14 and then 15, and 2 + 2 at once, so her first day is 50 % right at
    // the first try; 9 - 3 makes her later day 100 %. The nameless 1 + 1 must count only when
    // everybody or the nameless child is chosen. A failed assertion here is fatal, so gtest does
    // not run the test body on a half-filled store.
    void SetUp() override
    {
        const std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
        ASSERT_TRUE(anna);
        Anna = anna->Id;
        ASSERT_TRUE(Store.Save(
            series(Anna, QStringLiteral("Anna"), QStringLiteral("plus-10"), at(38),
                   {{"7 + 8 = ", 15, O::AfterRetry, {"14", "15"}}, {"2 + 2 = ", 4, O::FirstTry, {"4"}}})));
        ASSERT_TRUE(Store.Save(series(Anna, QStringLiteral("Anna"), QStringLiteral("minus-10"), at(40),
                                      {{"9 - 3 = ", 6, O::FirstTry, {"6"}}}, 5019)));
        ASSERT_TRUE(Store.Save(
            series({}, {}, QStringLiteral("plus-10"), at(40), {{"1 + 1 = ", 2, O::FirstTry, {"2"}}})));
    }
    // Members are built in the order they are declared and destroyed in reverse, so the
    // directories stand before the store is constructed and outlive it.
    TestDirectories Dirs;
    RecordStore Store;
    QString Anna;
    // The views get this day as their date, that of the last series saved in SetUp, so the results
    // do not depend on the clock.
    const QDate Today = at(40).date();
};

TEST_F(ProgressViewTest, ShowsTheChosenChildsFiguresAndCharts)
{
    ProgressView view(Store, Anna, nullptr, Today);
    EXPECT_EQ(view.ChildBox()->currentText(), QStringLiteral("Anna"));
    ASSERT_EQ(view.KindTable()->rowCount(), 2);
    // The first row is the plus series: two exercises, one of them right at the first try, hence
    // 50 %. The minus series fills the second row.
    EXPECT_EQ(view.KindTable()->item(0, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(view.KindTable()->item(0, 2)->text(), QStringLiteral("50 %"));
    EXPECT_EQ(view.WrongTable()->rowCount(), 1);
    // Only the wrong answer is listed. The 15 that followed was right, and the other two exercises
    // had no wrong answer, so one row is left.
    EXPECT_EQ(view.WrongTable()->item(0, 0)->text(), QStringLiteral("7 + 8: 14"));

    // value(0) gives null for an empty list and qobject_cast passes null on, so a chart without
    // series ends in the assertion below instead of a crash.
    const auto *line = qobject_cast<QLineSeries *>(view.DayChart()->chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 2) << "two days practised";
    EXPECT_DOUBLE_EQ(line->at(0).y(), 50);
    EXPECT_DOUBLE_EQ(line->at(1).y(), 100);
    const auto *bars = qobject_cast<QHorizontalBarSeries *>(view.KindChart()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    // One value for each of Anna's two kinds, matching the two rows of the table.
    ASSERT_EQ(bars->barSets().value(0)->count(), 2);

    // The box lists the two general entries first. Switching must recount the open view: 3 + 1
    // exercises for everybody, then the single nameless one.
    view.ChildBox()->setCurrentIndex(0); // everybody
    EXPECT_EQ(view.Statistics().Total, 4);
    view.ChildBox()->setCurrentIndex(1); // without a name
    EXPECT_EQ(view.Statistics().Total, 1);
}

// Rows the school's server cannot take are told to the parents here, with the last reason.
TEST_F(ProgressViewTest, TellsOfRowsSetAsideForTheSchool)
{
    {
        // With nothing set aside the label must not exist at all, not merely be empty. The inner
        // scope ends this view before the rows are changed.
        ProgressView view(Store, Anna, nullptr, Today);
        EXPECT_FALSE(view.findChild<QLabel *>(QStringLiteral("setAside")));
    }
    {
        // The connection has its own name so that it does not replace the default one. The scope
        // matters too: Qt wants the database and query objects gone before removeDatabase is
        // called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("aside"));
        db.setDatabaseName(RecordStore::DefaultPath());
        ASSERT_TRUE(db.open());
        QSqlQuery aside(db);
        ASSERT_TRUE(aside.exec(QStringLiteral(
            "UPDATE series SET not_uploadable = 'Die Reihe hat mehr als 100 Aufgaben.' WHERE ordinal = 2")));
        ASSERT_TRUE(
            aside.exec(QStringLiteral("UPDATE exercise SET not_uploadable = 'Die Reihe dieser Aufgabe ist "
                                      "nicht hochladbar.' WHERE ordinal = 3")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("aside"));
    ProgressView view(Store, Anna, nullptr, Today);
    const auto *line = view.findChild<QLabel *>(QStringLiteral("setAside"));
    ASSERT_TRUE(line);
    // The count adds both tables, one series row and one exercise row. The reason shown is the
    // series row's, although the exercise row was marked after it.
    EXPECT_EQ(line->text(),
              QStringLiteral("2 Zeilen des Lernstands sind nicht hochladbar und bleiben auf diesem "
                             "Rechner. Zuletzt: Die Reihe hat mehr als 100 Aufgaben."));
}

TEST_F(ProgressViewTest, SavesPdfAndCsv)
{
    ProgressView view(Store, Anna, nullptr, Today);
    view.resize(1000, 700);
    const QString pdf = Dirs.DataFile(QStringLiteral("lernstand.pdf"));
    // An empty optional means success; a value means the file could not be written, as with the
    // missing directory further down.
    EXPECT_EQ(view.SavePdf(pdf), std::nullopt);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 2000);
    EXPECT_NE(view.SavePdf(Dirs.DataFile(QStringLiteral("no/such/dir.pdf"))), std::nullopt);

    const QString csv = Dirs.DataFile(QStringLiteral("lernstand.csv"));
    EXPECT_EQ(view.SaveCsv(csv), std::nullopt);
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // Lines end in CR LF, the last one included, so counting the pairs counts the lines: 1 + 3 =
    // 4. The nameless exercise must not be among them.
    EXPECT_EQ(table.readAll().count("\r\n"), 4) << "header and Anna's three exercises";
}

// "Verlauf": every series, newest first, a cancelled one marked; its exercises show what was typed each
// time and the solution, a comparison with its sign.
TEST_F(ProgressViewTest, HistoryListsEverySeriesWithWhatWasTyped)
{
    SeriesRecord compared =
        series(Anna, QStringLiteral("Anna"), QStringLiteral("compare-10"), at(41),
               {{"12 ? 9", 1, O::AfterRetry, {"<", ">"}}, {"3 ? 5", 0, O::Cancelled, {}}}, 5006);
    // The fixture takes numbers as solutions, so the signs are put in afterwards. They must be set
    // before Save for the history to read them back.
    compared.Exercises[0].Solution = QStringLiteral(">");
    compared.Exercises[1].Solution = QStringLiteral("<");
    compared.Title = QStringLiteral("Zwei Zahlen kleiner 10");
    ASSERT_TRUE(Store.Save(compared));

    ProgressView view(Store, Anna, nullptr, Today);
    EXPECT_EQ(view.Tabs()->tabText(3), QStringLiteral("&Verlauf"));
    // The new series joins the two from SetUp. Being the latest it comes first, and the plus
    // series, the oldest, ends up at index 2.
    ASSERT_EQ(view.History()->rowCount(), 3) << "Anna's three series";
    const QStringList newest = SeriesHistoryModel::Cells(view.History()->SeriesAt(0));
    EXPECT_EQ(newest[SeriesHistoryModel::Kind], QStringLiteral("Vergleiche › Zwei Zahlen kleiner 10"));
    // One of the two exercises was cancelled before an answer was typed, so one counts as done and
    // the whole series as cancelled.
    EXPECT_EQ(newest[SeriesHistoryModel::Count], QStringLiteral("1 von 2"));
    EXPECT_EQ(newest[SeriesHistoryModel::State], QStringLiteral("abgebrochen"));
    EXPECT_EQ(newest[SeriesHistoryModel::Retries], QStringLiteral("1"));
    EXPECT_EQ(SeriesHistoryModel::Cells(view.History()->SeriesAt(2))[SeriesHistoryModel::State],
              QStringLiteral("fertig"));

    QStringList shown;
    // The details dialog is modal and holds up the key click until it closes. The reader is
    // therefore queued beforehand and runs inside the dialog's own event loop. Its assertion
    // leaves only the lambda; "shown" then stays empty and the comparison at the end fails as
    // well.
    QTimer::singleShot(0, qApp, [&shown] {
        auto *details = qobject_cast<SeriesDetailsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(details, nullptr);
        for (int row = 0; row < details->Table()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < details->Table()->columnCount(); ++column)
                cells << details->Table()->item(row, column)->text();
            shown << cells.join(QLatin1Char('|'));
        }
        details->accept();
    });
    // Enter on the list's first line, as the keyboard does it; the view itself stays open.
    view.show();
    view.Tabs()->setCurrentIndex(3);
    view.HistoryView()->setCurrentIndex(view.History()->index(0, 0));
    // A QDialog normally answers Enter by pressing its default button. Here the list must take the
    // key, or the view would close instead of opening the details.
    QTest::keyClick(view.HistoryView(), Qt::Key_Return);
    EXPECT_TRUE(view.isVisible());
    // The question mark of the task is replaced by the solution's sign, so "12 ? 9" becomes "12 >
    // 9". An exercise without an answer shows a dash for what was typed and for its time.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1|12 ? 9|<, >|12 > 9|richtig nach Nochmal|3,0"),
                                  QStringLiteral("2|3 ? 5|–|3 < 5|abgebrochen|–")}));
}

// "Drucken..." lays the same report out on the printer's own paper (here Letter), inside the margins.
TEST_F(ProgressViewTest, PrintsTheReportOnThePrintersPaper)
{
    ProgressView view(Store, Anna, nullptr, Today);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = Dirs.DataFile(QStringLiteral("druck.pdf"));
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(view.Print(printer));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // This is false also when the program cannot be started, so the test needs the pdfinfo tool on
    // the machine.
    ASSERT_TRUE(info.waitForFinished(30000));
    // Letter is 8.5 x 11 inches; at 72 points to the inch that makes 612 x 792.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("612 x 792")));
    const QString read = PdfPages(pdf).join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(read.contains(QStringLiteral("Lernstand: Anna"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("Je Übung")));
}

// "Alle Kinder": one line per child above the sums, and the history names the child of each series.
TEST_F(ProgressViewTest, EverybodyShowsOneLinePerChild)
{
    // An empty child id opens the view on everybody.
    ProgressView view(Store, QString(), nullptr, Today);
    ASSERT_EQ(view.ChildBox()->currentIndex(), 0);
    ASSERT_EQ(view.ChildTable()->rowCount(), 3);
    EXPECT_EQ(view.ChildTable()->item(0, 0)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(view.ChildTable()->item(0, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(view.ChildTable()->item(1, 0)->text(), QStringLiteral("Ohne Namen geübt"));
    EXPECT_EQ(view.ChildTable()->item(2, 0)->text(), QStringLiteral("Zusammen"));
    // The last row sums the ones above it: Anna's 3 and the nameless 1.
    EXPECT_EQ(view.ChildTable()->item(2, 1)->text(), QStringLiteral("4"));
    EXPECT_FALSE(view.HistoryView()->isColumnHidden(SeriesHistoryModel::Child));
    view.ChildBox()->setCurrentIndex(1);
    // The view is never shown, so isVisible would be false in either case. isHidden is true only
    // for a widget that was hidden itself.
    EXPECT_TRUE(view.ChildTable()->isHidden());
    EXPECT_EQ(view.SummaryLabel()->text(), QStringLiteral("1 Aufgabe geübt, 100 % beim ersten Mal richtig."));
}

// The PDF is a report for paper: read back, its heading stands whole, every bar has its label, and it
// holds no picture of the window.
TEST_F(ProgressViewTest, PdfIsAReportForPaper)
{
    ProgressView view(Store, Anna, nullptr, Today);
    EXPECT_TRUE(view.DefaultPdfPath().endsWith(
        QStringLiteral("/lernstand-Anna-%1.pdf").arg(Today.toString(Qt::ISODate))))
        << view.DefaultPdfPath().toStdString();
    const QString pdf = Dirs.DataFile(QStringLiteral("lernstand.pdf"));
    ASSERT_EQ(view.SavePdf(pdf), std::nullopt);
    // Joining the pages and collapsing white space lets a phrase be found even where the layout
    // breaks its line.
    const QString read = PdfPages(pdf).join(QLatin1Char(' ')).simplified();
    EXPECT_TRUE(read.contains(QStringLiteral("Lernstand: Anna"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("3 Aufgaben geübt")));
    EXPECT_TRUE(read.contains(QStringLiteral("7 + 8: 14")));
    for (const ProgressStatistics::Kind &kind : view.Statistics().Kinds)
        EXPECT_GE(read.count(kind.Title), 2)
            << "in the table and as the bar's label: " << kind.Title.toStdString();
    for (const ProgressStatistics::Day &day : view.Statistics().Days)
        EXPECT_TRUE(read.contains(german::ShortDate(day.Date)))
            << day.Date.toString(Qt::ISODate).toStdString();
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images.waitForFinished(30000));
    // The tool prints two heading lines before its list, so more than two lines would mean an
    // embedded image.
    EXPECT_LE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 2)
        << "no raster image";
}

} // namespace

namespace {

// Finds a cell by the grid's place among the page's children and by its two operands: grid 0, row
// 7, column 8 is 7 + 8. Gives null for a grid past the end, and item does so for an empty cell, so
// callers assert before use where a null is likely.
QTableWidgetItem *cellOf(const ProgressView &view, int grid, int row, int column)
{
    const QList<FactGridView *> grids = view.Facts()->findChildren<FactGridView *>();
    return grid < grids.size() ? grids[grid]->item(row, column) : nullptr;
}

TEST_F(ProgressViewTest, AtAGlanceShowsEachFactOfTheChildAndPractisesWhatIsNotSure)
{
    ProgressView view(Store, Anna, nullptr, Today);
    ASSERT_EQ(view.Tabs()->count(), 4);
    EXPECT_EQ(view.Tabs()->tabText(1), QStringLiteral("Auf einen &Blick"));
    // Plus, minus, times and division; no sum above ten yet.
    ASSERT_EQ(view.Facts()->findChildren<FactGridView *>().size(), 4);
    QTableWidgetItem *missed = cellOf(view, 0, 7, 8);
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->text(), QStringLiteral("7 + 8\n\u25B2"));
    EXPECT_EQ(missed->toolTip(), QStringLiteral("7 + 8: übt noch, 1-mal geübt, zuletzt 3,0 Sekunden"));
    EXPECT_EQ(missed->data(Qt::AccessibleTextRole).toString(), missed->toolTip());
    EXPECT_EQ(missed->background().color(), FactCellStyle::Colour(FactFluency::State::Practising));
    // The mark tells the states apart without relying on colour: a triangle while still
    // practising, a circle after one right answer.
    EXPECT_EQ(cellOf(view, 0, 2, 2)->text(), QStringLiteral("2 + 2\n\u25CB")) << "right once";
    EXPECT_EQ(cellOf(view, 1, 9, 3)->toolTip(),
              QStringLiteral("9 - 3: richtig, 1-mal geübt, zuletzt 3,0 Sekunden"));
    EXPECT_TRUE(view.Facts()->findChild<QLabel *>()) << "a legend";

    // Everybody: the share of the children sure, and no "Üben".
    view.ChildBox()->setCurrentIndex(0);
    // One right answer does not yet make a child sure of a sum, so the share is 0 % although Anna
    // solved it.
    EXPECT_EQ(cellOf(view, 0, 2, 2)->text(), QStringLiteral("2 + 2\n0 %"));
    EXPECT_TRUE(view.Facts()->findChildren<QPushButton *>().isEmpty());

    view.ChildBox()->setCurrentIndex(view.ChildBox()->findText(QStringLiteral("Anna")));
    QPushButton *minus = nullptr;
    // The buttons are searched for only now because there were none while everybody was chosen.
    // They are told apart by their accessible names.
    for (QPushButton *button : view.Facts()->findChildren<QPushButton *>()) {
        if (button->accessibleName() == QStringLiteral("Minus bis 20 üben"))
            minus = button;
    }
    ASSERT_TRUE(minus);
    EXPECT_GE(minus->minimumHeight(), 36);
    minus->click();
    // The click closes the view as accepted and leaves the request in Practise, where the caller
    // picks up which facts to practise and for whom.
    EXPECT_EQ(view.result(), QDialog::Accepted);
    ASSERT_TRUE(view.Practise());
    EXPECT_EQ(view.Practise()->Menu, FactPractice::Menu::Minus);
    EXPECT_EQ(view.Practise()->ChildId, Anna);
}

TEST_F(ProgressViewTest, ThePdfHasEachGridOnAPageOfItsOwn)
{
    ProgressView view(Store, Anna, nullptr, Today);
    view.resize(1000, 700);
    const QString pdf = Dirs.DataFile(QStringLiteral("lernstand.pdf"));
    ASSERT_EQ(view.SavePdf(pdf), std::nullopt);
    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 5) << "the overview, then four grids";
    // Counted from the end, because the overview may run over more than one page. With six pages
    // the grids would begin at index 2.
    const qsizetype first = pages.size() - 4;
    EXPECT_TRUE(pages[first].contains(QStringLiteral("Plus bis 20: 0 von 121 sicher")));
    EXPECT_TRUE(pages[first].contains(QStringLiteral("7 + 8")));
    EXPECT_TRUE(pages[first + 1].contains(QStringLiteral("Minus bis 20")));
    EXPECT_TRUE(pages[first + 3].contains(QStringLiteral("Geteilt")));
}

} // namespace
