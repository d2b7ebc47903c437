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
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"
#include "worksheets/PdfText.h"
#include "worksheets/WorksheetKinds.h"
#include "worksheets/ui/KindComboBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the real dialog through its child widgets, found by object name, and checks what comes
// out of it: titles, proposed file names, messages and PDFs read back as text. The fixture sets up
// the test directories and the fakes for messages and help before it builds the dialog, and the
// tests read from those fakes what the dialog showed or asked for. Tests about remembered choices
// or a child's records build further dialogs, since those must start from what was stored in the
// meantime.
class WorksheetDialogTest : public testing::Test
{
protected:
    // Searches the whole widget tree by type and object name and gives null when nothing fits, so
    // these tests depend on the object names set in the dialog.
    template <typename T> T *Control(const char *name)
    {
        return Dialog.findChild<T *>(QString::fromLatin1(name));
    }
    // Chooses the kind by its menu text, as the user sees it.
    void Choose(const QString &text)
    {
        QComboBox *kinds = Control<QComboBox>("kind");
        // Kinds stand in the list indented by four blanks below their menu's heading. findText
        // wants the whole text and takes the first hit, so a text found under two menus gives the
        // upper one.
        const int index = kinds->findText(QStringLiteral("    ") + text);
        // A failed ASSERT leaves Choose but not the test that called it, which goes on with the
        // kind chosen before.
        ASSERT_GE(index, 0) << text.toStdString();
        kinds->setCurrentIndex(index);
    }
    // The text is compared with its mnemonic mark, so the help button is found as "&Hilfe"; null
    // when no button has the text.
    QPushButton *Button(const QString &text)
    {
        for (QPushButton *b : Dialog.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    TestDirectories Directories;
    FakeMessageBoxes Messages;
    FakeHelpSystem Help;
    QTemporaryDir Out;
    bool HelpUsed = false;
    // Declared last because members are built in the order they are written: the directories, the
    // fakes and HelpUsed must exist before the dialog does, and they outlive it on the way out.
    WorksheetDialog Dialog{nullptr, [this](bool used) { HelpUsed = used; }};
};

TEST_F(WorksheetDialogTest, OffersEveryKindUnderItsMenuAndOnlyKindsCanBeChosen)
{
    QComboBox *kinds = Control<QComboBox>("kind");
    QStringList headings;
    int choosable = 0;
    for (int i = 0; i < kinds->count(); ++i) {
        // Headings are entries without the enabled flag, which is also what keeps the user from
        // choosing them.
        if (kinds->model()->flags(kinds->model()->index(i, 0)) & Qt::ItemIsEnabled)
            ++choosable;
        else
            headings.append(kinds->itemText(i));
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Plus"), QStringLiteral("Minus"), QStringLiteral("Mal"),
                                     QStringLiteral("Vergleiche")}));
    EXPECT_EQ(choosable, qsizetype(ExerciseKinds::All().size()));
    // From here on the state of a dialog with nothing remembered: the first kind, 20 exercises,
    // both boxes ticked. The title has a wording of its own, "bis 6" where the menu says "< 6".
    EXPECT_EQ(kinds->currentText(), QStringLiteral("    Aufgaben < 6"));
    EXPECT_EQ(Control<QSpinBox>("count")->value(), 20);
    EXPECT_EQ(Control<QLineEdit>("title")->text(), QStringLiteral("Plusaufgaben bis 6"));
    EXPECT_TRUE(Control<QCheckBox>("nameAndDate")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("answerKey")->isChecked());
}

