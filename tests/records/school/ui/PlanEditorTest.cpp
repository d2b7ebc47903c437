// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/PlanEditor.h"
#include "records/school/PlansFixture.h"
#include "support/Fakes.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class PlanEditorTest : public PlansFixture
{
};

// The teacher's window for a new plan: what is missing is said, and a whole plan goes to the server.
TEST_F(PlanEditorTest, TheTeachersWindowSendsAPlan)
{
    FakeMessageBoxes boxes;
    qputenv("PIMO_DATABASE", server.connectionString(QStringLiteral("meier")).toUtf8());
    PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()));
    editor.findChild<QLineEdit *>(QStringLiteral("title"))->setText(QStringLiteral("Woche 4"));
    EXPECT_FALSE(editor.Send());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Der Plan hat noch keinen Eintrag")));

    auto *kind = editor.findChild<QComboBox *>(QStringLiteral("kind"));
    kind->setCurrentIndex(kind->findData(QStringLiteral("times-row")));
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(12);
    const auto add = [&editor] {
        for (QPushButton *button : editor.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Hinzufügen"))
                button->click();
    };
    add();
    EXPECT_EQ(editor.findChild<QListWidget *>(QStringLiteral("items"))->count(), 0) << "row 12 is refused";
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Die Reihe muss zwischen 1 und 10 liegen."));
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(7);
    editor.findChild<QSpinBox *>(QStringLiteral("series"))->setValue(2);
    add();
    ASSERT_TRUE(editor.Send());
    EXPECT_EQ(
        server.superuserValue(QStringLiteral(
            "SELECT p.class || ' ' || p.title || ' ' || i.kind || ':' || i.\"limit\" || ':' || i.series "
            "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id")),
        QStringLiteral("2a Woche 4 times-row:7:2"));
    qunsetenv("PIMO_DATABASE");
}

} // namespace
