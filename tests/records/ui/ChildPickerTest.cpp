// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildPicker.h"
#include "support/QtPrinters.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Plays key presses into a shown picker and compares the number of the chosen child, with 0
// standing for none. The profiles made here are numbered from 1, so 0 never belongs to a child.
QList<ChildProfile> children(int count)
{
    QList<ChildProfile> list;
    for (int i = 1; i <= count; ++i)
        list.append({i, QStringLiteral("id%1").arg(i), QStringLiteral("Kind%1").arg(i), {}, {}, {}, {}});
    return list;
}

struct Keys
{
    const char *Name;
    int Children;
    QList<Qt::Key> Pressed;
    int Chosen; // number of the child, 0: without a name
};

// The buttons stand in rows of four with the nameless one last. With six children, Down goes from
// 1 to 5; Down, Up and Right go 1, 5, 1, 2.
const Keys rows[] = {
    {"Enter takes the first", 2, {Qt::Key_Return}, 1},
    {"right then Enter", 2, {Qt::Key_Right, Qt::Key_Return}, 2},
    {"right to without a name", 2, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter}, 0},
    {"left stops at the first", 2, {Qt::Key_Left, Qt::Key_Return}, 1},
    {"down one row of four", 6, {Qt::Key_Down, Qt::Key_Return}, 5},
    {"down and up again", 6, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return}, 2},
    {"Escape practises without a name", 2, {Qt::Key_Right, Qt::Key_Escape}, 0},
};

TEST(ChildPickerTest, KeyboardChoosesAChildOrNone)
{
    for (const Keys &row : rows) {
        SCOPED_TRACE(row.Name);
        ChildPicker picker(children(row.Children), nullptr);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        picker.activateWindow();
        ASSERT_EQ(picker.Buttons().size(), row.Children + 1);
        EXPECT_EQ(picker.Buttons().last()->text(), QStringLiteral("Ohne Namen"));
        // Each key goes to the widget that has the focus at that moment, since an arrow key may
        // have moved it to another button.
        for (const Qt::Key key : row.Pressed)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &picker, key);
        EXPECT_FALSE(picker.isVisible());
        EXPECT_EQ(picker.Chosen() ? picker.Chosen()->Number : 0, row.Chosen);
    }
}

} // namespace