// Closed, the field names each kind as the progress view, the class view, its CSV and the plans do, so
// that "Aufgaben mit einer Unbekannten" of Plus and of Minus are told apart.
TEST_F(WorksheetDialogTest, TheClosedFieldNamesAKindAsEveryListDoes)
{
    auto *kinds = Dialog.findChild<KindComboBox *>(QStringLiteral("kind"));
    ASSERT_NE(kinds, nullptr);
    // From a kind's short name to its full menu name, the text the closed field has to show.
    QHash<QString, QString> names;
    for (const auto &[shortName, name] : WorksheetKinds::MenuNames())
        names.insert(shortName, name);
    QSet<QString> shown;
    for (int i = 0; i < kinds->count(); ++i) {
        // Headings carry no kind under KindRole and are passed over.
        const QString kind = kinds->itemData(i, KindComboBox::KindRole).toString();
        if (kind.isEmpty())
            continue;
        SCOPED_TRACE(kind.toStdString());
        EXPECT_EQ(kinds->ClosedText(i), names.value(kind));
        shown.insert(kinds->ClosedText(i));
        EXPECT_GE(kinds->sizeHint().width(), kinds->fontMetrics().horizontalAdvance(kinds->ClosedText(i)));
    }
    // The set keeps equal texts once, so two kinds with one name would make it smaller than the
    // table, as would a kind missing from the list.
    EXPECT_EQ(shown.size(), names.size()) << "two kinds under one name";
    Choose(QStringLiteral("Aufgaben < 10"));
    EXPECT_EQ(kinds->ClosedText(kinds->currentIndex()), QStringLiteral("Plus › Aufgaben < 10"));
}

// On the smallest screen every kind's name shows whole and the buttons stand in one row; at 200 % on
// 1024 x 768 (512 x 384 left) the window stays on the screen, its buttons inside it.
TEST(WorksheetDialogOnScreen, FitsTheScreenWithEveryKindWhole)
{
    struct Row
    {
        const char *Name;
        QSize Screen;
        bool OneRow;
    };
    const Row rows[] = {{"640x480", {640, 480}, true}, {"1024x768 at 200 %", {512, 384}, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories directories;
        // Must stand before the dialog, which is to find the small screen already in place when it
        // is built and shown.
        const ScreenOverride screen(row.Screen.width(), row.Screen.height());
        WorksheetDialog dialog(nullptr, [](bool) {});
        dialog.show();
        // Lets the pending show and layout events run, so that the sizes below are the final ones.
        QApplication::processEvents();
        EXPECT_LE(dialog.width(), row.Screen.width() - 2);
        QList<int> tops;
        for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // mapTo gives the button's place in the dialog's own coordinates, even when a
            // container lies between the two.
            const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog.rect().contains(place)) << button->text().toStdString();
            // Collects the different top edges; buttons that share a single one stand in one row.
            if (!tops.contains(place.top()))
                tops.append(place.top());
        }
        // On the narrower screen the buttons may take several rows; what counts there is that each
        // lies inside the dialog.
        if (row.OneRow) {
            EXPECT_EQ(tops.size(), 1) << "the buttons in one row";
            auto *kinds = dialog.findChild<KindComboBox *>(QStringLiteral("kind"));
            EXPECT_GE(kinds->width(), kinds->sizeHint().width()) << "the longest kind's name whole";
        }
    }
}

TEST_F(WorksheetDialogTest, TheLimitOnlyForKindsThatTakeOneAndTheTitleFollowsUntilTypedOver)
{
    QSpinBox *limit = Control<QSpinBox>("limit");
    QLineEdit *title = Control<QLineEdit>("title");
    EXPECT_FALSE(limit->isEnabled());
    // A kind with "?" in its menu text takes a limit: the field wakes up at 21, and the title
    // carries that value and follows when it changes.
    Choose(QStringLiteral("Lange Aufgaben < ?..."));
    EXPECT_TRUE(limit->isEnabled());
    EXPECT_EQ(limit->value(), 21);
    EXPECT_EQ(title->text(), QStringLiteral("Große Plusaufgaben < 21"));
    limit->setValue(30);
    EXPECT_EQ(title->text(), QStringLiteral("Große Plusaufgaben < 30"));
    Choose(QStringLiteral("Zwei Summen"));
    EXPECT_FALSE(limit->isEnabled());
    EXPECT_EQ(title->text(), QStringLiteral("Zwei Summen"));

    title->selectAll();
    // Key clicks over the selected text act as a user's typing does; setText would not emit
    // textEdited. From then on a change of kind must leave the title alone.
    QTest::keyClicks(title, QStringLiteral("Hausaufgabe"));
    Choose(QStringLiteral("Vielfache von 10"));
    EXPECT_EQ(title->text(), QStringLiteral("Hausaufgabe"));
    EXPECT_EQ(Dialog.Request().Title, QStringLiteral("Hausaufgabe"));
}

