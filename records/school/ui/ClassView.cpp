// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ClassView.h"

#include "dialogs/ButtonFlow.h"
#include "dialogs/DialogHelp.h"
#include "platform/ButtonTexts.h"
#include "platform/MessageBoxes.h"
#include "records/GermanText.h"
#include "records/school/ExerciseStatement.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolPlans.h"
#include "records/school/UploadAge.h"
#include "records/school/ui/ChildPage.h"
#include "records/school/ui/ClassPaper.h"
#include "records/school/ui/PlanEditor.h"
#include "records/school/ui/ReportTable.h"
#include "records/ui/FactOverviewPage.h"
#include "worksheets/WorksheetKinds.h"

#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// A weak share and a silent computer stand out by a sign as well, for a print in black and white and for
// eyes that do not tell the colours apart.
const QString kWeakSign = QStringLiteral("▼ ");
const QString kSilentSign = QStringLiteral("! ");
// Background of weak shares, silent computers and plans not begun. It goes together with one of
// the signs, so that the meaning does not hang on colour alone.
const QColor kMarked(255, 215, 205);

// Sorts by its SortRole, not its text.
class SortedItem : public QTableWidgetItem
{
public:
    // The key is what the column is ordered by, the text what it shows. As text "100" would come
    // before "85"; with the shares 1.0 and 0.85 as keys the order is right.
    SortedItem(const QString &text, const QVariant &key) : QTableWidgetItem(text)
    {
        setData(ClassView::SortRole, key);
    }
    // QTableWidget calls this when it sorts. The keys within a column must be of one kind, strings
    // for class and child and numbers for the shares, as FillChildren sets them.
    bool operator<(const QTableWidgetItem &other) const override
    {
        // Keys that cannot be compared give Unordered, which counts here as not less.
        return QVariant::compare(data(ClassView::SortRole), other.data(ClassView::SortRole)) ==
               QPartialOrdering::Less;
    }
};

