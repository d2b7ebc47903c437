// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TCenterDialog.h"
#include "support/ScreenOverride.h"
#include "support/Templates.h"

#include <QWidget>
#include <gtest/gtest.h>

// Puts a fresh dialog through a table of screen and dialog sizes and compares its position after
// Create with the centre of the overridden screen. The override must stand and the size be fixed
// before Create, since the position follows from both.
TEST(TCenterDialog, CentresOnTheScreenWhateverTheParent)
{
    struct Row
    {
        const char *Name;
        QSize Screen;
        QSize Dialog;
        QPoint Parent;
        QPoint Expected;
    };
    // Half the difference, truncated towards zero: (640 - 301) / 2 gives 169, and (480 - 501) / 2
    // gives -10, not -11.
    const Row rows[] = {
        {"300x200 on 640x480", {640, 480}, {300, 200}, {0, 0}, {170, 140}},
        {"odd remainder truncates", {640, 480}, {301, 201}, {0, 0}, {169, 139}},
        {"parent in a far corner", {640, 480}, {300, 200}, {600, 440}, {170, 140}},
        {"wider than the screen", {640, 480}, {700, 200}, {0, 0}, {-30, 140}},
        {"taller than the screen", {640, 480}, {300, 501}, {0, 0}, {170, -10}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        ScreenOverride screen(row.Screen.width(), row.Screen.height());
        QWidget parent;
        parent.move(row.Parent);
        TCenterDialog dialog(&parent, templates::dialog(1, QRect(5, 5, 100, 50), QStringLiteral("Test")));
        dialog.setFixedSize(row.Dialog);
        dialog.Create();
        EXPECT_EQ(dialog.pos(), row.Expected);
    }
}