TEST_F(WorksheetDialogTest, ALimitTooSmallGetsTheSeriesMessageAndNoFile)
{
    Choose(QStringLiteral("Große Aufgaben bis ?..."));
    // The spin box itself takes the 5; it is SaveTo that refuses, with one message and before any
    // file appears.
    Control<QSpinBox>("limit")->setValue(5);
    const QString path = Out.filePath(QStringLiteral("blatt.pdf"));
    EXPECT_FALSE(Dialog.SaveTo(path));
    ASSERT_EQ(Messages.Displayed.size(), 1u);
    EXPECT_EQ(Messages.Displayed[0].Text, QStringLiteral("Die Grenze muss mindestens 6 sein."));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(WorksheetDialogTest, SavesTheSheetTheControlsDescribe)
{
    Choose(QStringLiteral("Aufgaben < ?..."));
    Control<QSpinBox>("limit")->setValue(12);
    Control<QSpinBox>("count")->setValue(7);
    Control<QCheckBox>("answerKey")->setChecked(false);
    Control<QCheckBox>("nameAndDate")->setChecked(false);
    // The name comes from the title "Plusaufgaben bis 12", with hyphens for the blanks.
    EXPECT_TRUE(Dialog.ProposedFile().endsWith(QStringLiteral("/Plusaufgaben-bis-12.pdf")));

    const QString path = Out.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(Dialog.SaveTo(path));
    EXPECT_TRUE(Messages.Displayed.empty());
    const QStringList pages = PdfPages(path);
    // Seven exercises without a key fit one page. The line break in the next check makes sure the
    // title ends after the 12.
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
        const char *Kind;
        int Limit;
        const char *Label;
        const char *File;
    };
    // Limit 0 marks a kind that takes none, so its spin box is not touched and the label is
    // expected to read "&Grenze:". Characters awkward in file names are replaced or dropped: the
    // title "Große Plusaufgaben < 30" gives "kleiner-30", and "Mal oder geteilt?" loses its
    // question mark.
    for (const Row &row :
         {Row{" Einmaleins mit ?...", 7, "&Reihe:", "/Einmaleins-mit-7.pdf"},
          Row{" Geteilt durch ?...", 3, "&Zahl:", "/Geteilt-durch-3.pdf"},
          Row{" Lange Aufgaben < ?...", 30, "&Grenze:", "/Große-Plusaufgaben-kleiner-30.pdf"},
          Row{" Mal oder geteilt?", 0, "&Grenze:", "/Mal-oder-geteilt.pdf"}}) {
        Choose(QString::fromUtf8(row.Kind).trimmed());
        if (row.Limit)
            Control<QSpinBox>("limit")->setValue(row.Limit);
        QLabel *label = nullptr;
        // The label is found through its buddy, the link that lets its mnemonic jump to the limit
        // field.
        for (QLabel *candidate : Dialog.findChildren<QLabel *>())
            if (candidate->buddy() == Control<QSpinBox>("limit"))
                label = candidate;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.Label)) << row.Kind;
        EXPECT_TRUE(Dialog.ProposedFile().endsWith(QString::fromUtf8(row.File)))
            << Dialog.ProposedFile().toStdString();
    }
}

// A sheet made stays with the dialog, and the next dialog starts where the last sheet was.
TEST_F(WorksheetDialogTest, StaysOpenAndRemembersKindLimitAndCount)
{
    // Shown first, because isVisible() below would be false for a dialog that was never opened.
    Dialog.show();
    Choose(QStringLiteral("Einmaleins mit ?..."));
    Control<QSpinBox>("limit")->setValue(7);
    Control<QSpinBox>("count")->setValue(12);
    ASSERT_TRUE(Dialog.SaveTo(Out.filePath(QStringLiteral("a.pdf"))));
    EXPECT_TRUE(Dialog.isVisible());
    // accept() would have set the result to 1; that the dialog was not rejected shows in its still
    // being visible.
    EXPECT_EQ(Dialog.result(), 0) << "neither accepted nor rejected";
    EXPECT_TRUE(Control<QLabel>("status")->text().startsWith(QStringLiteral("Gespeichert: ")));
    // With PIMO_SHOT set to a file name, a picture of the dialog is saved there; otherwise nothing
    // happens.
    if (const QByteArray shot = qgetenv("PIMO_SHOT"); !shot.isEmpty())
        Dialog.grab().save(QString::fromLocal8Bit(shot));

    // The first dialog is still open at this point, so kind, limit and count must have been stored
    // by then and not on closing.
    WorksheetDialog next(nullptr, {});
    EXPECT_EQ(next.findChild<QComboBox *>(QStringLiteral("kind"))->currentText(),
              QStringLiteral("    Einmaleins mit ?..."));
    EXPECT_EQ(next.findChild<QSpinBox *>(QStringLiteral("limit"))->value(), 7);
    EXPECT_EQ(next.findChild<QSpinBox *>(QStringLiteral("count"))->value(), 12);
    EXPECT_EQ(next.Request().Title, QStringLiteral("Einmaleins mit 7"));
}

