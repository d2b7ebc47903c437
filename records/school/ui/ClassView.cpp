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
const QColor kMarked(255, 215, 205);

// Sorts by its SortRole, not its text.
class SortedItem : public QTableWidgetItem
{
public:
    SortedItem(const QString &text, const QVariant &key) : QTableWidgetItem(text)
    {
        setData(ClassView::SortRole, key);
    }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return QVariant::compare(data(ClassView::SortRole), other.data(ClassView::SortRole)) ==
               QPartialOrdering::Less;
    }
};

QTableWidgetItem *number(qint64 value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ClassView::ClassView(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), helpUsed_(std::move(helpUsed)), kindTexts_(WorksheetKinds::MenuNames()),
      classes_(new QComboBox), status_(new QLabel),
      cancel_(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel))),
      retry_(new QPushButton(QStringLiteral("&Erneut versuchen"))), csv_(nullptr), print_(nullptr),
      pdf_(nullptr), changePlan_(new QPushButton(QStringLiteral("Ände&rn..."))),
      deletePlan_(new QPushButton(QStringLiteral("&Löschen..."))),
      children_(new ReportTable(QStringLiteral("children"), {})),
      hardest_(
          new ReportTable(QStringLiteral("hardest"), {QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                                                      QStringLiteral("Nicht beim ersten Mal richtig")})),
      computers_(new ReportTable(QStringLiteral("computers"),
                                 {QStringLiteral("Computer"), QStringLiteral("Klasse"),
                                  QStringLiteral("Anmeldung"), QStringLiteral("Zuletzt hochgeladen"),
                                  QStringLiteral("Gesendete Ergebnisse"), QStringLiteral("Nicht gezählt")})),
      plans_(
          new ReportTable(QStringLiteral("plans"),
                          {QStringLiteral("Plan"), QStringLiteral("Klasse"), QStringLiteral("Tage"),
                           QStringLiteral("Kind"), QStringLiteral("Stand"), QStringLiteral("Im Einzelnen")})),
      sureSeconds_(FactFluency::SureSeconds()), facts_(new FactOverviewPage)
{
    setWindowTitle(QStringLiteral("Klasse"));
    // Measuring every cell of a whole school would cost more than reading it; the headers say how wide.
    children_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    children_->horizontalHeader()->setDefaultSectionSize(110);
    children_->setSortingEnabled(true);
    children_->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste: die Seite des Kindes"));
    connect(children_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openChild(row); });
    children_->installEventFilter(this);
    // As large as a school's table wants, but never beyond a small screen.
    resize(QSize(860, 560).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
    auto *layout = new QVBoxLayout(this);

    auto *choice = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Klasse:"));
    label->setBuddy(classes_);
    choice->addWidget(label);
    choice->addWidget(classes_, 1);
    layout->addLayout(choice);
    connect(classes_, &QComboBox::currentIndexChanged, this, &ClassView::showClass);

    auto *statusLine = new QHBoxLayout;
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    statusLine->addWidget(status_, 1);
    retry_->setObjectName(QStringLiteral("retry"));
    retry_->hide();
    connect(retry_, &QPushButton::clicked, this, &ClassView::load);
    statusLine->addWidget(retry_);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &ClassView::cancelLoad);
    statusLine->addWidget(cancel_);
    connect(&loader_, &ClassReportLoader::loaded, this, &ClassView::loaded);
    layout->addLayout(statusLine);

    auto *tabs = new QTabWidget;
    tabs->addTab(children_, QStringLiteral("Kinder: beim ersten Mal richtig"));
    tabs->addTab(hardest_, QStringLiteral("Schwierigste Aufgaben"));
    tabs->addTab(computers_, QStringLiteral("Computer"));
    auto *plansPage = new QWidget;
    auto *plansLayout = new QVBoxLayout(plansPage);
    plansLayout->setContentsMargins(0, 0, 0, 0);
    plansLayout->addWidget(plans_, 1);
    auto *newPlan = new QPushButton(QStringLiteral("&Neuer Plan..."));
    newPlan->setObjectName(QStringLiteral("newPlan"));
    connect(newPlan, &QPushButton::clicked, this, [this] {
        PlanEditor editor(this, report_.classes(), kindTexts_);
        if (editor.exec() == QDialog::Accepted)
            load(); // the new plan with the children's state
    });
    changePlan_->setObjectName(QStringLiteral("changePlan"));
    deletePlan_->setObjectName(QStringLiteral("deletePlan"));
    for (QPushButton *button : {changePlan_, deletePlan_})
        button->setEnabled(false);
    connect(changePlan_, &QPushButton::clicked, this, [this] { changePlan(plans_->currentRow()); });
    connect(deletePlan_, &QPushButton::clicked, this, [this] { deletePlan(plans_->currentRow()); });
    connect(plans_, &QTableWidget::currentCellChanged, this, [this](int row) {
        const bool chosen = planOf(row).has_value() && !planTask_.running();
        changePlan_->setEnabled(chosen);
        deletePlan_->setEnabled(chosen);
    });
    connect(plans_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { changePlan(row); });
    auto *planButtons = new ButtonFlow;
    planButtons->addWidget(newPlan);
    planButtons->addWidget(changePlan_);
    planButtons->addWidget(deletePlan_);
    plansLayout->addLayout(planButtons);
    tabs->addTab(plansPage, QStringLiteral("Arbeits&pläne"));
    tabs->addTab(facts_, QStringLiteral("Auf einen &Blick"));
    connect(facts_, &FactOverviewPage::FactChosen, this, &ClassView::showNotSure);
    layout->addWidget(tabs, 1);

    // A row of buttons that goes on in a second row on a narrow screen rather than cutting "Hilfe".
    csv_ = new QPushButton(QStringLiteral("Als &CSV speichern..."));
    print_ = new QPushButton(QStringLiteral("&Drucken..."));
    pdf_ = new QPushButton(QStringLiteral("Als PD&F speichern..."));
    auto *buttons = new ButtonFlow;
    for (QPushButton *button : {csv_, print_, pdf_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(CloseAndHelpButtons(this, HelpContext, helpUsed_));
    connect(csv_, &QPushButton::clicked, this, &ClassView::saveCsv);
    connect(print_, &QPushButton::clicked, this, [this] { ClassPaper::AskPrint(this, paper()); });
    connect(pdf_, &QPushButton::clicked, this,
            [this] { ClassPaper::AskPdf(this, paper(), QDate::currentDate()); });
    layout->addLayout(buttons);
}

void ClassView::load()
{
    for (QPushButton *button : {csv_, print_, pdf_})
        button->setEnabled(false);
    retry_->hide();
    const QString setting = SchoolConnection::ConfiguredForTeachers();
    if (setting.isEmpty()) {
        loaded({}, {},
               QStringLiteral("Es ist keine Schul-Datenbank eingestellt ([Schule] Lehrerzugang oder "
                              "Datenbank in pimo.ini)."));
        return;
    }
    status_->setText(QStringLiteral("Wird geladen..."));
    cancel_->show();
    cancel_->setFocus();
    loader_.start(setting, StatementSeconds, sureSeconds_);
}

void ClassView::cancelLoad()
{
    loader_.cancel();
    cancel_->hide();
    retry_->show();
    status_->setText(QStringLiteral("Das Laden wurde abgebrochen."));
    Q_EMIT loadFinished(false);
}

void ClassView::loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem)
{
    cancel_->hide();
    const bool ok = problem.isEmpty();
    report_ = ok ? report : ClassReport();
    classFacts_ = ok ? facts : ClassFacts();
    // Nothing to save or print until figures are shown; after a failure the teacher may try again.
    for (QPushButton *button : {csv_, print_, pdf_})
        button->setEnabled(ok);
    retry_->setVisible(!ok);
    status_->setText(ok ? QStringLiteral("Stand: %1").arg(ClassReport::Date(QDateTime::currentDateTime()))
                        : problem);
    const QString shown = classes_->currentData().toString();
    {
        const QSignalBlocker quiet(classes_);
        classes_->clear();
        classes_->addItem(QStringLiteral("Alle Klassen"), QString());
        for (const QString &schoolClass : report_.classes())
            classes_->addItem(schoolClass.isEmpty() ? QStringLiteral("(ohne Klasse)") : schoolClass,
                              schoolClass);
        classes_->setCurrentIndex(std::max(0, classes_->findData(shown)));
    }
    showClass();
    Q_EMIT loadFinished(ok);
}

