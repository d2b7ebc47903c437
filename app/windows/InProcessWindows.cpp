// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/InProcessWindows.h"

#include "records/school/ui/ClassView.h"
#include "records/ui/ProgressView.h"
#include "worksheets/ui/WorksheetDialog.h"

// Each adults' window is a local object run by its own exec(), so a call returns only once that
// window has closed, and only the progress window hands back a result.
std::optional<AdultWindows::PractiseRequest>
InProcessWindows::ShowProgress(RecordStore &store, const QString &childId, const QString &unsaved,
                               const std::optional<QString> &schoolLine, QWidget *parent)
{
    ProgressView view(store, childId, parent);
    view.ShowUnsaved(unsaved);
    // An empty string still reaches the view; only nullopt skips this.
    if (schoolLine)
        view.ShowSchoolLine(*schoolLine);
    view.exec();
    // Read after exec(), while view still exists.
    if (const auto &practise = view.Practise())
        return PractiseRequest{practise->Menu, practise->ChildId};
    return std::nullopt;
}

void InProcessWindows::ShowClasses(QWidget *parent, std::function<void(bool)> helpUsed)
{
    ClassView view(parent, std::move(helpUsed));
    view.Load(); // without its figures the view says why and offers to try again
    view.exec();
}

void InProcessWindows::ShowWorksheets(QWidget *parent, std::function<void(bool)> helpUsed)
{
    // helpUsed is moved from here, so don't call it below.
    WorksheetDialog dialog(parent, std::move(helpUsed));
    dialog.exec();
}
