// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ChooseDialog.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace actions;

namespace {

// Runs ChooseDialog on prepared list data and checks both what the user sees and what the caller
// gets back. The caller's TListBoxData goes in with names and a selection, and the dialog writes
// the pick into the same object. run() calls its lambda once the dialog is up, so the list is read
// there, before the row's action ends the dialog; the data is read after run() has returned.
constexpr int List = 9003;

// The list data as the background command builds it: the installed pictures, then "schueler.bmp", the first
// entry selected.
win::TListBoxData pictures(const QStringList &installed)
{
    win::TListBoxData data;
    for (const QString &name : installed)
        data.AddString(name);
    data.AddString(QStringLiteral("schueler.bmp"));
    // Counts in the order of adding, not of showing: with zoo, Affe and baum this selects zoo.bmp,
    // which stands last once sorted. With nothing installed it is schueler.bmp.
    data.Select(0);
    return data;
}

} // namespace

TEST(ChooseDialog, ShowsTheNamesSortedAndHandsBackThePick)
{
    struct Row
    {
        const char *Name;
        QStringList Installed;
        Action Act;
        QStringList Shown;
        QString ShownSelected;
        int Result;
        QString Picked;
    };
    // selectRow counts in the sorted list, so in "another pick" row 0 is Affe.bmp although zoo.bmp
    // was added first. In the two rows that end with 2, row 0 is schueler.bmp, and the pick must
    // still be zoo.bmp: moving in the list changes nothing until button 1 is clicked.
    const std::vector<Row> rows = {
        {"no installed pictures",
         {},
         click(1),
         {QStringLiteral("schueler.bmp")},
         QStringLiteral("schueler.bmp"),
         1,
         QStringLiteral("schueler.bmp")},
        {"sorted regardless of case, the selection stays on its name",
         {QStringLiteral("zoo.bmp"), QStringLiteral("Affe.bmp"), QStringLiteral("baum.bmp")},
         click(1),
         {QStringLiteral("Affe.bmp"), QStringLiteral("baum.bmp"), QStringLiteral("schueler.bmp"),
          QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         1,
         QStringLiteral("zoo.bmp")},
        {"another pick",
         {QStringLiteral("zoo.bmp"), QStringLiteral("Affe.bmp")},
         then(selectRow(List, 0), click(1)),
         {QStringLiteral("Affe.bmp"), QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         1,
         QStringLiteral("Affe.bmp")},
        {"Abbruch",
         {QStringLiteral("zoo.bmp")},
         then(selectRow(List, 0), click(2)),
         {QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         2,
         QStringLiteral("zoo.bmp")},
        {"Escape",
         {QStringLiteral("zoo.bmp")},
         then(selectRow(List, 0), key(List, Qt::Key_Escape)),
         {QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         2,
         QStringLiteral("zoo.bmp")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        win::TListBoxData data = pictures(row.Installed);
        ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
        QStringList shown;
        QString shownSelected;
        const int result = run(dialog, [&](win::TDialog &d) {
            shown = rowsOf(d, List);
            // currentItem() is null when no row is current; the text then stays empty and the
            // comparison below reports it.
            if (const QListWidgetItem *current = d.ControlAs<QListWidget>(List)->currentItem())
                shownSelected = current->text();
            row.Act(d);
        });
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(shownSelected, row.ShownSelected);
        EXPECT_EQ(result, row.Result);
        EXPECT_EQ(data.GetSelString(80), row.Picked);
        // After Abbruch or Escape only the selection is checked; the order of the strings is left
        // open.
        if (row.Result == 1) {
            EXPECT_EQ(data.GetStrings(), row.Shown) << "written back in the list's order";
        }
    }
}

TEST(ChooseDialog, SelectedNameIsCutToTheCallersRoom)
{
    win::TListBoxData data = pictures({QString(100, QLatin1Char('a')) + QStringLiteral(".bmp")});
    ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
    ASSERT_EQ(run(dialog, click(1)), 1);
    // The name has 100 + 4 = 104 characters. A room of 80 yields 79 of them, so the ending is lost
    // and one place stays unused.
    EXPECT_EQ(data.GetSelString(80), QString(79, QLatin1Char('a')));
}

TEST(ChooseDialog, HelpOpensContext113AndReportsWhetherItOpened)
{
    // The data is made inside the lambda, so each of the two runs, help opening and help failing,
    // starts with a fresh list that outlives its dialog.
    checks::expectHelpButton(113, [](const checks::HelpUsed &used, const checks::PressHelp &press) {
        win::TListBoxData data = pictures({});
        ChooseDialog dialog(nullptr, data, 2200, used);
        press(dialog);
    });
}

TEST(ChooseDialog, Template)
{
    win::TListBoxData data = pictures({});
    ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
    checks::expectTemplate(dialog, "Wähle Hintergrundbild", {173, 72},
                           {{1, "&Installieren"}, {998, "&Hilfe"}});
    EXPECT_TRUE(dialog.ControlAs<QListWidget>(List)->isSortingEnabled());
}
