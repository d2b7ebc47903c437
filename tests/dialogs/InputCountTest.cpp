// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InputCount.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace actions;

namespace {
// The control id of the edit field. The key and type actions send their input to it, and the
// handler reads its text back through the same id.
constexpr int Field = 9001;
} // namespace

// Every row opens a new dialog on its own copy of the start value, edits the field, notes what the
// field shows and then leaves the dialog. What is shown and what is stored are checked apart
// because they can differ: 1234 stays whole in the field, but OK stores 123.
TEST(InputCount, FieldTakesThreeDigitsAndOkStoresThem)
{
    struct Row
    {
        const char *Name;
        qint16 Start;
        Action Edit;
        QString Shown; // the field's text after the edit
        Action End;
        qint16 Value;
    };
    const Action ok = click(1);
    // The limit of three digits holds for typing as well as for storing. With the cursor after
    // "20", typing "5678" gets only the 5 in and gives 205. A start value of 1234 is already over
    // the limit, so a further digit is refused while Backspace still works and leaves 123.
    const std::vector<Row> rows = {
        {"opens with the value", 20, nothing(), QStringLiteral("20"), ok, 20},
        {"typing replaces the value, selected at the start", 20, type(Field, "7"), QStringLiteral("7"), ok,
         7},
        {"a letter has no effect", 20, type(Field, "x"), QStringLiteral("20"), ok, 20},
        {"letters between digits are left out", 20, type(Field, "4a2"), QStringLiteral("42"), ok, 42},
        {"three digits at most", 20, then(key(Field, Qt::Key_End), type(Field, "5678")),
         QStringLiteral("205"), ok, 205},
        {"a cleared field gives 0", 20, key(Field, Qt::Key_Backspace), QString(), ok, 0},
        {"999 is the largest", 20, type(Field, "9999"), QStringLiteral("999"), ok, 999},
        {"a longer value from a hand-edited file is shown whole", 1234, nothing(), QStringLiteral("1234"), ok,
         123},
        {"nothing can be added to it", 1234, then(key(Field, Qt::Key_End), type(Field, "5")),
         QStringLiteral("1234"), ok, 123},
        {"but it can be shortened", 1234, then(key(Field, Qt::Key_End), key(Field, Qt::Key_Backspace)),
         QStringLiteral("123"), ok, 123},
        {"a negative value is shown and kept", -5, nothing(), QStringLiteral("-5"), ok, -5},
        {"Enter is OK", 20, type(Field, "8"), QStringLiteral("8"), key(Field, Qt::Key_Return), 8},
        {"Abbruch leaves the value", 20, type(Field, "8"), QStringLiteral("8"), click(2), 20},
        {"Escape leaves the value", 20, type(Field, "8"), QStringLiteral("8"), key(Field, Qt::Key_Escape),
         20},
        {"closing leaves the value", 20, type(Field, "8"), QStringLiteral("8"), close(), 20},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // The dialog writes its result into this variable, so each row needs a fresh one that
        // outlives the dialog.
        qint16 value = row.Start;
        InputCount dialog(nullptr, value);
        QString shown;
        const int result = run(dialog, [&](win::TDialog &d) {
            row.Edit(d);
            // The text has to be taken between the edit and the end, while the dialog is still
            // open with the edited field.
            shown = d.GetDlgItemText(Field);
            row.End(d);
        });
        // OK gives 2 just as Abbruch does, so the result cannot tell whether the value was
        // accepted. Only the value itself shows that.
        EXPECT_EQ(result, 2) << "every way out ends through the close path";
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(value, row.Value);
    }
}

TEST(InputCount, TemplateAsTheCommandsUseIt)
{
    qint16 value = 5;
    InputCount dialog(nullptr, value);
    checks::expectTemplate(dialog, "Aufgabenanzahl", {159, 54}, {{1, "OK"}, {2, "Abbruch"}});
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(1)->isDefault());
    EXPECT_NE(dialog.ControlAs<QLineEdit>(Field), nullptr);
}