void ClassView::showClass()
{
    const QString schoolClass = classes_->currentData().toString();
    fillChildren(schoolClass);
    fillHardest(report_.hardest(schoolClass));
    fillComputers(report_.computers(schoolClass));
    fillPlans(report_.plans(schoolClass));
    facts_->Show(classFacts_.overview(chosenClass()), false);
}

QString ClassView::chosenClass() const
{
    return classes_->currentIndex() <= 0 ? QString() : classes_->currentData().toString();
}

void ClassView::showNotSure(const Fact &fact)
{
    // Asked in a thread of its own: a slow or hung server never stops the window. A new cell asked for
    // replaces the question before.
    const QString before = factTask_.running() ? QString() : status_->text();
    status_->setText(QStringLiteral("Wird nachgesehen: %1 ...").arg(fact.Text()));
    const auto children = std::make_shared<QList<ClassFacts::Child>>();
    disconnect(&factTask_, &SchoolTask::done, this, nullptr);
    connect(&factTask_, &SchoolTask::done, this, [this, fact, children, before](const SchoolResult &result) {
        if (!before.isEmpty())
            status_->setText(before);
        QString text;
        if (!result.ok()) {
            text = result.message();
        } else if (children->isEmpty()) {
            text = QStringLiteral("%1 ist für alle Kinder sicher.").arg(fact.Text());
        } else {
            QStringList lines;
            for (const ClassFacts::Child &child : std::as_const(*children))
                lines << QStringLiteral("%1: %2").arg(child.name, FactFluency::Name(child.state));
            text = QStringLiteral("%1 ist noch nicht sicher für %2:\n\n%3")
                       .arg(fact.Text(),
                            german::Count(children->size(), QStringLiteral("Kind"), QStringLiteral("Kinder")),
                            lines.join(u'\n'));
        }
        win::MessageBox(this, text, QStringLiteral("Klasse: %1").arg(fact.Text()), win::MB_ICONASTERISK);
    });
    factTask_.start(SchoolConnection::ConfiguredForTeachers(), StatementSeconds,
                    [schoolClass = chosenClass(), fact, sure = sureSeconds_, children](QSqlDatabase &db) {
                        return ClassFacts::notSure(db, schoolClass, fact, sure, *children);
                    });
}

