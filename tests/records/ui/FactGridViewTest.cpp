// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/FactGridView.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A class's grids from counts: 2 of 4 children sure of 3 + 4.
FactOverview classOverview()
{
    // The first list counts 2 children for 3 + 4, the second 3, out of 4. The cell shows 2 of 4 as
    // 50 %, so its text comes from the first list.
    return FactOverview::OfCounts({{Fact{Fact::Operation::Plus, 3, 4}, 2}},
                                  {{Fact{Fact::Operation::Plus, 3, 4}, 3}}, 4);
}

TEST(FactGridView, AClickOrEnterOnACellNamesItsFact)
{
    const FactOverview overview = classOverview();
    FactGridView view(overview.Grids.front(), true);
    view.show();
    QSignalSpy chosen(&view, &FactGridView::FactChosen);
    // The row is the first number and the column the second, so cell (3, 4) holds 3 + 4.
    EXPECT_EQ(view.item(3, 4)->text(), QStringLiteral("3 + 4\n50 %"));
    EXPECT_EQ(view.item(3, 4)->toolTip(), QStringLiteral("3 + 4: bei 2 von 4 Kindern sicher"));
    EXPECT_GE(view.columnWidth(0), FactGridView::SmallestCell);
    EXPECT_GE(view.rowHeight(0), FactGridView::SmallestCell);

    const QRect cell = view.visualItemRect(view.item(3, 4));
    // The cell's rectangle is in the coordinates of the viewport, so the click has to go there and
    // not to the view.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<Fact>(), (Fact{Fact::Operation::Plus, 3, 4}));

    // Moving to the cell signals nothing; only Enter does. 5 + 6 has no count and still names its
    // fact.
    view.setCurrentCell(5, 6);
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].value<Fact>(), (Fact{Fact::Operation::Plus, 5, 6}));
}

TEST(FactGridView, ACellWithoutAFactNamesNothing)
{
    // The minus grid has no difference below nought: 3 - 5 is no cell.
    const FactOverview overview = classOverview();
    FactGridView view(overview.Grids[1], true);
    // Makes sure that the second grid really is the minus one before its empty cell is tried.
    ASSERT_EQ(view.accessibleName(), QStringLiteral("Minus bis 20"));
    QSignalSpy chosen(&view, &FactGridView::FactChosen);
    view.setCurrentCell(3, 5);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(view.item(3, 5)->text().isEmpty());
}

} // namespace
