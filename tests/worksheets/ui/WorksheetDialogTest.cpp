// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Arbeitsblatt...": the kinds under their menus, the limit only where a kind takes one, a
// title that follows the kind until it is typed over, and sheets saved or printed as the controls say.
#include "worksheets/ui/WorksheetDialog.h"

#include "exercises/core/ExerciseKinds.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"
#include "worksheets/PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WorksheetDialogTest : public testing::Test
{
protected:
    template <typename T> T *control(const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    // Chooses the kind by its menu text, as the user sees it.
    void choose(const QString &text)
    {
        QComboBox *kinds = control<QComboBox>("kind");
        const int index = kinds->findText(QStringLiteral("    ") + text);
        ASSERT_GE(index, 0) << text.toStdString();
        kinds->setCurrentIndex(index);
    }
    QPushButton *button(const QString &text)
    {
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    TestDirectories directories;
    FakeMessageBoxes messages;
    FakeHelpSystem help;
    QTemporaryDir out;
    bool helpUsed = false;
    WorksheetDialog dialog{nullptr, [this](bool used) { helpUsed = used; }};
};

TEST_F(WorksheetDialogTest, OffersEveryKindUnderItsMenuAndOnlyKindsCanBeChosen)
{
    QComboBox *kinds = control<QComboBox>("kind");
    QStringList headings;
    int choosable = 0;
    for (int i = 0; i < kinds->count(); ++i) {
        if (kinds->model()->flags(kinds->model()->index(i, 0)) & Qt::ItemIsEnabled)
            ++choosable;
        else
            headings.append(kinds->itemText(i));
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Plus"), QStringLiteral("Minus"), QStringLiteral("Mal"),
                                     QStringLiteral("Vergleiche")}));
    EXPECT_EQ(choosable, qsizetype(ExerciseKinds::All().size()));
    EXPECT_EQ(kinds->currentText(), QStringLiteral("    Aufgaben < 6"));
    EXPECT_EQ(control<QSpinBox>("count")->value(), 20);
    EXPECT_EQ(control<QLineEdit>("title")->text(), QStringLiteral("Plusaufgaben bis 6"));
    EXPECT_TRUE(control<QCheckBox>("nameAndDate")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("answerKey")->isChecked());
}

TEST_F(WorksheetDialogTest, TheLimitOnlyForKindsThatTakeOneAndTheTitleFollowsUntilTypedOver)
{
    QSpinBox *limit = control<QSpinBox>("limit");
    QLineEdit *title = control<QLineEdit>("title");
    EXPECT_FALSE(limit->isEnabled());
    choose(QStringLiteral("Lange Aufgaben < ?..."));
    EXPECT_TRUE(limit->isEnabled());
    EXPECT_EQ(limit->value(), 21);
    EXPECT_EQ(title->text(), QStringLiteral("Große Plusaufgaben < 21"));
    limit->setValue(30);
    EXPECT_EQ(title->text(), QStringLiteral("Große Plusaufgaben < 30"));
    choose(QStringLiteral("Zwei Summen"));
    EXPECT_FALSE(limit->isEnabled());
    EXPECT_EQ(title->text(), QStringLiteral("Zwei Summen"));

    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Hausaufgabe"));
    choose(QStringLiteral("Vielfache von 10"));
    EXPECT_EQ(title->text(), QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(dialog.Request().title, QStringLiteral("Hausaufgabe"));
}

TEST_F(WorksheetDialogTest, ALimitTooSmallGetsTheSeriesMessageAndNoFile)
{
    choose(QStringLiteral("Große Aufgaben bis ?..."));
    control<QSpinBox>("limit")->setValue(5);
    const QString path = out.filePath(QStringLiteral("blatt.pdf"));
    EXPECT_FALSE(dialog.SaveTo(path));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Die Grenze muss mindestens 6 sein."));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WorksheetDialogTest, SavesTheSheetTheControlsDescribe)
{
    choose(QStringLiteral("Aufgaben < ?..."));
    control<QSpinBox>("limit")->setValue(12);
    control<QSpinBox>("count")->setValue(7);
    control<QCheckBox>("answerKey")->setChecked(false);
    control<QCheckBox>("nameAndDate")->setChecked(false);
    EXPECT_TRUE(dialog.ProposedFile().endsWith(QStringLiteral("/arbeitsblatt-plus-limit.pdf")));

    const QString path = out.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(dialog.SaveTo(path));
    EXPECT_TRUE(messages.shown.empty());
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Plusaufgaben bis 12\n")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Name:")));
    EXPECT_EQ(PdfExercises(pages).size(), 7);
}

// The printer path of Qt Print Support, with the printer writing a file instead of paper.
TEST_F(WorksheetDialogTest, PrintsOnAPrinter)
{
    choose(QStringLiteral("Zwei Zahlen kleiner 20"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = out.filePath(QStringLiteral("gedruckt.pdf"));
    printer.setOutputFileName(path);
    ASSERT_TRUE(dialog.PrintOn(printer));
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(PdfExercises(pages.mid(0, 1)).size(), 20);
    EXPECT_TRUE(pages[1].startsWith(QStringLiteral("Lösungen: Zwei Zahlen kleiner 20")));
}

TEST_F(WorksheetDialogTest, HelpOpensTheWorksheetPage)
{
    QPushButton *helpButton = button(QStringLiteral("&Hilfe"));
    ASSERT_TRUE(helpButton);
    helpButton->click();
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].command, win::HELP_CONTEXT);
    EXPECT_EQ(help.calls[0].data, WorksheetDialog::HelpContext);
    EXPECT_TRUE(helpUsed);
}

} // namespace