std::optional<WorkPlan> ClassView::planOf(int row) const
{
    const QTableWidgetItem *first = plans_->item(row, 0);
    if (!first)
        return std::nullopt;
    const QString id = first->data(PlanRole).toString();
    for (const SchoolPlans::PlanProgress &entry : report_.plans(QString()))
        if (entry.plan.id == id)
            return entry.plan;
    return std::nullopt;
}

void ClassView::changePlan(int row)
{
    const std::optional<WorkPlan> plan = planOf(row);
    if (!plan || planTask_.running())
        return;
    PlanEditor editor(this, report_.classes(), kindTexts_, *plan);
    if (editor.exec() == QDialog::Accepted)
        load();
}

void ClassView::deletePlan(int row)
{
    const std::optional<WorkPlan> plan = planOf(row);
    if (!plan || planTask_.running())
        return;
    const QString name = QStringLiteral("„%1“ (%2)").arg(plan->title, plan->schoolClass);
    if (win::MessageBox(this,
                        QStringLiteral("Den Plan %1 löschen? Die Computer der Klasse zeigen ihn nach dem "
                                       "nächsten Hochladen nicht mehr; was die Kinder geübt haben, bleibt.")
                            .arg(name),
                        QStringLiteral("Plan löschen"), win::MB_YESNO | win::MB_ICONQUESTION) != win::IDYES)
        return;
    for (QPushButton *button : {changePlan_, deletePlan_})
        button->setEnabled(false);
    status_->setText(QStringLiteral("Der Plan %1 wird gelöscht...").arg(name));
    disconnect(&planTask_, &SchoolTask::done, this, nullptr);
    connect(&planTask_, &SchoolTask::done, this, [this](const SchoolResult &result) {
        if (!result.ok()) {
            status_->setText(result.message());
            win::MessageBox(this, result.message(), QStringLiteral("Plan löschen"), win::MB_ICONEXCLAMATION);
        }
        load(); // the plans as the server now has them
    });
    planTask_.start(SchoolConnection::ConfiguredForTeachers(), StatementSeconds,
                    [id = plan->id](QSqlDatabase &db) { return SchoolPlans::Delete(db, id); });
}