// Keeps the value as a number in the display role rather than as text, so that Qt also compares it
// as a number. The item has no owner until it is set into a table.
QTableWidgetItem *number(qint64 value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Builds the window and its connections but reads nothing; Load does that. From there the data
// takes one path: Loader answers to Loaded, which keeps Report and FactFigures, and ShowClass
// fills the tabs from these two for the class chosen.
ClassView::ClassView(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), HelpUsed(std::move(helpUsed)), MenuTexts(WorksheetKinds::MenuNames()),
      Classes(new QComboBox), Status(new QLabel),
      Cancel(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel))),
      Retry(new QPushButton(QStringLiteral("&Erneut versuchen"))), SaveCsvButton(nullptr), Print(nullptr),
      Pdf(nullptr), ChangePlanButton(new QPushButton(QStringLiteral("Ände&rn..."))),
      DeletePlanButton(new QPushButton(QStringLiteral("&Löschen..."))),
      Children(new ReportTable(QStringLiteral("children"), {})),
      Hardest(
          new ReportTable(QStringLiteral("hardest"), {QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                                                      QStringLiteral("Nicht beim ersten Mal richtig")})),
      Computers(new ReportTable(QStringLiteral("computers"),
                                {QStringLiteral("Computer"), QStringLiteral("Klasse"),
                                 QStringLiteral("Anmeldung"), QStringLiteral("Zuletzt hochgeladen"),
                                 QStringLiteral("Gesendete Ergebnisse"), QStringLiteral("Nicht gezählt")})),
      Plans(
          new ReportTable(QStringLiteral("plans"),
                          {QStringLiteral("Plan"), QStringLiteral("Klasse"), QStringLiteral("Tage"),
                           QStringLiteral("Kind"), QStringLiteral("Stand"), QStringLiteral("Im Einzelnen")})),
      SureSeconds(FactFluency::SureSeconds()), FactsPage(new FactOverviewPage)
{
    setWindowTitle(QStringLiteral("Klasse"));
    // Measuring every cell of a whole school would cost more than reading it; the headers say how wide.
    Children->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Children->horizontalHeader()->setDefaultSectionSize(110);
    // FillChildren has to turn this off while it fills the table, and on again afterwards.
    Children->setSortingEnabled(true);
    Children->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste: die Seite des Kindes"));
    connect(Children, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenChild(row); });
    // Lets eventFilter see the keys of the table before the table handles them, which opens a
    // child's page by the Enter key.
    Children->installEventFilter(this);
    // As large as a school's table wants, but never beyond a small screen.
    resize(QSize(860, 560).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
    auto *layout = new QVBoxLayout(this);

    auto *choice = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Klasse:"));
    // Lets Alt+K in the label move the focus to the box.
    label->setBuddy(Classes);
    choice->addWidget(label);
    choice->addWidget(Classes, 1);
    layout->addLayout(choice);
    // Fires whenever the index changes, also when the program does it, so Loaded blocks the signal
    // while it rebuilds the list.
    connect(Classes, &QComboBox::currentIndexChanged, this, &ClassView::ShowClass);

    auto *statusLine = new QHBoxLayout;
    Status->setObjectName(QStringLiteral("status"));
    Status->setWordWrap(true);
    statusLine->addWidget(Status, 1);
    Retry->setObjectName(QStringLiteral("retry"));
    Retry->hide();
    connect(Retry, &QPushButton::clicked, this, &ClassView::Load);
    statusLine->addWidget(Retry);
    Cancel->hide();
    connect(Cancel, &QPushButton::clicked, this, &ClassView::CancelLoad);
    statusLine->addWidget(Cancel);
    // Connected once for the life of the window, unlike the tasks for facts and plans, which are
    // connected anew for each question because their lambdas carry its data.
    connect(&Loader, &ClassReportLoader::Loaded, this, &ClassView::Loaded);
    layout->addLayout(statusLine);

    auto *tabs = new QTabWidget;
    tabs->addTab(Children, QStringLiteral("Kinder: beim ersten Mal richtig"));
    tabs->addTab(Hardest, QStringLiteral("Schwierigste Aufgaben"));
    tabs->addTab(Computers, QStringLiteral("Computer"));
    auto *plansPage = new QWidget;
    auto *plansLayout = new QVBoxLayout(plansPage);
    plansLayout->setContentsMargins(0, 0, 0, 0);
    plansLayout->addWidget(Plans, 1);
    auto *newPlan = new QPushButton(QStringLiteral("&Neuer Plan..."));
    newPlan->setObjectName(QStringLiteral("newPlan"));
    connect(newPlan, &QPushButton::clicked, this, [this] {
        PlanEditor editor(this, Report.Classes(), MenuTexts);
        if (editor.exec() == QDialog::Accepted)
            Load(); // the new plan with the children's state
    });
    ChangePlanButton->setObjectName(QStringLiteral("changePlan"));
    DeletePlanButton->setObjectName(QStringLiteral("deletePlan"));
    for (QPushButton *button : {ChangePlanButton, DeletePlanButton})
        button->setEnabled(false);
    // The current row is read at the click, so the button acts on the line chosen then.
    connect(ChangePlanButton, &QPushButton::clicked, this, [this] { ChangePlan(Plans->currentRow()); });
    connect(DeletePlanButton, &QPushButton::clicked, this, [this] { DeletePlan(Plans->currentRow()); });
    connect(Plans, &QTableWidget::currentCellChanged, this, [this](int row) {
        // A row of -1, when no cell is current, has no item, so PlanOf gives nothing and both
        // buttons go off. They also stay off while a deletion runs, even if another line is
        // chosen.
        const bool chosen = PlanOf(row).has_value() && !PlanTask.Running();
        ChangePlanButton->setEnabled(chosen);
        DeletePlanButton->setEnabled(chosen);
    });
    // A double click does not pass through the button and its enabled state, so ChangePlan checks
    // the row and the running task itself.
    connect(Plans, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChangePlan(row); });
    auto *planButtons = new ButtonFlow;
    planButtons->addWidget(newPlan);
    planButtons->addWidget(ChangePlanButton);
    planButtons->addWidget(DeletePlanButton);
    plansLayout->addLayout(planButtons);
    tabs->addTab(plansPage, QStringLiteral("Arbeits&pläne"));
    tabs->addTab(FactsPage, QStringLiteral("Auf einen &Blick"));
    // A cell chosen in the fact grids leads to ShowNotSure, which asks the server for names that
    // the grids do not hold.
    connect(FactsPage, &FactOverviewPage::FactChosen, this, &ClassView::ShowNotSure);
    layout->addWidget(tabs, 1);

    // A row of buttons that goes on in a second row on a narrow screen rather than cutting "Hilfe".
    SaveCsvButton = new QPushButton(QStringLiteral("Als &CSV speichern..."));
    Print = new QPushButton(QStringLiteral("&Drucken..."));
    Pdf = new QPushButton(QStringLiteral("Als PD&F speichern..."));
    auto *buttons = new ButtonFlow;
    // Disabled until Loaded brings figures, and not auto-default, so that the Enter key does not
    // press them.
    for (QPushButton *button : {SaveCsvButton, Print, Pdf}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    // HelpUsed is copied here, not moved, because OpenChild hands it on to each child's page.
    buttons->addWidget(CloseAndHelpButtons(this, HelpContext, HelpUsed));
    connect(SaveCsvButton, &QPushButton::clicked, this, &ClassView::SaveCsv);
    connect(Print, &QPushButton::clicked, this, [this] { ClassPaper::AskPrint(this, Paper()); });
    connect(Pdf, &QPushButton::clicked, this,
            [this] { ClassPaper::AskPdf(this, Paper(), QDate::currentDate()); });
    layout->addLayout(buttons);
}

