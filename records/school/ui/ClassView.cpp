// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ClassView.h"

#include "dialogs/DialogHelp.h"
#include "records/school/SchoolConnection.h"
#include "records/ui/FactOverviewPage.h"

#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <utility>

namespace {

QTableWidget *table(const QStringList &headers)
{
    auto *widget = new QTableWidget(0, int(headers.size()));
    widget->setHorizontalHeaderLabels(headers);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    widget->verticalHeader()->hide();
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return widget;
}

QTableWidgetItem *number(qint64 value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString percent(int part, int whole)
{
    return whole > 0 ? QStringLiteral("%1 %").arg(qRound(100.0 * part / whole)) : QString();
}

} // namespace

ClassView::ClassView(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), helpUsed_(std::move(helpUsed)), classes_(new QComboBox), status_(new QLabel),
      cancel_(new QPushButton(QStringLiteral("Abbrechen"))), children_(table({})),
      hardest_(table({QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                      QStringLiteral("Nicht beim ersten Mal richtig")})),
      computers_(table({QStringLiteral("Rechner"), QStringLiteral("Klasse"), QStringLiteral("Anmeldung"),
                        QStringLiteral("Zuletzt hochgeladen"), QStringLiteral("Zeilen"),
                        QStringLiteral("Nicht gezählt")})),
      sureSeconds_(FactFluency::SureSeconds()), facts_(new FactOverviewPage)
{
    setWindowTitle(QStringLiteral("Klasse"));
    children_->setObjectName(QStringLiteral("children"));
    // Measuring every cell of a whole school would cost more than reading it; the headers say how wide.
    children_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    children_->horizontalHeader()->setDefaultSectionSize(110);
    hardest_->setObjectName(QStringLiteral("hardest"));
    computers_->setObjectName(QStringLiteral("computers"));
    // As large as a school's table wants, but never beyond a small screen.
    resize(QSize(760, 520).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
    auto *layout = new QVBoxLayout(this);

    auto *choice = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Klasse:"));
    label->setBuddy(classes_);
    choice->addWidget(label);
    choice->addWidget(classes_, 1);
    layout->addLayout(choice);
    connect(classes_, &QComboBox::currentIndexChanged, this, &ClassView::showClass);

    auto *state = new QHBoxLayout;
    status_->setWordWrap(true);
    state->addWidget(status_, 1);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &ClassView::cancelLoad);
    state->addWidget(cancel_);
    layout->addLayout(state);
    connect(&loader_, &ClassReportLoader::loaded, this, &ClassView::loaded);

    auto *tabs = new QTabWidget;
    tabs->addTab(children_, QStringLiteral("Kinder: beim ersten Mal richtig"));
    tabs->addTab(hardest_, QStringLiteral("Schwierigste Aufgaben"));
    tabs->addTab(computers_, QStringLiteral("Rechner"));
    tabs->addTab(facts_, QStringLiteral("Auf einen Blick"));
    connect(facts_, &FactOverviewPage::FactChosen, this, &ClassView::showNotSure);
    layout->addWidget(tabs, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hilfe"));
    auto *csv = buttons->addButton(QStringLiteral("Als &CSV speichern..."), QDialogButtonBox::ActionRole);
    connect(csv, &QPushButton::clicked, this, &ClassView::saveCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &ClassView::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { OpenDialogHelp(this, HelpContext, helpUsed_); });
    layout->addWidget(buttons);
}

void ClassView::load()
{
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
    status_->setText(QStringLiteral("Das Laden wurde abgebrochen."));
    Q_EMIT loadFinished(false);
}

void ClassView::loaded(const ClassReport &report, const ClassFacts &facts, const QString &problem)
{
    cancel_->hide();
    report_ = problem.isEmpty() ? report : ClassReport();
    classFacts_ = problem.isEmpty() ? facts : ClassFacts();
    const QSignalBlocker quiet(classes_);
    classes_->clear();
    classes_->addItem(QStringLiteral("Alle Klassen"), QString());
    if (!problem.isEmpty()) {
        status_->setText(problem);
        showClass();
        Q_EMIT loadFinished(false);
        return;
    }
    for (const QString &schoolClass : report_.classes())
        classes_->addItem(schoolClass.isEmpty() ? QStringLiteral("(ohne Klasse)") : schoolClass, schoolClass);
    status_->setText(
        QStringLiteral("Stand: %1")
            .arg(QLocale(QLocale::German).toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    showClass();
    Q_EMIT loadFinished(true);
}

void ClassView::showClass()
{
    const QString schoolClass = classes_->currentData().toString();
    fillChildren(report_.childKinds(schoolClass));
    fillHardest(report_.hardest(schoolClass));
    fillComputers(report_.computers(schoolClass));
    facts_->Show(classFacts_.overview(chosenClass()), false);
}

QString ClassView::chosenClass() const
{
    return classes_->currentIndex() <= 0 ? QString() : classes_->currentData().toString();
}

void ClassView::showNotSure(const Fact &fact)
{
    SchoolConnection connection;
    SchoolResult result = connection.open(SchoolConnection::ConfiguredForTeachers(), StatementSeconds);
    QList<ClassFacts::Child> children;
    if (result.ok()) {
        QSqlDatabase db = connection.database();
        result = ClassFacts::notSure(db, chosenClass(), fact, sureSeconds_, children);
    }
    QString text;
    if (!result.ok()) {
        text = result.message();
    } else if (children.isEmpty()) {
        text = QStringLiteral("%1 ist für alle Kinder sicher.").arg(fact.Text());
    } else {
        QStringList lines;
        for (const ClassFacts::Child &child : std::as_const(children))
            lines << QStringLiteral("%1: %2").arg(child.name, FactFluency::Name(child.state));
        text = QStringLiteral("%1 ist noch nicht sicher für:\n\n%2").arg(fact.Text(), lines.join(u'\n'));
    }
    QMessageBox::information(this, QStringLiteral("Klasse: %1").arg(fact.Text()), text);
}

void ClassView::fillChildren(const QList<ClassReport::ChildKind> &rows)
{
    // One line per child, one column per kind the selection has practised.
    std::map<QString, int> kindColumns;
    for (const ClassReport::ChildKind &row : rows)
        kindColumns.emplace(row.kind, 0);
    QStringList headers{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (auto &[kind, column] : kindColumns) {
        column = int(headers.size());
        headers << kind;
    }
    children_->setSortingEnabled(false);
    children_->clear();
    children_->setColumnCount(int(headers.size()));
    children_->setHorizontalHeaderLabels(headers);
    children_->setRowCount(0);
    QString lastChild;
    for (const ClassReport::ChildKind &row : rows) {
        const QString child = row.schoolClass + QLatin1Char('\n') + row.childId;
        if (child != lastChild || children_->rowCount() == 0) {
            children_->insertRow(children_->rowCount());
            children_->setItem(children_->rowCount() - 1, 0, new QTableWidgetItem(row.schoolClass));
            children_->setItem(
                children_->rowCount() - 1, 1,
                new QTableWidgetItem(row.childId.isEmpty() ? QStringLiteral("(ohne Namen)") : row.child));
            lastChild = child;
        }
        auto *item = new QTableWidgetItem(percent(row.firstTry, row.exercises));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(QStringLiteral("%1 von %2 Aufgaben beim ersten Mal richtig")
                             .arg(row.firstTry)
                             .arg(row.exercises));
        children_->setItem(children_->rowCount() - 1, kindColumns[row.kind], item);
    }
    children_->setSortingEnabled(true);
    for (int column = 2; column < children_->columnCount(); ++column)
        children_->setColumnWidth(column, children_->fontMetrics().horizontalAdvance(headers[column]) + 24);
}

void ClassView::fillHardest(const QList<ClassReport::HardExercise> &rows)
{
    hardest_->setRowCount(0);
    for (const ClassReport::HardExercise &row : rows) {
        const int line = hardest_->rowCount();
        hardest_->insertRow(line);
        hardest_->setItem(line, 0, new QTableWidgetItem(row.text.trimmed()));
        hardest_->setItem(line, 1, number(row.posed));
        hardest_->setItem(line, 2, number(row.missed));
    }
}

void ClassView::fillComputers(const QList<ClassReport::Computer> &rows)
{
    const QLocale german(QLocale::German);
    computers_->setRowCount(0);
    for (const ClassReport::Computer &row : rows) {
        const int line = computers_->rowCount();
        computers_->insertRow(line);
        computers_->setItem(line, 0, new QTableWidgetItem(row.name));
        computers_->setItem(line, 1, new QTableWidgetItem(row.schoolClass));
        computers_->setItem(line, 2, new QTableWidgetItem(row.login));
        computers_->setItem(
            line, 3,
            new QTableWidgetItem(row.lastUpload.isValid()
                                     ? german.toString(row.lastUpload.toLocalTime(), QLocale::ShortFormat)
                                     : QStringLiteral("noch nie")));
        computers_->setItem(line, 4, number(row.rows));
        // Marked, so that the teacher sees them at once; never part of the children's shares.
        QTableWidgetItem *left = number(row.markedRows + row.refusedRows);
        QStringList why;
        if (row.markedRows)
            why << QStringLiteral("%1 Zeilen unter diesem Namen kamen von einer anderen Anmeldung oder waren "
                                  "unplausibel.")
                       .arg(row.markedRows);
        if (row.refusedRows)
            why << QStringLiteral("%1 Zeilen konnte der Rechner nicht hochladen (zuletzt: %2).")
                       .arg(row.refusedRows)
                       .arg(row.lastRefusal);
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

void ClassView::saveCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Klasse als Tabelle speichern"),
                                     QStringLiteral("klasse.csv"), QStringLiteral("CSV-Tabelle (*.csv)"));
    if (path.isEmpty())
        return;
    if (const QString problem = csv().Save(path); !problem.isEmpty())
        QMessageBox::warning(this, windowTitle(), problem);
}

CsvTable ClassView::csv() const
{
    const QList<QStringList> rows = report_.childTable(classes_->currentData().toString());
    CsvTable table(rows.first());
    for (qsizetype i = 1; i < rows.size(); ++i)
        table.Append(rows[i]);
    return table;
}