void ClassView::fillChildren(const QString &schoolClass)
{
    // One line per child, one column per kind the selection has practised, in menu order.
    const QStringList kinds = report_.kinds(schoolClass, kindTexts_);
    QStringList headers{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kinds)
        headers << kindTexts_.text(kind);
    children_->setSortingEnabled(false);
    children_->clear();
    children_->setColumnCount(int(headers.size()));
    children_->setHorizontalHeaderLabels(headers);
    const QList<ClassReport::ChildRow> rows = report_.childRows(schoolClass);
    children_->setRowCount(int(rows.size()));
    for (int line = 0; line < rows.size(); ++line) {
        const ClassReport::ChildRow &row = rows[line];
        auto *name = new SortedItem(row.child, row.child.toLower());
        name->setData(ClassRole, row.schoolClass);
        name->setData(ChildRole, row.childId);
        children_->setItem(line, 0, new SortedItem(row.schoolClass, row.schoolClass));
        children_->setItem(line, 1, name);
        for (int k = 0; k < kinds.size(); ++k) {
            const ClassReport::ChildKind figures = row.kinds.value(kinds[k]);
            const bool weak = ClassReport::IsWeak(figures);
            // Not practised sorts below every share.
            auto *item =
                new SortedItem((weak ? kWeakSign : QString()) + ClassReport::Cell(figures),
                               figures.exercises ? 1.0 * figures.firstTry / figures.exercises : -1.0);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (figures.exercises)
                item->setToolTip(QStringLiteral("%1 von %2 beim ersten Mal richtig")
                                     .arg(figures.firstTry)
                                     .arg(german::Count(figures.exercises, QStringLiteral("Aufgabe"),
                                                        QStringLiteral("Aufgaben"))));
            if (weak)
                item->setBackground(kMarked);
            children_->setItem(line, 2 + k, item);
        }
    }
    children_->setSortingEnabled(true);
    children_->resizeColumnToContents(0);
    children_->resizeColumnToContents(1);
    for (int column = 2; column < children_->columnCount(); ++column)
        children_->setColumnWidth(
            column, std::min(children_->fontMetrics().horizontalAdvance(headers[column]) + 24,
                             children_->fontMetrics().horizontalAdvance(headers[column].left(18)) + 60));
}

void ClassView::fillHardest(const QList<ClassReport::HardExercise> &rows)
{
    hardest_->setRowCount(0);
    for (const ClassReport::HardExercise &row : rows) {
        const int line = hardest_->rowCount();
        hardest_->insertRow(line);
        hardest_->put(line, 0, ExerciseStatement::Of(row.text));
        hardest_->setItem(line, 1, number(row.posed));
        hardest_->setItem(line, 2, number(row.missed));
    }
}

void ClassView::fillComputers(const QList<ClassReport::Computer> &rows)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    computers_->setRowCount(0);
    for (const ClassReport::Computer &row : rows) {
        const int line = computers_->rowCount();
        const bool silent = UploadAge::Silent(row.lastUpload, now);
        computers_->insertRow(line);
        computers_->put(line, 0, row.name);
        computers_->put(line, 1, row.schoolClass);
        computers_->put(line, 2, row.login);
        auto *age =
            new QTableWidgetItem((silent ? kSilentSign : QString()) + UploadAge::Words(row.lastUpload, now));
        age->setToolTip(ClassReport::Date(row.lastUpload));
        if (silent)
            age->setBackground(kMarked);
        computers_->setItem(line, 3, age);
        computers_->setItem(line, 4, number(row.rows));
        // Marked, so that the teacher sees them at once; never part of the children's shares.
        QTableWidgetItem *left = number(row.markedRows + row.refusedRows);
        QStringList why;
        const auto rows = [](qint64 count) {
            return german::Count(count, QStringLiteral("Zeile"), QStringLiteral("Zeilen"));
        };
        if (row.markedRows)
            why << QStringLiteral("%1 unter diesem Namen %2 von einer anderen Anmeldung oder %3 unplausibel.")
                       .arg(rows(row.markedRows),
                            german::Noun(row.markedRows, QStringLiteral("kam"), QStringLiteral("kamen")),
                            german::Noun(row.markedRows, QStringLiteral("war"), QStringLiteral("waren")));
        if (row.refusedRows)
            why << QStringLiteral("%1 konnte der Computer nicht hochladen (zuletzt: %2).")
                       .arg(rows(row.refusedRows), row.lastRefusal);
        if (!why.isEmpty()) {
            QFont bold = left->font();
            bold.setBold(true);
            left->setFont(bold);
            left->setToolTip(why.join(QLatin1Char('\n')));
            left->setBackground(QColor(255, 236, 179));
        }
        computers_->setItem(line, 5, left);
    }
}

