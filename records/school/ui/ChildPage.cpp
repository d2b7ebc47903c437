// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ChildPage.h"

#include "dialogs/ButtonFlow.h"
#include "dialogs/DialogHelp.h"
#include "records/FactFluency.h"
#include "records/FactOverview.h"
#include "records/GermanText.h"
#include "records/school/ClassFacts.h"
#include "records/school/ClassReport.h"
#include "records/school/ExerciseStatement.h"
#include "records/school/SchoolConnection.h"
#include "records/school/ui/ClassPaper.h"
#include "records/school/ui/ClassView.h"
#include "records/school/ui/ReportTable.h"
#include "records/ui/FactOverviewPage.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// Builds a table without a parent. The splitter or tab it is put into takes it over, so a table
// made here must be added to one of them. The stretched last section fills whatever width the
// other columns leave.
ReportTable *table(const QString &name, const QStringList &headers)
{
    auto *widget = new ReportTable(name, headers);
    widget->horizontalHeader()->setStretchLastSection(true);
    return widget;
}

} // namespace

// Builds the whole page but reads nothing; Load does that. Facts has the page as its parent from
// the start, so it is owned even when it gets no tab, but then it must be hidden, or it would be
// drawn over the layout.
ChildPage::ChildPage(QWidget *parent, QString schoolClass, QString childId, const QString &name,
                     KindTexts kindTexts, std::function<void(bool)> helpUsed)
    : QDialog(parent), Class(std::move(schoolClass)), ChildId(std::move(childId)),
      MenuTexts(std::move(kindTexts)), Status(new QLabel),
      Series(table(QStringLiteral("series"),
                   {QStringLiteral("Datum"), QStringLiteral("Art"), QStringLiteral("Ergebnis")})),
      Exercises(table(QStringLiteral("exercises"),
                      {QStringLiteral("Nr."), QStringLiteral("Aufgabe"), QStringLiteral("Eingegeben"),
                       QStringLiteral("Lösung"), QStringLiteral("Wie")})),
      Missed(table(QStringLiteral("missed"), {QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                                              QStringLiteral("Nicht beim ersten Mal richtig")})),
      Facts(new FactOverviewPage(this))
{
    // Uses the members, since schoolClass and childId have been moved from by now. With name "Mia"
    // and Class "2a" the title is "Mia (Klasse 2a)"; Paper takes this title for the printed page
    // too.
    setWindowTitle(Class.isEmpty() ? name : QStringLiteral("%1 (Klasse %2)").arg(name, Class));
    // boundedTo takes the smaller value for width and height separately: on a free area of 800 x
    // 480 the page becomes 780 x 440.
    resize(QSize(820, 560).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
    auto *layout = new QVBoxLayout(this);
    Status->setWordWrap(true);
    Status->setObjectName(QStringLiteral("status"));
    layout->addWidget(Status);

    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(Series);
    split->addWidget(Exercises);
    // The signal also carries the column and the cell left; the lambda takes the new row alone,
    // which is -1 when no cell is current.
    connect(Series, &QTableWidget::currentCellChanged, this, [this](int row) { ShowSeries(row); });
    auto *tabs = new QTabWidget;
    tabs->addTab(split, QStringLiteral("Reihen"));
    tabs->addTab(Missed, QStringLiteral("Am häufigsten falsch"));
    // Practice without a name has no facts of a child.
    if (!ChildId.isEmpty())
        tabs->addTab(Facts, QStringLiteral("Auf einen &Blick"));
    else
        Facts->hide();
    layout->addWidget(tabs, 1);

    // Goes on in a second row on a narrow screen rather than cutting "Hilfe".
    Print = new QPushButton(QStringLiteral("&Drucken..."));
    Pdf = new QPushButton(QStringLiteral("Als PD&F speichern..."));
    auto *buttons = new ButtonFlow;
    // An auto-default button in a dialog is pressed by the Enter key, so that is turned off here.
    // Both stay disabled until ShowRead has a report, because before that Paper would give an
    // empty one.
    for (QPushButton *button : {Print, Pdf}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(CloseAndHelpButtons(this, HelpContext, std::move(helpUsed)));
    // Paper() runs at the click, not when connecting, so it takes the report loaded by then.
    connect(Print, &QPushButton::clicked, this, [this] { ClassPaper::AskPrint(this, Paper()); });
    connect(Pdf, &QPushButton::clicked, this,
            [this] { ClassPaper::AskPdf(this, Paper(), QDate::currentDate()); });
    layout->addLayout(buttons);
}

// The result comes back in two steps: the function given to Task fills a shared Read through the
// database, then Done leads to ShowRead, which copies it into the page and emits Loaded.
void ChildPage::Load()
{
    struct Read
    {
        ChildReport Report;
        FactTable::Facts Facts;
    };
    // The thread writes only into what it shares with this; the page may be closed before it ends.
    const auto read = std::make_shared<Read>();
    Status->setText(QStringLiteral("Wird geladen..."));
    // Each Load adds a connection of its own. Without removing the earlier one, a second Load
    // would call ShowRead twice, once with the Read of the first.
    disconnect(&Task, &SchoolTask::Done, this, nullptr);
    // This lambda and the one given to Start each hold the shared pointer, so Read lives as long
    // as either needs it.
    connect(&Task, &SchoolTask::Done, this,
            [this, read](const SchoolResult &result) { ShowRead(result, read->Report, read->Facts); });
    // Class and ChildId are copied into the function, so that it touches no member of the page
    // from the other thread.
    Task.Start(SchoolConnection::ConfiguredForTeachers(), ClassView::StatementSeconds,
               [read, schoolClass = Class, childId = ChildId](QSqlDatabase &db) {
                   SchoolResult result = read->Report.Load(db, schoolClass, childId);
                   // The facts are asked for only after the report was read well, and their result
                   // then replaces the first one, so a failure of either step reaches ShowRead.
                   // For an empty childId the facts stay as constructed.
                   if (result.Ok() && !childId.isEmpty())
                       result = ClassFacts::OfChild(db, childId, read->Facts);
                   return result;
               });
}

// Takes over what was read and fills the tables. Report has to be set before any row is made
// current, because ShowSeries looks the exercises up in it.
void ChildPage::ShowRead(const SchoolResult &result, const ChildReport &report, const FactTable::Facts &facts)
{
    // A failure leaves Report, the tables and the buttons as they were; the status line alone says
    // why.
    if (!result.Ok()) {
        Status->setText(result.Message());
        Q_EMIT Loaded(false);
        return;
    }
    Report = report;
    // Paper later takes the grids from this widget by Facts->Overview(), so they must be set
    // before printing is allowed.
    Facts->Show(FactOverview::OfChild(facts, FactFluency::SureSeconds()), false);
    Print->setEnabled(true);
    Pdf->setEnabled(true);
    const QList<SeriesRecord> &series = Report.Series();
    Status->setText(german::Count(series.size(), QStringLiteral("Reihe"), QStringLiteral("Reihen")));
    Series->setRowCount(int(series.size()));
    // Row n of the table is entry n of Report.Series(). ShowSeries relies on that, so the rows
    // must not be reordered without another way to find the series.
    for (int row = 0; row < series.size(); ++row) {
        Series->Put(row, 0, ClassReport::Date(series[row].StartedAt));
        Series->Put(row, 1, MenuTexts.Text(series[row].Kind));
        Series->Put(row, 2, ChildReport::Result(series[row]));
    }
    // Rows keep the order in which the report lists them; the page does no ranking of its own.
    const QList<ChildReport::Missed> &missed = Report.MostMissedList();
    Missed->setRowCount(int(missed.size()));
    for (int row = 0; row < missed.size(); ++row) {
        Missed->Put(row, 0, ExerciseStatement::Of(missed[row].Text));
        Missed->Put(row, 1, QString::number(missed[row].Posed));
        Missed->Put(row, 2, QString::number(missed[row].Misses));
    }
    if (!series.isEmpty())
        Series->setCurrentCell(0, 0);
    Q_EMIT Loaded(true);
}

PaperReport ChildPage::Paper() const
{
    // Practice without a name has no grids of a child, as on the screen.
    return ClassPaper::Child(Report, ChildId.isEmpty() ? FactOverview() : Facts->Overview(), windowTitle(),
                             MenuTexts, QDate::currentDate());
}

// Follows the current cell of Series and refills the lower table from Report, without asking the
// server again.
void ChildPage::ShowSeries(int row)
{
    // Emptied before the row is checked, so that with no valid row the exercises of the series
    // before do not stay on the page.
    Exercises->setRowCount(0);
    if (row < 0 || row >= Report.Series().size())
        return;
    const QList<ExerciseRecord> &exercises = Report.Series()[row].Exercises;
    Exercises->setRowCount(int(exercises.size()));
    for (int line = 0; line < exercises.size(); ++line) {
        const ExerciseRecord &exercise = exercises[line];
        // The number is the one stored with the exercise, not the line counted here, so a gap in
        // the record stays visible.
        Exercises->Put(line, 0, QString::number(exercise.Seq));
        Exercises->Put(line, 1, ExerciseStatement::Posed(exercise.Text));
        Exercises->Put(line, 2, ChildReport::Typed(exercise));
        Exercises->Put(line, 3, exercise.Solution);
        Exercises->Put(line, 4, outcome::germanName(exercise.Outcome));
    }
}