// Starts a read and returns; the answer arrives in Loaded. Also used by the retry button and after
// a plan was made, changed or deleted, so it must work on a window that already shows figures.
void ClassView::Load()
{
    for (QPushButton *button : {SaveCsvButton, Print, Pdf})
        button->setEnabled(false);
    Retry->hide();
    const QString setting = SchoolConnection::ConfiguredForTeachers();
    if (setting.isEmpty()) {
        // A missing setting takes the same way as a failed read: the figures are dropped, the
        // reason stands in the status line, and LoadFinished(false) is emitted before Load
        // returns.
        Loaded({}, {},
               QStringLiteral("Es ist keine Schul-Datenbank eingestellt ([Schule] Lehrerzugang oder "
                              "Datenbank in pimo.ini)."));
        return;
    }
    Status->setText(QStringLiteral("Wird geladen..."));
    Cancel->show();
    // Gives the keyboard the cancel button at once, so that a slow read can be stopped without the
    // mouse.
    Cancel->setFocus();
    Loader.Start(setting, StatementSeconds, SureSeconds);
}

// Leaves Report and the tables as they are, so figures from an earlier read stay in view. Saving
// and printing, turned off by Load, stay off until a later read succeeds.
void ClassView::CancelLoad()
{
    Loader.Cancel();
    Cancel->hide();
    Retry->show();
    Status->setText(QStringLiteral("Das Laden wurde abgebrochen."));
    Q_EMIT LoadFinished(false);
}

// An empty problem means success. Whatever the result, the list of classes and the tabs are
// rebuilt, so that window, paper and CSV agree on the same Report.
void ClassView::Loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem)
{
    Cancel->hide();
    const bool ok = problem.isEmpty();
    // After a failure both are replaced by empty ones, so no figures of an earlier read stand
    // beside the message.
    Report = ok ? report : ClassReport();
    FactFigures = ok ? facts : ClassFacts();
    // Nothing to save or print until figures are shown; after a failure the teacher may try again.
    for (QPushButton *button : {SaveCsvButton, Print, Pdf})
        button->setEnabled(ok);
    Retry->setVisible(!ok);
    Status->setText(ok ? QStringLiteral("Stand: %1").arg(ClassReport::Date(QDateTime::currentDateTime()))
                       : problem);
    // Remembers the class itself, not its index, because the new report may list other classes.
    const QString shown = Classes->currentData().toString();
    {
        // Clearing and refilling the box changes its index, and each change would run ShowClass on
        // a half-built list. The block ends with these braces.
        const QSignalBlocker quiet(Classes);
        Classes->clear();
        Classes->addItem(QStringLiteral("Alle Klassen"), QString());
        for (const QString &schoolClass : Report.Classes())
            Classes->addItem(schoolClass.isEmpty() ? QStringLiteral("(ohne Klasse)") : schoolClass,
                             schoolClass);
        // Finds the class shown before at its new place. If it is gone, findData gives -1 and max
        // turns that into 0, the entry for all classes.
        Classes->setCurrentIndex(std::max(0, Classes->findData(shown)));
    }
    // Called by hand, since the signal that normally leads here was blocked above.
    ShowClass();
    Q_EMIT LoadFinished(ok);
}

