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

ReportTable *table(const QString &name, const QStringList &headers)
{
    auto *widget = new ReportTable(name, headers);
    widget->horizontalHeader()->setStretchLastSection(true);
    return widget;
}

} // namespace

ChildPage::ChildPage(QWidget *parent, QString schoolClass, QString childId, const QString &name,
                     KindTexts kindTexts, std::function<void(bool)> helpUsed)
    : QDialog(parent), class_(std::move(schoolClass)), childId_(std::move(childId)),
      kindTexts_(std::move(kindTexts)), status_(new QLabel),
      series_(table(QStringLiteral("series"),
                    {QStringLiteral("Datum"), QStringLiteral("Art"), QStringLiteral("Ergebnis")})),
      exercises_(table(QStringLiteral("exercises"),
                       {QStringLiteral("Nr."), QStringLiteral("Aufgabe"), QStringLiteral("Eingegeben"),
                        QStringLiteral("Lösung"), QStringLiteral("Wie")})),
      missed_(table(QStringLiteral("missed"), {QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                                               QStringLiteral("Nicht beim ersten Mal richtig")})),
      facts_(new FactOverviewPage(this))
{
    setWindowTitle(class_.isEmpty() ? name : QStringLiteral("%1 (Klasse %2)").arg(name, class_));
    resize(QSize(820, 560).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
    auto *layout = new QVBoxLayout(this);
    status_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);

    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(series_);
    split->addWidget(exercises_);
    connect(series_, &QTableWidget::currentCellChanged, this, [this](int row) { showSeries(row); });
    auto *tabs = new QTabWidget;
    tabs->addTab(split, QStringLiteral("Reihen"));
    tabs->addTab(missed_, QStringLiteral("Am häufigsten falsch"));
    // Practice without a name has no facts of a child.
    if (!childId_.isEmpty())
        tabs->addTab(facts_, QStringLiteral("Auf einen &Blick"));
    else
        facts_->hide();
    layout->addWidget(tabs, 1);

    // Goes on in a second row on a narrow screen rather than cutting "Hilfe".
    print_ = new QPushButton(QStringLiteral("&Drucken..."));
    pdf_ = new QPushButton(QStringLiteral("Als PD&F speichern..."));
    auto *buttons = new ButtonFlow;
    for (QPushButton *button : {print_, pdf_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(CloseAndHelpButtons(this, HelpContext, std::move(helpUsed)));
    connect(print_, &QPushButton::clicked, this, [this] { ClassPaper::AskPrint(this, paper()); });
    connect(pdf_, &QPushButton::clicked, this,
            [this] { ClassPaper::AskPdf(this, paper(), QDate::currentDate()); });
    layout->addLayout(buttons);
}

void ChildPage::load()
{
    struct Read
    {
        ChildReport report;
        FactTable::Facts facts;
    };
    // The thread writes only into what it shares with this; the page may be closed before it ends.
    const auto read = std::make_shared<Read>();
    status_->setText(QStringLiteral("Wird geladen..."));
    disconnect(&task_, &SchoolTask::done, this, nullptr);
    connect(&task_, &SchoolTask::done, this,
            [this, read](const SchoolResult &result) { showRead(result, read->report, read->facts); });
    task_.start(SchoolConnection::ConfiguredForTeachers(), ClassView::StatementSeconds,
                [read, schoolClass = class_, childId = childId_](QSqlDatabase &db) {
                    SchoolResult result = read->report.load(db, schoolClass, childId);
                    if (result.ok() && !childId.isEmpty())
                        result = ClassFacts::ofChild(db, childId, read->facts);
                    return result;
                });
}

void ChildPage::showRead(const SchoolResult &result, const ChildReport &report, const FactTable::Facts &facts)
{
    if (!result.ok()) {
        status_->setText(result.message());
        Q_EMIT loaded(false);
        return;
    }
    report_ = report;
    facts_->Show(FactOverview::OfChild(facts, FactFluency::SureSeconds()), false);
    print_->setEnabled(true);
    pdf_->setEnabled(true);
    const QList<SeriesRecord> &series = report_.series();
    status_->setText(german::Count(series.size(), QStringLiteral("Reihe"), QStringLiteral("Reihen")));
    series_->setRowCount(int(series.size()));
    for (int row = 0; row < series.size(); ++row) {
        series_->put(row, 0, ClassReport::Date(series[row].startedAt));
        series_->put(row, 1, kindTexts_.text(series[row].kind));
        series_->put(row, 2, ChildReport::Result(series[row]));
    }
    const QList<ChildReport::Missed> &missed = report_.mostMissed();
    missed_->setRowCount(int(missed.size()));
    for (int row = 0; row < missed.size(); ++row) {
        missed_->put(row, 0, ExerciseStatement::Of(missed[row].text));
        missed_->put(row, 1, QString::number(missed[row].posed));
        missed_->put(row, 2, QString::number(missed[row].missed));
    }
    if (!series.isEmpty())
        series_->setCurrentCell(0, 0);
    Q_EMIT loaded(true);
}

PaperReport ChildPage::paper() const
{
    // Practice without a name has no grids of a child, as on the screen.
    return ClassPaper::Child(report_, childId_.isEmpty() ? FactOverview() : facts_->Overview(), windowTitle(),
                             kindTexts_, QDate::currentDate());
}

void ChildPage::showSeries(int row)
{
    exercises_->setRowCount(0);
    if (row < 0 || row >= report_.series().size())
        return;
    const QList<ExerciseRecord> &exercises = report_.series()[row].exercises;
    exercises_->setRowCount(int(exercises.size()));
    for (int line = 0; line < exercises.size(); ++line) {
        const ExerciseRecord &exercise = exercises[line];
        exercises_->put(line, 0, QString::number(exercise.seq));
        exercises_->put(line, 1, ExerciseStatement::Posed(exercise.text));
        exercises_->put(line, 2, ChildReport::Typed(exercise));
        exercises_->put(line, 3, exercise.solution);
        exercises_->put(line, 4, outcome::germanName(exercise.outcome));
    }
}
