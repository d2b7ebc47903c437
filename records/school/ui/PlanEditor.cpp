// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/PlanEditor.h"

#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/TypedLimit.h"
#include "platform/MessageBoxes.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolPlans.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
      limit_(new QSpinBox), series_(new QSpinBox), items_(new QListWidget), kindTexts_(kindTexts)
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
    limit_->setRange(0, TypedLimit::Largest);
    limit_->setSpecialValueText(QStringLiteral("wie im Menü"));
    limit_->setObjectName(QStringLiteral("limit"));
    series_->setRange(1, 50);
    series_->setSuffix(QStringLiteral(" Reihen"));
    series_->setObjectName(QStringLiteral("series"));
    items_->setObjectName(QStringLiteral("items"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Klasse:"), class_);
    form->addRow(QStringLiteral("&Name:"), title_);
    form->addRow(QStringLiteral("&Von:"), from_);
    form->addRow(QStringLiteral("&Bis:"), until_);
    auto *item = new QHBoxLayout;
    item->addWidget(kind_, 1);
    item->addWidget(limit_);
    item->addWidget(series_);
    auto *add = new QPushButton(QStringLiteral("&Hinzufügen"));
    item->addWidget(add);
    form->addRow(QStringLiteral("&Eintrag:"), item);
    form->addRow(QStringLiteral("Einträge:"), items_);
    auto *remove = new QPushButton(QStringLiteral("Eintrag ent&fernen"));
    form->addRow(QString(), remove);
    connect(add, &QPushButton::clicked, this, &PlanEditor::addItem);
    connect(remove, &QPushButton::clicked, this, [this] { delete items_->currentItem(); });

    auto *buttons = new QDialogButtonBox;
    QPushButton *send = buttons->addButton(QStringLiteral("Plan &senden"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(send, &QPushButton::clicked, this, [this] {
        if (Send())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void PlanEditor::addItem()
{
    const QString kind = kind_->currentData().toString();
    const ExerciseKind *known = ExerciseKinds::ByName(kind);
    const int limit = known && known->AsksLimit() ? limit_->value() : 0;
    if (known && limit > 0) {
        if (const std::optional<QString> problem = TypedLimit::Problem(*known, qint16(limit))) {
            win::MessageBox(this, *problem);
            return;
        }
    }
    const QString text =
        limit > 0 ? QStringLiteral("%1 (%2)").arg(kindTexts_.text(kind)).arg(limit) : kindTexts_.text(kind);
    auto *entry = new QListWidgetItem(QStringLiteral("%1 × %2").arg(series_->value()).arg(text), items_);
    entry->setData(KindRole, kind);
    entry->setData(LimitRole, limit);
    entry->setData(SeriesRole, series_->value());
}

WorkPlan PlanEditor::Plan() const
{
    WorkPlan plan;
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

bool PlanEditor::Send()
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
    if (problem.isEmpty()) {
        SchoolConnection connection;
        SchoolResult result = connection.open(SchoolConnection::ConfiguredForTeachers());
        if (result.ok()) {
            QSqlDatabase db = connection.database();
            result = SchoolPlans::Add(db, plan);
        }
        if (!result.detail().isEmpty())
            qWarning("pimo: %s", qPrintable(result.forLog()));
        problem = result.message();
    }
    if (!problem.isEmpty())
        win::MessageBox(this, problem);
    return problem.isEmpty();
}
