// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PlanWindow.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Opens the pupil's plan window with one plan of two items, one half done and one finished, and
// checks the button texts, their height and what a click hands back. The window gets the items'
// names from the function passed in.
TEST(PlanWindowTest, OneLargeButtonPerItemWithWhatIsDoneAndAClickChoosesIt)
{
    const QList<WorkPlan> plans{{QStringLiteral("1"),
                                 QStringLiteral("2a"),
                                 QStringLiteral("Woche 3"),
                                 QDate(2027, 1, 4),
                                 QDate(2027, 1, 8),
                                 {{QStringLiteral("times-row"), 7, 2}, {QStringLiteral("plus-10"), 0, 1}}}};
    // The inner list holds the finished series of each item in the plan's order: 1 of 2 for the
    // first, 1 of 1 for the second, which is therefore "geschafft".
    PlanWindow window(nullptr, plans, {{1, 1}}, [](const WorkPlan::Item &item) {
        return item.Kind == QLatin1String("times-row") ? QStringLiteral("Einmaleins mit 7")
                                                       : QStringLiteral("Plusaufgaben bis 10");
    });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Dein Plan"));
    const QList<QPushButton *> items = window.findChildren<QPushButton *>(QStringLiteral("item"));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1  1 von 2 Reihen Einmaleins mit 7"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("&2  1 von 1 Reihe Plusaufgaben bis 10  – geschafft!"));
    for (QPushButton *button : items)
        EXPECT_GE(button->minimumHeight(), 48) << "large enough for a finger";
    // Saves a picture of the window only when PIMO_SHOT names a file; otherwise it is never shown.
    if (const QByteArray shot = qgetenv("PIMO_SHOT"); !shot.isEmpty()) {
        window.show();
        window.grab().save(QString::fromLocal8Bit(shot));
    }
    // One click both chooses the item and closes the dialog as accepted.
    items[0]->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    ASSERT_TRUE(window.Chosen());
    EXPECT_EQ(window.Chosen()->Kind, QStringLiteral("times-row"));
    EXPECT_EQ(window.Chosen()->Limit, 7);
}

} // namespace
