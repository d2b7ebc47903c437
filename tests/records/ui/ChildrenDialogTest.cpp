// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildrenDialog.h"
#include "records/ChildProfiles.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Works the children's dialog through its widgets and compares the outcome with the records
// ChildProfiles reads back. Edits stay in the dialog until Apply, which writes the whole list and
// returns an empty text, or returns the problem and writes nothing. Each test gets a new fixture
// and so its own Dirs, and relies on starting without children.
class ChildrenDialogTest : public ::testing::Test
{
protected:
    static void Type(ChildrenDialog &dialog, const QString &name)
    {
        // Marking the old name first makes the typed letters replace it; otherwise Annika would be
        // added to Anna. An empty name presses no key and leaves the field as it was.
        dialog.NameField()->selectAll();
        QTest::keyClicks(dialog.NameField(), name);
    }
    TestDirectories Dirs;
};

TEST_F(ChildrenDialogTest, NewChildrenWithOwnValuesAreWrittenOnOk)
{
    ChildrenDialog dialog(nullptr);
    EXPECT_EQ(dialog.List()->count(), 0);
    EXPECT_FALSE(dialog.NameField()->isEnabled());
    // The new child becomes the chosen one, which switches on the name field for typing.
    dialog.NewButton()->click();
    Type(dialog, QStringLiteral("Anna"));
    EXPECT_FALSE(dialog.CountBox()->isEnabled());
    EXPECT_EQ(dialog.CountBox()->value(), 5) << "an own count starts at everybody's";
    dialog.OwnCountBox()->setChecked(true);
    dialog.CountBox()->setValue(8);
    dialog.RewardBox()->setCurrentIndex(2); // a joke
    dialog.NewButton()->click();
    Type(dialog, QStringLiteral("Ben"));
    EXPECT_EQ(dialog.List()->item(0)->text(), QStringLiteral("Anna"));
    EXPECT_TRUE(ChildProfiles::All().isEmpty()) << "nothing before OK";

    EXPECT_EQ(dialog.Apply(), QString());
    const QList<ChildProfile> children = ChildProfiles::All();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].Name, QStringLiteral("Anna"));
    EXPECT_EQ(children[0].ExerciseCount, 8);
    // Index 2 of the box is stored as kind 1, one lower, so the two numbers must not be mixed up.
    // Ben's untouched box gives no kind at all.
    EXPECT_EQ(children[0].RewardKind, 1);
    // Without the tick no count is stored for Ben, not even a copy of the 5 the box shows.
    EXPECT_FALSE(children[1].ExerciseCount);
    EXPECT_FALSE(children[1].RewardKind);
}

// Ticking "eigene Farbe" moves nothing; the pictures are large enough to tell apart; "Hilfe" opens the
// children's page and tells the application that help was used.
TEST_F(ChildrenDialogTest, StableLayoutLargePicturesAndHelp)
{
    FakeHelpSystem help;
    bool helpUsed = false;
    ChildrenDialog dialog(nullptr, [&helpUsed](bool used) { helpUsed = used; });
    dialog.NewButton()->click();
    static_cast<QWidget &>(dialog).show(); // the dialog's own show(row) picks a child
    // The layout is worked out only when events run. Without this call and the one after the tick,
    // the positions compared would be old ones and a jump would go unnoticed.
    QApplication::processEvents();
    const QRect button = dialog.ColourButton()->geometry();
    const QRect name = dialog.NameField()->geometry();
    dialog.OwnColourBox()->setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(dialog.ColourButton()->geometry(), button);
    EXPECT_EQ(dialog.NameField()->geometry(), name);
    EXPECT_GE(dialog.List()->iconSize().width(), 64);
    EXPECT_GE(dialog.PictureBox()->iconSize().width(), 64);

    QPushButton *helpButton = nullptr;
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
        if (candidate->text() == QStringLiteral("&Hilfe"))
            helpButton = candidate;
    ASSERT_NE(helpButton, nullptr);
    helpButton->click();
    ASSERT_EQ(help.Calls.size(), 1u);
    EXPECT_EQ(help.Calls[0].Data, ChildrenDialog::HelpContext);
    EXPECT_TRUE(helpUsed);
}

// Names are compared without regard to case, so "Anna" and "anna" are the same name twice. One bad
// name holds back the whole list: in that case the first Anna is not written either.
TEST_F(ChildrenDialogTest, BadOrDoubleNamesAreRefusedAndNothingIsWritten)
{
    struct Case
    {
        const char *Name;
        QStringList Names;
        const char *Problem;
    };
    const Case cases[] = {
        {"empty", {""}, "kein Name"},
        {"digits", {"R2D2"}, "kein Name"},
        {"twice", {"Anna", "anna"}, "zweimal"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        ChildrenDialog dialog(nullptr);
        for (const QString &name : c.Names) {
            dialog.NewButton()->click();
            Type(dialog, name);
        }
        EXPECT_TRUE(dialog.Apply().contains(QString::fromUtf8(c.Problem)));
        EXPECT_TRUE(ChildProfiles::All().isEmpty());
    }
}

TEST_F(ChildrenDialogTest, RenameAndDeleteAfterAsking)
{
    const std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    // Anna is made first and so stands in row 0, Ben in row 1; the rows chosen below depend on it.
    ASSERT_TRUE(anna && ChildProfiles::Create(QStringLiteral("Ben"), QString()));
    ChildrenDialog dialog(nullptr);
    ASSERT_EQ(dialog.List()->count(), 2);
    dialog.List()->setCurrentRow(0);
    Type(dialog, QStringLiteral("Annika"));
    dialog.List()->setCurrentRow(1);
    // "No" has to come first: it leaves Ben in the list, so that the second round still has him to
    // delete.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        // The question blocks inside the click on the delete button, so its answer is queued
        // beforehand and runs in the event loop of the box.
        QTimer::singleShot(0, qApp, [answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->text().contains(QStringLiteral("Ben")));
            box->button(answer)->click();
        });
        dialog.DeleteButton()->click();
    }
    EXPECT_EQ(dialog.List()->count(), 1);
    // Both changes, the new name and the deletion, reach the records only here.
    EXPECT_EQ(dialog.Apply(), QString());
    const QList<ChildProfile> children = ChildProfiles::All();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0].Name, QStringLiteral("Annika"));
    EXPECT_EQ(children[0].Id, anna->Id) << "renaming keeps the record's id";
}

} // namespace
