// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/PlanEditor.h"

#include "dialogs/ButtonFlow.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/TypedLimit.h"
#include "platform/MessageBoxes.h"
#include "platform/TouchStyle.h"
#include "records/GermanText.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolPlans.h"
#include "records/school/ui/ClassView.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int KindRole = Qt::UserRole + 1;
constexpr int LimitRole = Qt::UserRole + 2;
constexpr int SeriesRole = Qt::UserRole + 3;
// A plan for a week unless the teacher says otherwise.
constexpr int kDefaultDays = 6;

} // namespace

PlanEditor::PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts)
    : QDialog(parent), class_(new QComboBox), title_(new QLineEdit),
      from_(new QDateEdit(QDate::currentDate())),
      until_(new QDateEdit(QDate::currentDate().addDays(kDefaultDays))), kind_(new QComboBox),
      limit_(new QSpinBox), series_(new QSpinBox), items_(new QListWidget),
      send_(new QPushButton(QStringLiteral("Plan &senden"))), kindTexts_(kindTexts)
{
    setWindowTitle(QStringLiteral("Neuer Arbeitsplan"));
    class_->setEditable(true);
    class_->addItems(classes);
    class_->setObjectName(QStringLiteral("class"));
    title_->setObjectName(QStringLiteral("title"));
    title_->setMaxLength(80);
    title_->setPlaceholderText(QStringLiteral("z. B. Woche 3"));
    for (QDateEdit *date : {from_, until_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    from_->setObjectName(QStringLiteral("from"));
    until_->setObjectName(QStringLiteral("until"));
    for (const auto &[shortName, text] : WorksheetKinds::MenuNames())
        kind_->addItem(text, shortName);
    kind_->setObjectName(QStringLiteral("kind"));
    // The kinds' names are long; the field may be narrower than the longest on a small screen.
    kind_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kind_->setMinimumContentsLength(16);
    limit_->setRange(0, TypedLimit::Largest);
    limit_->setSpecialValueText(QStringLiteral("wie im Menü"));
    limit_->setObjectName(QStringLiteral("limit"));
    series_->setRange(1, 50);
    series_->setObjectName(QStringLiteral("series"));
    const auto suffix = [this](int count) {
        series_->setSuffix(QLatin1Char(' ') +
                           german::Noun(count, QStringLiteral("Reihe"), QStringLiteral("Reihen")));
    };
    suffix(series_->value());
    connect(series_, &QSpinBox::valueChanged, this, suffix);
    items_->setObjectName(QStringLiteral("items"));

    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(QStringLiteral("&Klasse:"), class_);
    form->addRow(QStringLiteral("&Name:"), title_);
    form->addRow(QStringLiteral("&Von:"), from_);
    form->addRow(QStringLiteral("&Bis:"), until_);
    form->addRow(QStringLiteral("&Eintrag:"), kind_);
    auto *item = new QHBoxLayout;
    item->addWidget(limit_);
    item->addWidget(series_);
    auto *add = new QPushButton(QStringLiteral("&Hinzufügen"));
    item->addWidget(add, 1);
    form->addRow(QString(), item);
    form->addRow(QStringLiteral("Einträge:"), items_);
    auto *remove = new QPushButton(QStringLiteral("Eintrag ent&fernen"));
    form->addRow(QString(), remove);
    win::LevelLabels(*form);
    connect(add, &QPushButton::clicked, this, [this] {
        const QString kind = kind_->currentData().toString();
        const ExerciseKind *known = ExerciseKinds::ByName(kind);
        const int limit = known && known->AsksLimit() ? limit_->value() : 0;
        if (known && limit > 0) {
            if (const std::optional<QString> problem = TypedLimit::Problem(*known, qint16(limit))) {
                win::MessageBox(this, *problem);
                return;
            }
        }
        addItem({kind, limit, series_->value()});
    });
    connect(remove, &QPushButton::clicked, this, [this] { delete items_->currentItem(); });
    // On a small screen at a large zoom the fields scroll, the buttons stay in sight.
    auto *scroll = new QScrollArea;
    scroll->setWidget(fields);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"));
    send_->setDefault(true);
    connect(send_, &QPushButton::clicked, this, &PlanEditor::Send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&task_, &SchoolTask::done, this, &PlanEditor::sent);
    auto *buttons = new ButtonFlow;
    buttons->addWidget(send_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // Everything in sight where the screen has room for it; scrolling only on a small screen.
    const QSize whole = fields->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0) +
                        QSize(0, buttons->sizeHint().height() + layout->spacing()) +
                        QSize(layout->contentsMargins().left() + layout->contentsMargins().right(),
                              layout->contentsMargins().top() + layout->contentsMargins().bottom());
    resize((whole + QSize(0, fontMetrics().height()))
               .expandedTo(QSize(520, 0))
               .boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
}

PlanEditor::PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts,
                       const WorkPlan &plan)
    : PlanEditor(parent, classes, kindTexts)
{
    setWindowTitle(QStringLiteral("Arbeitsplan „%1“ ändern").arg(plan.title));
    planId_ = plan.id;
    class_->setCurrentText(plan.schoolClass);
    title_->setText(plan.title);
    from_->setDate(plan.from);
    until_->setDate(plan.until);
    for (const WorkPlan::Item &item : plan.items)
        addItem(item);
}

void PlanEditor::addItem(const WorkPlan::Item &item)
{
    const QString text = item.limit > 0
                             ? QStringLiteral("%1 (%2)").arg(kindTexts_.text(item.kind)).arg(item.limit)
                             : kindTexts_.text(item.kind);
    auto *entry = new QListWidgetItem(
        QStringLiteral("%1: %2").arg(
            german::Count(item.series, QStringLiteral("Reihe"), QStringLiteral("Reihen")), text),
        items_);
    entry->setData(KindRole, item.kind);
    entry->setData(LimitRole, item.limit);
    entry->setData(SeriesRole, item.series);
}

WorkPlan PlanEditor::Plan() const
{
    WorkPlan plan;
    plan.id = planId_;
    plan.schoolClass = class_->currentText().trimmed();
    plan.title = title_->text().simplified();
    plan.from = from_->date();
    plan.until = until_->date();
    for (int row = 0; row < items_->count(); ++row) {
        const QListWidgetItem *entry = items_->item(row);
        plan.items.append({entry->data(KindRole).toString(), entry->data(LimitRole).toInt(),
                           entry->data(SeriesRole).toInt()});
    }
    return plan;
}

void PlanEditor::Send()
{
    WorkPlan plan = Plan();
    QString problem;
    if (plan.schoolClass.isEmpty())
        problem = QStringLiteral("Für welche Klasse ist der Plan?");
    else if (plan.title.isEmpty())
        problem = QStringLiteral("Der Plan braucht einen Namen, z. B. „Woche 3“.");
    else if (plan.until < plan.from)
        problem = QStringLiteral("Der letzte Tag liegt vor dem ersten.");
    else if (plan.items.isEmpty())
        problem = QStringLiteral("Der Plan hat noch keinen Eintrag: Aufgabenart und Reihen wählen, dann "
                                 "„Hinzufügen“.");
    if (!problem.isEmpty()) {
        win::MessageBox(this, problem);
        return;
    }
    send_->setEnabled(false);
    send_->setText(QStringLiteral("Wird gesendet..."));
    task_.start(SchoolConnection::ConfiguredForTeachers(), ClassView::StatementSeconds,
                [plan](QSqlDatabase &db) mutable {
                    return plan.id.isEmpty() ? SchoolPlans::Add(db, plan) : SchoolPlans::Change(db, plan);
                });
}

void PlanEditor::sent(const SchoolResult &result)
{
    send_->setEnabled(true);
    send_->setText(QStringLiteral("Plan &senden"));
    if (result.ok()) {
        accept();
        return;
    }
    win::MessageBox(this, result.message());
}