// Refills each tab from the figures kept since the last read, so changing the class asks the
// server for nothing. An empty class stands for all classes.
void ClassView::ShowClass()
{
    const QString schoolClass = Classes->currentData().toString();
    FillChildren(schoolClass);
    FillHardest(Report.Hardest(schoolClass));
    FillComputers(Report.Computers(schoolClass));
    FillPlans(Report.Plans(schoolClass));
    FactsPage->Show(FactFigures.Overview(ChosenClass()), false);
}

// Index 0 is the entry for all classes and -1 an empty box; both give a null string.
QString ClassView::ChosenClass() const
{
    return Classes->currentIndex() <= 0 ? QString() : Classes->currentData().toString();
}

void ClassView::ShowNotSure(const Fact &fact)
{
    // Asked in a thread of its own: a slow or hung server never stops the window. A new cell asked for
    // replaces the question before.
    const QString before = FactTask.Running() ? QString() : Status->text();
    Status->setText(QStringLiteral("Wird nachgesehen: %1 ...").arg(fact.Text()));
    // The task fills this list in its thread and the lambda below reads it after Done. Sharing it
    // keeps it alive until both are finished with it.
    const auto children = std::make_shared<QList<ClassFacts::Child>>();
    // Drops the lambda of an earlier question, so its answer opens no box once a new cell was
    // chosen.
    disconnect(&FactTask, &SchoolTask::Done, this, nullptr);
    connect(&FactTask, &SchoolTask::Done, this, [this, fact, children, before](const SchoolResult &result) {
        if (!before.isEmpty())
            Status->setText(before);
        QString text;
        // There are three outcomes: the read failed, no child is left who is unsure, or there are
        // children to list. An empty list means good news only after a successful read, so the
        // failure must be checked first.
        if (!result.Ok()) {
            text = result.Message();
        } else if (children->isEmpty()) {
            text = QStringLiteral("%1 ist für alle Kinder sicher.").arg(fact.Text());
        } else {
            QStringList lines;
            for (const ClassFacts::Child &child : std::as_const(*children))
                lines << QStringLiteral("%1: %2").arg(child.Name, FactFluency::Name(child.State));
            // One arg call with three texts replaces the places in a single pass, so a percent
            // sign with a digit inside a child's name would not be taken for a place.
            text = QStringLiteral("%1 ist noch nicht sicher für %2:\n\n%3")
                       .arg(fact.Text(),
                            german::Count(children->size(), QStringLiteral("Kind"), QStringLiteral("Kinder")),
                            lines.join(u'\n'));
        }
        win::MessageBox(this, text, QStringLiteral("Klasse: %1").arg(fact.Text()), win::MB_ICONASTERISK);
    });
    // Class, fact and limit are copied into the function, so that the other thread reads no member
    // of the window.
    FactTask.Start(SchoolConnection::ConfiguredForTeachers(), StatementSeconds,
                   [schoolClass = ChosenClass(), fact, sure = SureSeconds, children](QSqlDatabase &db) {
                       return ClassFacts::NotSure(db, schoolClass, fact, sure, *children);
                   });
}

// Finds the plan behind a table line, or nothing. The row number cannot serve as an index, because
// a plan takes one line for each of its children; the id kept in the first cell decides.
std::optional<WorkPlan> ClassView::PlanOf(int row) const
{
    // item gives null for a row outside the table, -1 included.
    const QTableWidgetItem *first = Plans->item(row, 0);
    if (!first)
        return std::nullopt;
    const QString id = first->data(PlanRole).toString();
    // Searches the plans of all classes, whatever the box shows, since the id alone identifies the
    // plan. The plan is returned as a copy and stays valid when Load replaces Report.
    for (const SchoolPlans::PlanProgress &entry : Report.Plans(QString()))
        if (entry.Plan.Id == id)
            return entry.Plan;
    return std::nullopt;
}

// Reached from the button and by double click. While a deletion runs nothing is opened, so that a
// plan about to vanish is not edited.
void ClassView::ChangePlan(int row)
{
    const std::optional<WorkPlan> plan = PlanOf(row);
    if (!plan || PlanTask.Running())
        return;
    PlanEditor editor(this, Report.Classes(), MenuTexts, *plan);
    // Reads everything again after a change, because the children's state depends on the plan's
    // items; a cancelled editor costs no read.
    if (editor.exec() == QDialog::Accepted)
        Load();
}

