// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ChooseDialog.h"
#include "dialogs/DialogActions.h"
#include "support/Fakes.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace actions;

namespace {

constexpr int List = 9003;

// The list data as the background command builds it: the installed pictures, then "schueler.bmp", the first
// entry selected.
win::TListBoxData pictures(const QStringList &installed)
{
    win::TListBoxData data;
    for (const QString &name : installed)
        data.AddString(name);
    data.AddString(QStringLiteral("schueler.bmp"));
    data.Select(0);
    return data;
}

QStringList shownNames(win::TDialog &dialog)
{
    QStringList names;
    const auto *list = dialog.ControlAs<QListWidget>(List);
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

Action pickRow(int row)
{
    return [row](win::TDialog &d) { d.ControlAs<QListWidget>(List)->setCurrentRow(row); };
}

} // namespace

TEST(ChooseDialog, ShowsTheNamesSortedAndHandsBackThePick)
{
    struct Row
    {
        const char *name;
        QStringList installed;
        Action act;
        QStringList shown;
        QString shownSelected;
        int result;
        QString picked;
    };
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
         then(pickRow(0), click(1)),
         {QStringLiteral("Affe.bmp"), QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         1,
         QStringLiteral("Affe.bmp")},
        {"Abbruch",
         {QStringLiteral("zoo.bmp")},
         then(pickRow(0), click(2)),
         {QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         2,
         QStringLiteral("zoo.bmp")},
        {"Escape",
         {QStringLiteral("zoo.bmp")},
         then(pickRow(0), key(List, Qt::Key_Escape)),
         {QStringLiteral("schueler.bmp"), QStringLiteral("zoo.bmp")},
         QStringLiteral("zoo.bmp"),
         2,
         QStringLiteral("zoo.bmp")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        win::TListBoxData data = pictures(row.installed);
        ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
        QStringList shown;
        QString shownSelected;
        const int result = run(dialog, [&](win::TDialog &d) {
            shown = shownNames(d);
            if (const QListWidgetItem *current = d.ControlAs<QListWidget>(List)->currentItem())
                shownSelected = current->text();
            row.act(d);
        });
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(shownSelected, row.shownSelected);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(data.GetSelString(80), row.picked);
        if (row.result == 1) {
            EXPECT_EQ(data.GetStrings(), row.shown) << "written back in the list's order";
        }
    }
}

TEST(ChooseDialog, SelectedNameIsCutToTheCallersRoom)
{
    win::TListBoxData data = pictures({QString(100, QLatin1Char('a')) + QStringLiteral(".bmp")});
    ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
    ASSERT_EQ(run(dialog, click(1)), 1);
    EXPECT_EQ(data.GetSelString(80), QString(79, QLatin1Char('a')));
}

TEST(ChooseDialog, HelpOpensContext113AndReportsWhetherItOpened)
{
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "help opens" : "help fails");
        FakeHelpSystem help;
        help.result = opens;
        win::TListBoxData data = pictures({});
        std::optional<bool> used;
        ChooseDialog dialog(nullptr, data, 2200, [&](bool u) { used = u; });
        EXPECT_EQ(run(dialog, then(click(998), click(2))), 2) << "help leaves the dialog open";
        ASSERT_EQ(help.calls.size(), 1u);
        EXPECT_EQ(help.calls[0].file, QStringLiteral("pimo.hlp"));
        EXPECT_EQ(help.calls[0].command, win::HELP_CONTEXT);
        EXPECT_EQ(help.calls[0].data, 113u);
        EXPECT_EQ(used, opens);
    }
}

TEST(ChooseDialog, Template)
{
    win::TListBoxData data = pictures({});
    ChooseDialog dialog(nullptr, data, 2200, [](bool) {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wähle Hintergrundbild"));
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 173, 72)).size());
    EXPECT_EQ(dialog.GetDlgItemText(1), QStringLiteral("&Installieren"));
    EXPECT_EQ(dialog.GetDlgItemText(998), QStringLiteral("&Hilfe"));
    EXPECT_TRUE(dialog.ControlAs<QListWidget>(List)->isSortingEnabled());
}
