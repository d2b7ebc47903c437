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

// Lets a teacher put together a work plan and sends it to the school database. The constructor
// builds the form, and "Hinzufügen" turns the chosen kind, limit and series into a line of the
// list through AddItem, which stores the values under the roles below. Plan reads the controls and
// these roles back into a WorkPlan. Send checks that plan and hands it to a background task, whose
// answer comes back in Sent. A plan opened for a change takes the same path and differs only in
// its id, which decides between adding and changing.
constexpr int KindRole = Qt::UserRole + 1;
constexpr int LimitRole = Qt::UserRole + 2;
constexpr int SeriesRole = Qt::UserRole + 3;
// A plan for a week unless the teacher says otherwise.
constexpr int kDefaultDays = 6;

} // namespace

// Builds the form for a new plan. PlanId stays empty here, and Send takes an empty id as the sign
// to add a plan. The second constructor runs this one first and then fills in its values.
PlanEditor::PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts)
    : QDialog(parent), Class(new QComboBox), Title(new QLineEdit), From(new QDateEdit(QDate::currentDate())),
      Until(new QDateEdit(QDate::currentDate().addDays(kDefaultDays))), Kind(new QComboBox),
      Limit(new QSpinBox), Series(new QSpinBox), Items(new QListWidget),
      SendButton(new QPushButton(QStringLiteral("Plan &senden"))), MenuTexts(kindTexts)
{
    setWindowTitle(QStringLiteral("Neuer Arbeitsplan"));
    // Editable, so that a class missing from the list can be typed in.
    Class->setEditable(true);
    Class->lineEdit()->setMaxLength(WorkPlan::MaxClass);
    Class->addItems(classes);
    Class->setObjectName(QStringLiteral("class"));
    Title->setObjectName(QStringLiteral("title"));
    Title->setMaxLength(WorkPlan::MaxTitle);
    Title->setPlaceholderText(QStringLiteral("z. B. Woche 3"));
    for (QDateEdit *date : {From, Until}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    From->setObjectName(QStringLiteral("from"));
    Until->setObjectName(QStringLiteral("until"));
    // The menu text is what the teacher sees; the short name goes along as the entry's data and is
    // what the plan stores.
    for (const auto &[shortName, text] : WorksheetKinds::MenuNames())
        Kind->addItem(text, shortName);
    Kind->setObjectName(QStringLiteral("kind"));
    // The kinds' names are long; the field may be narrower than the longest on a small screen.
    Kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Kind->setMinimumContentsLength(16);
    // 0 is the lowest value, so the box shows "wie im Menü" for it; in an item it means that no
    // limit was set.
    Limit->setRange(0, TypedLimit::Largest);
    Limit->setSpecialValueText(QStringLiteral("wie im Menü"));
    Limit->setObjectName(QStringLiteral("limit"));
    Series->setRange(1, WorkPlan::MaxSeries);
    Series->setObjectName(QStringLiteral("series"));
    const auto suffix = [this](int count) {
        Series->setSuffix(QLatin1Char(' ') +
                          german::Noun(count, QStringLiteral("Reihe"), QStringLiteral("Reihen")));
    };
    // valueChanged fires only on a change, so the first suffix is set by hand: " Reihe" at 1, "
    // Reihen" at 3.
    suffix(Series->value());
    connect(Series, &QSpinBox::valueChanged, this, suffix);
    Items->setObjectName(QStringLiteral("items"));

    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(QStringLiteral("&Klasse:"), Class);
    form->addRow(QStringLiteral("&Name:"), Title);
    form->addRow(QStringLiteral("&Von:"), From);
    form->addRow(QStringLiteral("&Bis:"), Until);
    form->addRow(QStringLiteral("&Eintrag:"), Kind);
    auto *item = new QHBoxLayout;
    item->addWidget(Limit);
    item->addWidget(Series);
    auto *add = new QPushButton(QStringLiteral("&Hinzufügen"));
    item->addWidget(add, 1);
    form->addRow(QString(), item);
    form->addRow(QStringLiteral("Einträge:"), Items);
    auto *remove = new QPushButton(QStringLiteral("Eintrag ent&fernen"));
    form->addRow(QString(), remove);
    win::LevelLabels(*form);
    connect(add, &QPushButton::clicked, this, [this] {
        const QString kind = Kind->currentData().toString();
        const ExerciseKind *known = ExerciseKinds::ByName(kind);
        // The limit box keeps its number when the kind changes. With 7 left in it, a kind that
        // asks for no limit still gets 0.
        const int limit = known && known->AsksLimit() ? Limit->value() : 0;
        if (known && limit > 0) {
            // A limit that does not suit the kind is refused here, before it becomes an item; Send
            // does not look at limits again.
            if (const std::optional<QString> problem = TypedLimit::Problem(*known, qint16(limit))) {
                win::MessageBox(this, *problem);
                return;
            }
        }
        AddItem({kind, limit, Series->value()});
    });
    // Deleting an item also takes it out of its list. With no current item the pointer is null and
    // nothing happens.
    connect(remove, &QPushButton::clicked, this, [this] { delete Items->currentItem(); });
    // On a small screen at a large zoom the fields scroll, the buttons stay in sight.
    auto *scroll = new QScrollArea;
    scroll->setWidget(fields);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"));
    SendButton->setDefault(true);
    connect(SendButton, &QPushButton::clicked, this, &PlanEditor::Send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The task reports through this signal once it is done, so Send need not wait and the window
    // stays usable.
    connect(&Task, &SchoolTask::Done, this, &PlanEditor::Sent);
    auto *buttons = new ButtonFlow;
    buttons->addWidget(SendButton);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // Everything in sight where the screen has room for it; scrolling only on a small screen.
    const QSize whole = fields->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width(), 0) +
                        QSize(0, buttons->sizeHint().height() + layout->spacing()) +
                        QSize(layout->contentsMargins().left() + layout->contentsMargins().right(),
                              layout->contentsMargins().top() + layout->contentsMargins().bottom());
    // The screen's bound comes last, so it wins over the least width: where 500 pixels are
    // available, 520 becomes 480 and the fields scroll.
    resize((whole + QSize(0, fontMetrics().height()))
               .expandedTo(QSize(520, 0))
               .boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
}

// Fills the form from an existing plan. Keeping its id makes Send change that plan instead of
// adding a second one. Its items go in through AddItem directly, without the limit check of
// "Hinzufügen".
PlanEditor::PlanEditor(QWidget *parent, const QStringList &classes, const KindTexts &kindTexts,
                       const WorkPlan &plan)
    : PlanEditor(parent, classes, kindTexts)
{
    setWindowTitle(QStringLiteral("Arbeitsplan „%1“ ändern").arg(plan.Title));
    PlanId = plan.Id;
    Class->setCurrentText(plan.SchoolClass);
    Title->setText(plan.Title);
    From->setDate(plan.From);
    Until->setDate(plan.Until);
    for (const WorkPlan::Item &item : plan.Items)
        AddItem(item);
}

// Appends one line to the list. The text is for reading only: a limit of 7 adds "(7)" after the
// kind's name, a limit of 0 adds nothing. Plan rebuilds the item from the three roles, so a new
// field of an item needs a role here and a read there.
void PlanEditor::AddItem(const WorkPlan::Item &item)
{
    const QString text = item.Limit > 0
                             ? QStringLiteral("%1 (%2)").arg(MenuTexts.Text(item.Kind)).arg(item.Limit)
                             : MenuTexts.Text(item.Kind);
    // Passing the list as parent appends the item and makes the list its owner.
    auto *entry = new QListWidgetItem(
        QStringLiteral("%1: %2").arg(
            german::Count(item.Series, QStringLiteral("Reihe"), QStringLiteral("Reihen")), text),
        Items);
    entry->setData(KindRole, item.Kind);
    entry->setData(LimitRole, item.Limit);
    entry->setData(SeriesRole, item.Series);
}

// Reads the controls as they stand and checks nothing; an empty class or an empty list comes back
// as such. The items keep the order of the list.
WorkPlan PlanEditor::Plan() const
{
    WorkPlan plan;
    plan.Id = PlanId;
    plan.SchoolClass = Class->currentText().trimmed();
    // Inner runs of blanks shrink too, so "  Woche   3 " becomes "Woche 3"; the class loses only
    // the blanks at its ends.
    plan.Title = Title->text().simplified();
    plan.From = From->date();
    plan.Until = Until->date();
    for (int row = 0; row < Items->count(); ++row) {
        const QListWidgetItem *entry = Items->item(row);
        plan.Items.append({entry->data(KindRole).toString(), entry->data(LimitRole).toInt(),
                           entry->data(SeriesRole).toInt()});
    }
    return plan;
}

// Checks the plan and starts sending it. The tests run in order and only the first problem is
// shown. A plan of one day, with both dates equal, passes, and so does one with exactly MaxItems
// items.
void PlanEditor::Send()
{
    WorkPlan plan = Plan();
    QString problem;
    if (plan.SchoolClass.isEmpty())
        problem = QStringLiteral("Für welche Klasse ist der Plan?");
    else if (plan.Title.isEmpty())
        problem = QStringLiteral("Der Plan braucht einen Namen, z. B. „Woche 3“.");
    else if (plan.Until < plan.From)
        problem = QStringLiteral("Der letzte Tag liegt vor dem ersten.");
    else if (plan.Items.isEmpty())
        problem = QStringLiteral("Der Plan hat noch keinen Eintrag: Aufgabenart und Reihen wählen, dann "
                                 "„Hinzufügen“.");
    else if (plan.Items.size() > WorkPlan::MaxItems)
        problem = QStringLiteral("Ein Plan hat höchstens %1 Einträge.").arg(WorkPlan::MaxItems);
    if (!problem.isEmpty()) {
        win::MessageBox(this, problem);
        return;
    }
    // Disabled before the task starts, so that a second click cannot send the plan twice; Sent
    // enables it again.
    SendButton->setEnabled(false);
    SendButton->setText(QStringLiteral("Wird gesendet..."));
    // The work runs in another thread, where widgets must not be touched, so it takes its own copy
    // of the plan. "mutable" lets Add and Change receive that copy as a non-const object.
    Task.Start(SchoolConnection::ConfiguredForTeachers(), ClassView::StatementSeconds,
               [plan](QSqlDatabase &db) mutable {
                   return plan.Id.isEmpty() ? SchoolPlans::Add(db, plan) : SchoolPlans::Change(db, plan);
               });
}

// Takes the server's answer. The button is restored first, since after a failure the window stays
// open with all entries kept and the teacher can send again. Only success closes it.
void PlanEditor::Sent(const SchoolResult &result)
{
    SendButton->setEnabled(true);
    SendButton->setText(QStringLiteral("Plan &senden"));
    if (result.Ok()) {
        accept();
        return;
    }
    win::MessageBox(this, result.Message());
}
