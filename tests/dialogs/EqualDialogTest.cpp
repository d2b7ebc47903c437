// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EqualDialog.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace actions;

namespace {
constexpr int Field = 9000;
} // namespace

// The callers preset the limit to 21 and the flag to 1, and start a series only while the flag is 1 and the
// limit is not 0.
TEST(EqualDialog, OkStoresTheLimitAbbruchSetsTheFlag)
{
    struct Row
    {
        const char *Name;
        Action Act;
        QString Shown; // the field's text before the dialog ends
        qint16 Limit;
        qint16 Flag;
    };
    const std::vector<Row> rows = {
        {"the preset confirmed", click(1), QStringLiteral("21"), 21, 1},
        {"typing replaces the preset", then(type(Field, "7"), click(1)), QStringLiteral("7"), 7, 1},
        {"99 is the largest", then(type(Field, "995"), click(1)), QStringLiteral("99"), 99, 1},
        {"a letter has no effect", then(type(Field, "q"), click(1)), QStringLiteral("21"), 21, 1},
        {"two digits at most", then(key(Field, Qt::Key_End), then(type(Field, "3"), click(1))),
         QStringLiteral("21"), 21, 1},
        {"a cleared field gives 0", then(key(Field, Qt::Key_Delete), click(1)), QString(), 0, 1},
        {"Enter is OK", then(type(Field, "12"), key(Field, Qt::Key_Return)), QStringLiteral("12"), 12, 1},
        {"Abbruch", then(type(Field, "12"), click(2)), QStringLiteral("12"), 21, 2},
        {"Escape", then(type(Field, "12"), key(Field, Qt::Key_Escape)), QStringLiteral("12"), 21, 2},
        {"closing the window counts as confirming the limit held", then(type(Field, "12"), close()),
         QStringLiteral("12"), 21, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        qint16 limit = 21;
        qint16 flag = 1;
        EqualDialog dialog(nullptr, limit, flag);
        QString shown;
        const int result = run(dialog, [&](win::TDialog &d) {
            // The last step ends the dialog; the field is read just before it.
            QObject::connect(&d, &QDialog::finished, &d, [&] { shown = d.GetDlgItemText(Field); });
            row.Act(d);
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(limit, row.Limit);
        EXPECT_EQ(flag, row.Flag);
    }
}

TEST(EqualDialog, Template)
{
    qint16 limit = 21;
    qint16 flag = 1;
    EqualDialog dialog(nullptr, limit, flag);
    checks::expectTemplate(dialog, "Eingabe der Grenze", {129, 52}, {{1, "OK"}, {2, "Abbruch"}});
}

// The template is narrower than its caption; shown, the dialog is wide enough for "Eingabe der Grenze"
// and the frame's buttons, and still centred.
TEST(EqualDialog, CaptionIsShownWhole)
{
    qint16 limit = 21;
    qint16 flag = 1;
    EqualDialog dialog(nullptr, limit, flag);
    const int templateWidth = dialog.width();
    actions::run(dialog, [&](win::TDialog &d) {
        QFont caption = d.font();
        caption.setBold(true);
        EXPECT_GT(d.width(), templateWidth);
        EXPECT_GE(d.width(), QFontMetrics(caption).horizontalAdvance(d.windowTitle()) + 100);
        d.close();
    });
}