// Asks first, deletes in a thread of its own and then reads the figures again. The table keeps the
// plan's lines until that read has come back.
void ClassView::DeletePlan(int row)
{
    const std::optional<WorkPlan> plan = PlanOf(row);
    if (!plan || PlanTask.Running())
        return;
    const QString name = QStringLiteral("„%1“ (%2)").arg(plan->Title, plan->SchoolClass);
    // Any answer but yes leaves the plan alone.
    if (win::MessageBox(this,
                        QStringLiteral("Den Plan %1 löschen? Die Computer der Klasse zeigen ihn nach dem "
                                       "nächsten Hochladen nicht mehr; was die Kinder geübt haben, bleibt.")
                            .arg(name),
                        QStringLiteral("Plan löschen"), win::MB_YESNO | win::MB_ICONQUESTION) != win::IDYES)
        return;
    // Off at once, as no change of the current cell need occur while the deletion runs.
    for (QPushButton *button : {ChangePlanButton, DeletePlanButton})
        button->setEnabled(false);
    Status->setText(QStringLiteral("Der Plan %1 wird gelöscht...").arg(name));
    // Removes the lambda of an earlier deletion, which would otherwise run again and start another
    // Load.
    disconnect(&PlanTask, &SchoolTask::Done, this, nullptr);
    connect(&PlanTask, &SchoolTask::Done, this, [this](const SchoolResult &result) {
        // The box is needed beside the status line: Load follows after a failure too and
        // overwrites the line at once.
        if (!result.Ok()) {
            Status->setText(result.Message());
            win::MessageBox(this, result.Message(), QStringLiteral("Plan löschen"), win::MB_ICONEXCLAMATION);
        }
        Load(); // the plans as the server now has them
    });
    // The id is copied into the function, since plan is gone when this method returns.
    PlanTask.Start(SchoolConnection::ConfiguredForTeachers(), StatementSeconds,
                   [id = plan->Id](QSqlDatabase &db) { return SchoolPlans::Delete(db, id); });
}

// Rebuilds the table with its columns, because the kinds practised differ from class to class.
void ClassView::FillChildren(const QString &schoolClass)
{
    // One line per child, one column per kind the selection has practised, in menu order.
    const QStringList kinds = Report.Kinds(schoolClass, MenuTexts);
    QStringList headers{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kinds)
        headers << MenuTexts.Text(kind);
    // With sorting on, setting an item in the sorted column could move its row at once, and the
    // next cells for the same line would land in another child's row.
    Children->setSortingEnabled(false);
    // Removes items and headers but keeps the numbers of rows and columns, so both are set again
    // below.
    Children->clear();
    Children->setColumnCount(int(headers.size()));
    Children->setHorizontalHeaderLabels(headers);
    const QList<ClassReport::ChildRow> rows = Report.ChildRows(schoolClass);
    Children->setRowCount(int(rows.size()));
    for (int line = 0; line < rows.size(); ++line) {
        const ClassReport::ChildRow &row = rows[line];
        // The key is in lower case, so capitals do not affect the order. The class and the child's
        // id are stored in this item and move with it when the table is sorted; OpenChild reads
        // them from here.
        auto *name = new SortedItem(row.Child, row.Child.toLower());
        name->setData(ClassRole, row.SchoolClass);
        name->setData(ChildRole, row.ChildId);
        Children->setItem(line, 0, new SortedItem(row.SchoolClass, row.SchoolClass));
        Children->setItem(line, 1, name);
        for (int k = 0; k < kinds.size(); ++k) {
            // A kind the child has not practised gives default figures. The key below is the share
            // as a fraction: 17 of 20 right at first gives 0.85, while no exercises give -1.0,
            // which also avoids dividing by zero. The factor 1.0 keeps the division from being
            // done in whole numbers.
            const ClassReport::ChildKind figures = row.Kinds.value(kinds[k]);
            const bool weak = ClassReport::IsWeak(figures);
            // Not practised sorts below every share.
            auto *item =
                new SortedItem((weak ? kWeakSign : QString()) + ClassReport::Cell(figures),
                               figures.Exercises ? 1.0 * figures.FirstTry / figures.Exercises : -1.0);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (figures.Exercises)
                item->setToolTip(QStringLiteral("%1 von %2 beim ersten Mal richtig")
                                     .arg(figures.FirstTry)
                                     .arg(german::Count(figures.Exercises, QStringLiteral("Aufgabe"),
                                                        QStringLiteral("Aufgaben"))));
            if (weak)
                item->setBackground(kMarked);
            // The first two columns hold class and name, so kind k stands in column 2 + k, as in
            // the headers.
            Children->setItem(line, 2 + k, item);
        }
    }
    // Sorts at once by the column the header marks. From here on a row number says nothing about
    // the place in rows.
    Children->setSortingEnabled(true);
    Children->resizeColumnToContents(0);
    Children->resizeColumnToContents(1);
    // Takes the narrower of the full header plus 24 and its first 18 characters plus 60. At 7
    // pixels a character, a header of 10 gets min(94, 130) = 94 and one of 30 gets min(234, 186) =
    // 186, so long names do not push the other kinds out of view.
    for (int column = 2; column < Children->columnCount(); ++column)
        Children->setColumnWidth(
            column, std::min(Children->fontMetrics().horizontalAdvance(headers[column]) + 24,
                             Children->fontMetrics().horizontalAdvance(headers[column].left(18)) + 60));
}