// A child's own sheet: what it missed, its name on the name line.
TEST_F(WorksheetDialogTest, SheetForAChildHoldsWhatItMissedWithItsName)
{
    const std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna);
    {
        // Anna needed a second try for 7 + 8 and had 1 + 2 right at once. The block ends the
        // store's life before the dialog that relies on the records is built.
        RecordStore store;
        using recordfixture::Posed;
        ASSERT_TRUE(store.Save(
            recordfixture::series(anna->Id, anna->Name, QStringLiteral("plus-10"), recordfixture::at(1),
                                  {Posed{"7 + 8 = ", 15, ExerciseOutcome::AfterRetry, {"13", "15"}},
                                   Posed{"1 + 2 = ", 3, ExerciseOutcome::FirstTry, {"3"}}})));
    }
    // The fixture's dialog was built before Anna's profile existed, so a new one is made to offer
    // her.
    WorksheetDialog fresh(nullptr, {});
    QComboBox *child = fresh.findChild<QComboBox *>(QStringLiteral("child"));
    child->setCurrentIndex(child->findText(QStringLiteral("Anna")));
    // The exercises come from the child's records, so there is no kind to choose.
    EXPECT_FALSE(fresh.findChild<QComboBox *>(QStringLiteral("kind"))->isEnabled());
    const QString path = Out.filePath(QStringLiteral("anna.pdf"));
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
    // Again a new dialog, as Ben was created after the last one.
    WorksheetDialog again(nullptr, {});
    QComboBox *children = again.findChild<QComboBox *>(QStringLiteral("child"));
    children->setCurrentIndex(children->findText(QStringLiteral("Ben")));
    EXPECT_FALSE(again.SaveTo(Out.filePath(QStringLiteral("ben.pdf"))));
    // Exactly one message in the whole test: Ben's refusal, and none while Anna's sheet was saved.
    ASSERT_EQ(Messages.Displayed.size(), 1u);
    EXPECT_TRUE(
        Messages.Displayed[0].Text.startsWith(QStringLiteral("Ben hat noch keine Aufgabe falsch gelöst")));
}

// The printer path of Qt Print Support, with the printer writing a file instead of paper.
TEST_F(WorksheetDialogTest, PrintsOnAPrinter)
{
    Choose(QStringLiteral("Zwei Zahlen kleiner 20"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = Out.filePath(QStringLiteral("gedruckt.pdf"));
    printer.setOutputFileName(path);
    ASSERT_TRUE(Dialog.PrintOn(printer));
    // The file is read as soon as PrintOn returns, so the document must be finished by then
    // although the printer object still lives.
    const QStringList pages = PdfPages(path);
    ASSERT_EQ(pages.size(), 2);
    // The key repeats the numbers 1 to 20, so the first page is counted by itself.
    EXPECT_EQ(PdfExercises(pages.mid(0, 1)).size(), 20);
    EXPECT_TRUE(pages[1].startsWith(QStringLiteral("Lösungen: Zwei Zahlen kleiner 20")));
}

TEST_F(WorksheetDialogTest, HelpOpensTheWorksheetPage)
{
    QPushButton *helpButton = Button(QStringLiteral("&Hilfe"));
    ASSERT_TRUE(helpButton);
    // click() runs the connected slots before it returns, so the help call can be checked at once.
    helpButton->click();
    ASSERT_EQ(Help.Calls.size(), 1u);
    EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTEXT);
    EXPECT_EQ(Help.Calls[0].Data, WorksheetDialog::HelpContext);
    // Set by the callback that the fixture handed to the dialog.
    EXPECT_TRUE(HelpUsed);
}

} // namespace
