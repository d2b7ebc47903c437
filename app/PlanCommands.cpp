// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlanCommands.h"

#include "app/ExerciseCommands.h"
#include "app/RecordCommands.h"
#include "app/pimoApp.h"
#include "exercises/core/ExerciseKinds.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "records/RecordStore.h"
#include "records/WorkPlans.h"
#include "records/school/SchoolConnection.h"
#include "records/ui/PlanWindow.h"
#include "resources/ResourceIds.h"
#include "worksheets/WorksheetKinds.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

// What the child reads for an item: the series' title with its row or limit ("Einmaleins mit 7"), or the
// menu's text when the child chooses the limit itself.
QString itemTitle(const WorkPlan::Item &item)
{
    const ExerciseKind *kind = ExerciseKinds::ByName(item.Kind);
    if (!kind)
        return item.Kind;
    if (!kind->AsksLimit())
        return WorksheetKinds::Title(*kind, kind->Limit);
    if (item.Limit > 0)
        return WorksheetKinds::Title(*kind, qint16(item.Limit));
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All()) {
        if (entry.Kind == kind)
            return WorksheetKinds::MenuName(entry);
    }
    return item.Kind;
}

} // namespace

PlanCommands::PlanCommands(pimoApp &app) : App(app)
{
    App.BindCommand(commands::CM_MYPLAN, [this] { CmMyPlan(); });
}

void PlanCommands::ShowAtStart()
{
    win::TDecoratedFrame *frame = App.GetMainWindow();
    // Plans come only to a school's computer.
    const bool school = !SchoolConnection::Configured().isEmpty();
    if (QAction *item = frame ? frame->MenuAction(commands::CM_MYPLAN) : nullptr)
        item->setVisible(school);
    Waiting = false;
    if (school && !ShownThisRun)
        (void)Show(); // without a current plan the child just goes on
}

void PlanCommands::PlansFetched()
{
    if (ShownThisRun)
        return;
    Waiting = true;
    ShowWhenItFits();
}

void PlanCommands::CommandDone()
{
    if (Waiting)
        ShowSoon();
}

void PlanCommands::ShowSoon()
{
    // Once the caller has finished too (the menu, the accelerator).
    QTimer::singleShot(0, &App, [this] { ShowWhenItFits(); });
}

void PlanCommands::ShowWhenItFits()
{
    const win::TDecoratedFrame *frame = App.GetMainWindow();
    if (!Waiting || ShownThisRun || !frame || !frame->isVisible() || frame->isMinimized() ||
        QApplication::activeModalWidget())
        return;
    // A menu the child closes without choosing is no command.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        QObject::connect(
            menu, &QMenu::aboutToHide, &App, [this] { ShowSoon(); }, Qt::SingleShotConnection);
        return;
    }
    if (QApplication::activePopupWidget())
        return;
    Waiting = false;
    (void)Show();
}

void PlanCommands::CmMyPlan()
{
    if (!Show())
        win::MessageBox(App.GetMainWindow(),
                        QStringLiteral("Im Moment gibt es keinen Plan für deine Klasse."));
}

bool PlanCommands::Show()
{
    for (bool first = true;; first = false) {
        const QList<WorkPlan> plans = WorkPlans::Current(WorkPlans::Load(), QDate::currentDate());
        if (plans.isEmpty())
            return !first;
        ShownThisRun = true;
        // The series just played is in the file before it is counted.
        App.GetRecords().Flush();
        const std::optional<ChildProfile> &child = App.GetRecords().Child();
        const RecordFilter filter = child ? RecordFilter::ChildId(child->Id) : RecordFilter::NoName();
        QList<QList<int>> played;
        {
            RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
            for (const WorkPlan &plan : plans)
                played.append(WorkPlans::Played(store, filter, plan));
        }
        PlanWindow window(App.GetMainWindow(), plans, played, itemTitle);
        if (window.exec() != QDialog::Accepted || !window.Chosen())
            return true;
        if (const ExerciseKind *kind = ExerciseKinds::ByName(window.Chosen()->Kind))
            App.GetExercises().Start(*kind, qint16(window.Chosen()->Limit));
    }
}
