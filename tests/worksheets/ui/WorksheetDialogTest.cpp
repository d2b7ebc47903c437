// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Arbeitsblatt...": the kinds under their menus, the limit only where a kind takes one, a
// title that follows the kind until it is typed over, and sheets saved or printed as the controls say.
#include "worksheets/ui/WorksheetDialog.h"

#include "exercises/core/ExerciseKinds.h"
#include "records/ChildProfiles.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"
#include "worksheets/PdfText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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
    EXPECT_TRUE(dialog.ProposedFile().endsWith(QStringLiteral("/Plusaufgaben-bis-12.pdf")));

    const QString path = out.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(dialog.SaveTo(path));
    EXPECT_TRUE(messages.shown.empty());
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Plusaufgaben bis 12\n")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Name:")));
    EXPECT_EQ(PdfExercises(pages).size(), 7);
}

// The field is named as the kind's own question names it, and the file after the sheet's German title.
TEST_F(WorksheetDialogTest, LimitFieldAndFileAreNamedAfterTheKind)
{
    struct Row
    {
        const char *kind;
        int limit;
        const char *label;
        const char *file;
    };
    for (const Row &row :
         {Row{" Einmaleins mit ?...", 7, "&Reihe:", "/Einmaleins-mit-7.pdf"},
          Row{" Geteilt durch ?...", 3, "&Zahl:", "/Geteilt-durch-3.pdf"},
          Row{" Lange Aufgaben < ?...", 30, "&Grenze:", "/Große-Plusaufgaben-kleiner-30.pdf"},
          Row{" Mal oder geteilt?", 0, "&Grenze:", "/Mal-oder-geteilt.pdf"}}) {
        choose(QString::fromUtf8(row.kind).trimmed());
        if (row.limit)
            control<QSpinBox>("limit")->setValue(row.limit);
        QLabel *label = nullptr;
        for (QLabel *candidate : dialog.findChildren<QLabel *>())
            if (candidate->buddy() == control<QSpinBox>("limit"))
                label = candidate;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label)) << row.kind;
        EXPECT_TRUE(dialog.ProposedFile().endsWith(QString::fromUtf8(row.file)))
            << dialog.ProposedFile().toStdString();
    }
}

// A sheet made stays with the dialog, and the next dialog starts where the last sheet was.
TEST_F(WorksheetDialogTest, StaysOpenAndRemembersKindLimitAndCount)
{
    dialog.show();
    choose(QStringLiteral("Einmaleins mit ?..."));
    control<QSpinBox>("limit")->setValue(7);
    control<QSpinBox>("count")->setValue(12);
    ASSERT_TRUE(dialog.SaveTo(out.filePath(QStringLiteral("a.pdf"))));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0) << "neither accepted nor rejected";
    EXPECT_TRUE(control<QLabel>("status")->text().startsWith(QStringLiteral("Gespeichert: ")));
    if (const QByteArray shot = qgetenv("PIMO_SHOT"); !shot.isEmpty())
        dialog.grab().save(QString::fromLocal8Bit(shot));

    WorksheetDialog next(nullptr, {});
    EXPECT_EQ(next.findChild<QComboBox *>(QStringLiteral("kind"))->currentText(),
              QStringLiteral("    Einmaleins mit ?..."));
    EXPECT_EQ(next.findChild<QSpinBox *>(QStringLiteral("limit"))->value(), 7);
    EXPECT_EQ(next.findChild<QSpinBox *>(QStringLiteral("count"))->value(), 12);
    EXPECT_EQ(next.Request().title, QStringLiteral("Einmaleins mit 7"));
}

// A child's own sheet: what it missed, its name on the name line.
TEST_F(WorksheetDialogTest, SheetForAChildHoldsWhatItMissedWithItsName)
{
    const std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna);
    {
        RecordStore store;
        using recordfixture::Posed;
        ASSERT_TRUE(store.Save(
            recordfixture::series(anna->id, anna->name, QStringLiteral("plus-10"), recordfixture::at(1),
                                  {Posed{"7 + 8 = ", 15, ExerciseOutcome::AfterRetry, {"13", "15"}},
                                   Posed{"1 + 2 = ", 3, ExerciseOutcome::FirstTry, {"3"}}})));
    }
    WorksheetDialog fresh(nullptr, {});
    QComboBox *child = fresh.findChild<QComboBox *>(QStringLiteral("child"));
    child->setCurrentIndex(child->findText(QStringLiteral("Anna")));
    EXPECT_FALSE(fresh.findChild<QComboBox *>(QStringLiteral("kind"))->isEnabled());
    const QString path = out.filePath(QStringLiteral("anna.pdf"));
    ASSERT_TRUE(fresh.SaveTo(path));
    EXPECT_TRUE(fresh.ProposedFile().endsWith(QStringLiteral("/Übungsblatt-für-Anna.pdf")));
    const QStringList pages = PdfPages(path);
    ASSERT_GE(pages.size(), 1);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("Übungsblatt für Anna\n"))) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(QStringLiteral("Anna")), 2) << "the title and the name line";
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1. 7 + 8 ="))) << "the missed one first";
    // Right once at the first try is not yet sure: the fact follows.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("2. 1 + 2 ="))) << pages[0].toStdString();

    // A child with nothing missed gets a sentence, not an empty sheet.
    ASSERT_TRUE(ChildProfiles::Create(QStringLiteral("Ben"), QString()));
    WorksheetDialog again(nullptr, {});
    QComboBox *children = again.findChild<QComboBox *>(QStringLiteral("child"));
    children->setCurrentIndex(children->findText(QStringLiteral("Ben")));
    EXPECT_FALSE(again.SaveTo(out.filePath(QStringLiteral("ben.pdf"))));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(
        messages.shown[0].text.startsWith(QStringLiteral("Ben hat noch keine Aufgabe falsch gelöst")));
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