// Keeps the order of the list it is given; the ranking is the report's work.
void ClassView::FillHardest(const QList<ClassReport::HardExercise> &rows)
{
    // Drops the lines of the class shown before, which the loop would otherwise add to.
    Hardest->setRowCount(0);
    for (const ClassReport::HardExercise &row : rows) {
        const int line = Hardest->rowCount();
        Hardest->insertRow(line);
        Hardest->Put(line, 0, ExerciseStatement::Of(row.Text));
        Hardest->setItem(line, 1, number(row.Posed));
        Hardest->setItem(line, 2, number(row.Missed));
    }
}

// One line per computer, with two kinds of warning: silence in the column for the last upload, and
// rows not counted in the last column.
void ClassView::FillComputers(const QList<ClassReport::Computer> &rows)
{
    // One moment for the whole table, so that two computers with the same last upload get the same
    // words.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Computers->setRowCount(0);
    for (const ClassReport::Computer &row : rows) {
        const int line = Computers->rowCount();
        const bool silent = UploadAge::Silent(row.LastUpload, now);
        Computers->insertRow(line);
        Computers->Put(line, 0, row.Name);
        Computers->Put(line, 1, row.SchoolClass);
        Computers->Put(line, 2, row.Login);
        auto *age =
            new QTableWidgetItem((silent ? kSilentSign : QString()) + UploadAge::Words(row.LastUpload, now));
        // The cell says the age in words; the tooltip gives the date behind it.
        age->setToolTip(ClassReport::Date(row.LastUpload));
        if (silent)
            age->setBackground(kMarked);
        Computers->setItem(line, 3, age);
        Computers->setItem(line, 4, number(row.Rows));
        // Marked, so that the teacher sees them at once; never part of the children's shares.
        QTableWidgetItem *left = number(row.MarkedRows + row.RefusedRows);
        // Collects a sentence for each reason that applies. The cell shows the sum, so 3 marked
        // and 2 refused rows appear as 5, and the tooltip tells them apart.
        QStringList why;
        // Inside the loop body this name hides the parameter rows; the loop itself has its list
        // already.
        const auto rows = [](qint64 count) {
            return german::Count(count, QStringLiteral("Zeile"), QStringLiteral("Zeilen"));
        };
        // The verbs follow the number: one row takes "kam" and "war", several take "kamen" and
        // "waren".
        if (row.MarkedRows)
            why << QStringLiteral("%1 unter diesem Namen %2 von einer anderen Anmeldung oder %3 unplausibel.")
                       .arg(rows(row.MarkedRows),
                            german::Noun(row.MarkedRows, QStringLiteral("kam"), QStringLiteral("kamen")),
                            german::Noun(row.MarkedRows, QStringLiteral("war"), QStringLiteral("waren")));
        if (row.RefusedRows)
            why << QStringLiteral("%1 konnte der Computer nicht hochladen (zuletzt: %2).")
                       .arg(rows(row.RefusedRows), row.LastRefusal);
        // With neither marked nor refused rows the cell stays a plain 0. Bold type goes with the
        // colour here, so the cell stands out in black and white too.
        if (!why.isEmpty()) {
            QFont bold = left->font();
            bold.setBold(true);
            left->setFont(bold);
            left->setToolTip(why.join(QLatin1Char('\n')));
            left->setBackground(QColor(255, 236, 179));
        }
        Computers->setItem(line, 5, left);
    }
}

