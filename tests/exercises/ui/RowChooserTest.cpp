// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/RowChooser.h"
#include "exercises/ui/PadButton.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks a dialog that lets the user pick one of the rows 1 to 10 by a click or a digit key. A
// choice closes the dialog, so each case opens its own and then reads the result, the chosen row
// and whether it is still visible. Keys are found by their text, which therefore has to be the
// plain number; without a match the result is null.
PadButton *keyFor(const RowChooser &chooser, int row)
{
    for (PadButton *button : chooser.Buttons())
        if (button->text() == QString::number(row))
            return button;
    return nullptr;
}

} // namespace

// Ten large keys 1 to 10 under the question; one click chooses and closes.
TEST(RowChooser, OneClickChooses)
{
    for (int row = 1; row <= RowChooser::Rows; ++row) {
        SCOPED_TRACE(row);
        RowChooser chooser(nullptr, QStringLiteral("Welche Reihe?"));
        ASSERT_EQ(chooser.Buttons().size(), RowChooser::Rows);
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Welche Reihe?"));
        PadButton *key = keyFor(chooser, row);
        ASSERT_NE(key, nullptr);
        EXPECT_GE(key->width(), 48);
        EXPECT_GE(key->height(), 48);
        // The dialog was opened with show, which does not block, so the outcome can be read right
        // after the click.
        QTest::mouseClick(key, Qt::LeftButton);
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.Chosen(), row);
        EXPECT_FALSE(chooser.isVisible());
    }
}

// The keyboard's digits choose too, 0 for 10; other keys choose nothing, Escape closes without a row.
TEST(RowChooser, KeysChooseAndEscapeDoesNot)
{
    struct Row
    {
        const char *Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        // 0 means that no row was chosen; it cannot be confused with a row, since those start at
        // 1.
        int Chosen;
    };
    const Row rows[] = {
        {"1", Qt::Key_1, Qt::NoModifier, 1},
        {"9", Qt::Key_9, Qt::NoModifier, 9},
        {"0 is 10", Qt::Key_0, Qt::NoModifier, 10},
        {"the number block's 5", Qt::Key_5, Qt::KeypadModifier, 5},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
        {"Alt+3 is no digit", Qt::Key_3, Qt::AltModifier, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        RowChooser chooser(nullptr, QStringLiteral("Durch welche Zahl?"));
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        QTest::keyClick(&chooser, row.Key, row.Modifiers);
        EXPECT_EQ(chooser.Chosen(), row.Chosen);
        // QDialog starts with the result Rejected, so this also holds for a dialog that is still
        // open. The next line tells the two apart: after the letter it stays visible, after Escape
        // it is gone.
        EXPECT_EQ(chooser.result(), row.Chosen ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(chooser.isVisible(), row.Key != Qt::Key_Escape && !row.Chosen);
    }
}
