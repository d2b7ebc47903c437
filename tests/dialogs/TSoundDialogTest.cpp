// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TSoundDialog.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace actions;

namespace {
// Checks how TSoundDialog carries a 16-bit flag into its check box and back. The dialog works on
// the caller's variable: it shows any value but 0 as checked, OK stores 1 or 0, and every other
// way out leaves the variable as it was. A table pairs each starting flag with an action, the
// result and the flag afterwards.
constexpr int Switch = 101;
} // namespace

TEST(TSoundDialog, CheckBoxShowsTheFlagAndOkStoresOneOrZero)
{
    struct Row
    {
        const char *Name;
        qint16 Flag;
        bool Shown;
        Action Act;
        int Result;
        qint16 After;
    };
    const std::vector<Row> rows = {
        {"on", 1, true, click(1), 1, 1},
        {"off", 0, false, click(1), 1, 0},
        {"any other value is on, and OK stores 1", 5, true, click(1), 1, 1},
        {"a negative value is on too", -1, true, click(1), 1, 1},
        {"switched off", 1, true, then(click(Switch), click(1)), 1, 0},
        {"switched on with the space bar", 0, false, then(key(Switch, Qt::Key_Space), click(1)), 1, 1},
        {"Enter is OK", 0, false, then(click(Switch), key(Switch, Qt::Key_Return)), 1, 1},
        {"Abbruch leaves the flag", 5, true, then(click(Switch), click(2)), 2, 5},
        {"Escape leaves the flag", 0, false, then(click(Switch), key(Switch, Qt::Key_Escape)), 2, 0},
        {"closing leaves the flag", 0, false, then(click(Switch), close()), 2, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        qint16 flag = row.Flag;
        TSoundDialog dialog(nullptr, flag);
        // Starts as the opposite of what is expected, so a script that never ran cannot pass.
        bool shown = !row.Shown;
        const int result = run(dialog, [&](win::TDialog &d) {
            shown = d.ControlAs<QCheckBox>(Switch)->isChecked();
            row.Act(d);
        });
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(result, row.Result);
        // A flag of 5 tells the two ways apart: OK turns it into 1, Abbruch keeps the 5.
        EXPECT_EQ(flag, row.After);
    }
}

TEST(TSoundDialog, Template)
{
    qint16 flag = 1;
    TSoundDialog dialog(nullptr, flag);
    checks::expectTemplate(dialog, "Sound", {149, 56},
                           {{Switch, "Einschalten/Ausschalten"}, {1, "OK"}, {2, "Abbruch"}});
    // The box has to be reachable with the Tab key.
    EXPECT_TRUE(dialog.ControlAs<QCheckBox>(Switch)->focusPolicy() & Qt::TabFocus);
}