void ClassView::fillPlans(const QList<SchoolPlans::PlanProgress> &plans)
{
    plans_->setRowCount(0);
    for (const SchoolPlans::PlanProgress &entry : plans) {
        const QString days =
            QStringLiteral("%1 – %2").arg(entry.plan.from.toString(QStringLiteral("dd.MM.yyyy")),
                                          entry.plan.until.toString(QStringLiteral("dd.MM.yyyy")));
        // A plan of a class without children yet has a line too, so that it can be changed or deleted.
        if (entry.children.isEmpty()) {
            const int line = plans_->rowCount();
            plans_->insertRow(line);
            plans_->put(line, 0, entry.plan.title);
            plans_->item(line, 0)->setData(PlanRole, entry.plan.id);
            plans_->put(line, 1, entry.plan.schoolClass);
            plans_->put(line, 2, days);
            plans_->put(line, 3, QStringLiteral("(noch kein Kind)"));
        }
        for (const SchoolPlans::ChildProgress &child : entry.children) {
            const int line = plans_->rowCount();
            plans_->insertRow(line);
            plans_->put(line, 0, entry.plan.title);
            plans_->item(line, 0)->setData(PlanRole, entry.plan.id);
            plans_->put(line, 1, entry.plan.schoolClass);
            plans_->put(line, 2, days);
            plans_->put(line, 3, child.child);
            const WorkPlan::Status status = ClassReport::StatusOf(entry.plan, child.played);
            // Not begun stands out like a weak share, by a sign as well as by colour.
            const bool notYet = status == WorkPlan::Status::NotYet;
            plans_->put(line, 4, (notYet ? kWeakSign : QString()) + WorkPlan::StatusName(status));
            if (notYet)
                plans_->item(line, 4)->setBackground(kMarked);
            QStringList items;
            for (qsizetype i = 0; i < entry.plan.items.size(); ++i)
                items << ClassReport::ItemText(entry.plan.items[i], child.played.value(i), kindTexts_);
            plans_->put(line, 5, items.join(QStringLiteral("; ")));
        }
    }
}

void ClassView::openChild(int row)
{
    const QTableWidgetItem *name = children_->item(row, 1);
    if (!name)
        return;
    ChildPage page(this, name->data(ClassRole).toString(), name->data(ChildRole).toString(), name->text(),
                   kindTexts_, helpUsed_);
    page.load(); // the page says itself that it loads, and what went wrong
    page.exec();
}

bool ClassView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == children_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && children_->currentRow() >= 0) {
            openChild(children_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ClassView::saveCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Klasse als Tabelle speichern"),
                                     QStringLiteral("klasse.csv"), QStringLiteral("CSV-Tabelle (*.csv)"));
    if (path.isEmpty())
        return;
    if (const win::WriteFailure problem = csv().Save(path))
        QMessageBox::warning(this, windowTitle(), *problem);
}

PaperReport ClassView::paper() const
{
    return ClassPaper::Overview(report_, classes_->currentData().toString(), classes_->currentText(),
                                kindTexts_, QDate::currentDate());
}

CsvTable ClassView::csv() const
{
    return report_.csv(classes_->currentData().toString(), kindTexts_);
}