// Fills one line per plan and child. Title, class and days are repeated on each line, so a line
// can be read and chosen by itself.
void ClassView::FillPlans(const QList<SchoolPlans::PlanProgress> &plans)
{
    Plans->setRowCount(0);
    for (const SchoolPlans::PlanProgress &entry : plans) {
        const QString days =
            QStringLiteral("%1 – %2").arg(entry.Plan.From.toString(QStringLiteral("dd.MM.yyyy")),
                                          entry.Plan.Until.toString(QStringLiteral("dd.MM.yyyy")));
        // A line of the plan for one child (or for none): the plan's name, class and days first.
        const auto addLine = [this, &entry, &days](const QString &child) {
            const int line = Plans->rowCount();
            Plans->insertRow(line);
            Plans->Put(line, 0, entry.Plan.Title);
            // PlanOf looks for the id in this cell, so each line needs it. The item exists only
            // after Put has filled the cell, so the order matters.
            Plans->item(line, 0)->setData(PlanRole, entry.Plan.Id);
            Plans->Put(line, 1, entry.Plan.SchoolClass);
            Plans->Put(line, 2, days);
            Plans->Put(line, 3, child);
            // Gives the row back, so that the caller can fill the columns for state and items.
            return line;
        };
        // A plan of a class without children yet has a line too, so that it can be changed or deleted.
        if (entry.Children.isEmpty())
            addLine(QStringLiteral("(noch kein Kind)"));
        // Without children the loop does nothing, and the line added above keeps its last two
        // columns empty.
        for (const SchoolPlans::ChildProgress &child : entry.Children) {
            const int line = addLine(child.Child);
            const WorkPlan::Status status = ClassReport::StatusOf(entry.Plan, child.Played);
            // Not begun stands out like a weak share, by a sign as well as by colour.
            const bool notYet = status == WorkPlan::Status::NotYet;
            Plans->Put(line, 4, (notYet ? kWeakSign : QString()) + WorkPlan::StatusName(status));
            if (notYet)
                Plans->item(line, 4)->setBackground(kMarked);
            QStringList items;
            // Goes by the plan's items, as on paper, so an item without a played figure is listed
            // with a default one.
            for (qsizetype i = 0; i < entry.Plan.Items.size(); ++i)
                items << ClassReport::ItemText(entry.Plan.Items[i], child.Played.value(i), MenuTexts);
            Plans->Put(line, 5, items.join(QStringLiteral("; ")));
        }
    }
}

// Takes the child from the item and not from Report, because after sorting the row no longer
// matches the report's order.
void ClassView::OpenChild(int row)
{
    const QTableWidgetItem *name = Children->item(row, 1);
    if (!name)
        return;
    // The page lives in this call until exec returns. It gets copies of the kind texts and of
    // HelpUsed, as the next page needs them again.
    ChildPage page(this, name->data(ClassRole).toString(), name->data(ChildRole).toString(), name->text(),
                   MenuTexts, HelpUsed);
    page.Load(); // the page says itself that it loads, and what went wrong
    page.exec();
}

// Key presses in the children's table with Return or the keypad's Enter open the page of the
// current row; everything else goes on to QDialog.
bool ClassView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Children && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Children->currentRow() >= 0) {
            OpenChild(Children->currentRow());
            // Reports the key as handled, so that it goes neither to the table nor on to the
            // dialog, where it could press a default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Saves the class shown, not the whole school unless all classes are chosen. The button is off
// without a successful read, so Report holds figures here.
void ClassView::SaveCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Klasse als Tabelle speichern"),
                                     QStringLiteral("klasse.csv"), QStringLiteral("CSV-Tabelle (*.csv)"));
    if (path.isEmpty())
        return;
    // The table is built only once a file was chosen. A true value means that writing failed, and
    // it holds the text for the warning.
    if (const win::WriteFailure problem = Csv().Save(path))
        QMessageBox::warning(this, windowTitle(), *problem);
}

// The data of the box selects the figures and its text names the selection in the title, so the
// paper matches the class on the screen.
PaperReport ClassView::Paper() const
{
    return ClassPaper::Overview(Report, Classes->currentData().toString(), Classes->currentText(), MenuTexts,
                                QDate::currentDate());
}

// Uses the same class and the same texts for the kinds as the tabs, so the file carries the words
// the teacher sees.
CsvTable ClassView::Csv() const
{
    return Report.Csv(Classes->currentData().toString(), MenuTexts);
}
