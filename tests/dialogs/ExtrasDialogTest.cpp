// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ExtrasDialog.h"
#include "settings/PinHash.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Creates ExtrasDialog over a profile in test directories, changes controls as a parent would, and
// compares the profile afterwards, often byte for byte. The dialog takes its values from the
// profile when it is built, so the profile has to be written before that; what was changed is
// stored on OK. The question for the current PIN is a callback given to the constructor, which
// lets a test answer it or forbid it. The helpers find controls by label or kind; a label that is
// not found is recorded as a failure and gives null.
QCheckBox *box(ExtrasDialog &dialog, const char *text)
{
    for (QCheckBox *candidate : dialog.findChildren<QCheckBox *>())
        if (candidate->text() == QString::fromUtf8(text))
            return candidate;
    ADD_FAILURE() << "no check box " << text;
    return nullptr;
}

// No test but the PIN's removal asks for the current PIN.
bool noQuestion(QWidget *)
{
    // Fails the test that led here; the false then answers like a wrong PIN, so nothing is
    // removed.
    ADD_FAILURE() << "asked for the PIN";
    return false;
}

// findChild returns the first combo box it meets, so the size box has to come before
// SureSecondsBox() among the dialog's children.
QComboBox *zoom(ExtrasDialog &dialog)
{
    return dialog.findChild<QComboBox *>();
}

// Asks by role and not by label, so the helper does not depend on the language of the texts.
QPushButton *button(ExtrasDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

} // namespace

TEST(ExtrasDialog, ShowsTheDefaultsWithoutWritingThem)
{
    TestDirectories dirs;
    // The profile has no [Extras] section, so what the dialog shows are its defaults.
    dirs.WriteProfile("[Parameter]\r\nAufgaben=7\r\n");
    ExtrasDialog dialog(nullptr, {}, noQuestion);
    EXPECT_TRUE(box(dialog, "&Ziffernfeld zeigen")->isChecked());
    EXPECT_TRUE(box(dialog, "&Fortschritt zeigen")->isChecked());
    EXPECT_FALSE(box(dialog, "Aufgaben &vorlesen")->isChecked());
    // 0 stands for the automatic size, the entry at index 0.
    EXPECT_EQ(zoom(dialog)->currentData().toInt(), 0);
    EXPECT_EQ(dialog.SureSecondsBox()->currentData().toInt(), 3);
    dialog.accept();
    EXPECT_EQ(dirs.ReadProfile(), "[Parameter]\r\nAufgaben=7\r\n") << "OK without a change writes nothing";
}

// Only what the parent changed is written; a key written by hand that keeps its value keeps its line.
TEST(ExtrasDialog, OkWritesOnlyTheKeysThatChanged)
{
    struct Row
    {
        const char *Name;
        std::function<void(ExtrasDialog &)> Change;
        const char *Expected;
    };
    // The remark behind the first value shows which lines are touched. Switching the pad off
    // rewrites its line and the remark goes; in the other rows the line stays to the letter. A key
    // that was missing, such as Vorlesen, is added at the end of the section.
    const QByteArray before = "[Extras]\r\nZiffernfeld=1 ; vom Lehrer\r\nZoom=130\r\n";
    // Ziffernfeld=5 is on as well: shown checked and, unchanged, kept.
    const std::vector<Row> rows = {
        {"pad off", [](ExtrasDialog &d) { box(d, "&Ziffernfeld zeigen")->setChecked(false); },
         "[Extras]\r\nZiffernfeld=0\r\nZoom=130\r\n"},
        {"reading aloud on", [](ExtrasDialog &d) { box(d, "Aufgaben &vorlesen")->setChecked(true); },
         "[Extras]\r\nZiffernfeld=1 ; vom Lehrer\r\nZoom=130\r\nVorlesen=1\r\n"},
        {"size 200", [](ExtrasDialog &d) { zoom(d)->setCurrentIndex(zoom(d)->findData(200)); },
         "[Extras]\r\nZiffernfeld=1 ; vom Lehrer\r\nZoom=200\r\n"},
        {"size automatic", [](ExtrasDialog &d) { zoom(d)->setCurrentIndex(0); },
         "[Extras]\r\nZiffernfeld=1 ; vom Lehrer\r\nZoom=0\r\n"},
        {"sure within 5 seconds",
         [](ExtrasDialog &d) { d.SureSecondsBox()->setCurrentIndex(d.SureSecondsBox()->findData(5)); },
         "[Extras]\r\nZiffernfeld=1 ; vom Lehrer\r\nZoom=130\r\nSicher=5\r\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // New directories for each row, so that no row sees what the one before it stored.
        TestDirectories dirs;
        dirs.WriteProfile(before);
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        row.Change(dialog);
        button(dialog, QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dirs.ReadProfile(), QByteArray(row.Expected));
    }
}

TEST(ExtrasDialog, CancelWritesNothing)
{
    TestDirectories dirs;
    ExtrasDialog dialog(nullptr, {}, noQuestion);
    // Two controls are changed first, so there is something that Cancel has to throw away.
    box(dialog, "&Fortschritt zeigen")->setChecked(false);
    zoom(dialog)->setCurrentIndex(zoom(dialog)->findData(300));
    button(dialog, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dirs.ReadProfile().isEmpty());
}

// A size typed into pimo.ini is offered as it is, in its place; one beyond the range as the nearest, and
// OK leaves it as it was written.
TEST(ExtrasDialog, SizeChoicesKeepAHandWrittenSize)
{
    struct Row
    {
        const char *Stored;
        int Shown;
        int Position;
    };
    // 130 and 150 both stand at index 3: 130 is put in before 150 only when it is the stored size.
    // 500 is shown as 300 and 50 as 100, the ends of the range, while -4 counts as automatic and
    // not as the smallest size.
    const Row rows[] = {{"130", 130, 3}, {"150", 150, 3}, {"500", 300, 7}, {"50", 100, 1}, {"-4", 0, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Stored);
        TestDirectories dirs;
        dirs.WriteProfile(QByteArray("[Extras]\r\nZoom=") + row.Stored + "\r\n");
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        EXPECT_EQ(zoom(dialog)->currentData().toInt(), row.Shown);
        EXPECT_EQ(zoom(dialog)->currentIndex(), row.Position);
        dialog.accept();
        // For 500 the box shows 300, yet nobody touched it, so OK must not write the 300 back.
        EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Extras"), QStringLiteral("Zoom")),
                  QString::fromUtf8(row.Stored));
    }
}

// A time typed into pimo.ini is offered in its place among the choices, counted in German words.
TEST(ExtrasDialog, SureTimeChoicesKeepAHandWrittenTime)
{
    struct Row
    {
        const char *Stored;
        int Position;
        const char *Text;
    };
    // 1 takes the singular, and 90 is put into words as 60 + 30 seconds.
    const Row rows[] = {{"1", 0, "1 Sekunde"},
                        {"3", 1, "3 Sekunden"},
                        {"7", 5, "7 Sekunden"},
                        {"90", 7, "1 Minute und 30 Sekunden"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Stored);
        TestDirectories dirs;
        dirs.WriteProfile(QByteArray("[Extras]\r\nSicher=") + row.Stored + "\r\n");
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        QComboBox *sure = dialog.SureSecondsBox();
        EXPECT_EQ(sure->currentIndex(), row.Position);
        EXPECT_EQ(sure->currentText(), QString::fromUtf8(row.Text));
        // A stored 1 goes in ahead of the regular choices; otherwise 2 seconds stays the first
        // entry.
        EXPECT_EQ(sure->itemText(0),
                  row.Position == 0 ? QStringLiteral("1 Sekunde") : QStringLiteral("2 Sekunden"));
    }
}

TEST(ExtrasDialog, HelpOpensItsPageAndReportsIt)
{
    TestDirectories dirs;
    FakeHelpSystem help;
    // Optional, so that a callback that never came can be told from one that reported false.
    std::optional<bool> reported;
    ExtrasDialog dialog(
        nullptr, [&reported](bool used) { reported = used; }, noQuestion);
    button(dialog, QDialogButtonBox::Help)->click();
    ASSERT_EQ(help.Calls.size(), 1u);
    EXPECT_EQ(help.Calls[0].File, QStringLiteral("pimo.hlp"));
    EXPECT_EQ(help.Calls[0].Data, ExtrasDialog::HelpContext);
    EXPECT_EQ(reported, std::optional<bool>(true));
}

// The parents' PIN goes into pimo.ini only as its salted hash; it is typed twice, a PIN of the wrong
// length or two that differ are refused before anything is written, and removing it asks for it.
TEST(ExtrasDialog, PinIsStoredOnlyAsItsHashAndCanBeRemoved)
{
    TestDirectories dirs;
    FakeMessageBoxes boxes;
    // Reads the profile anew at each call, so it shows the state at that moment; without the key
    // it gives no value.
    const auto stored = [&dirs] { return dirs.ProfileKey(QStringLiteral("Extras"), QStringLiteral("PIN")); };
    const auto typePins = [](ExtrasDialog &dialog, const char *pin, const char *repeated) {
        dialog.PinField()->setText(QString::fromLatin1(pin));
        dialog.PinRepeatField()->setText(QString::fromLatin1(repeated));
        button(dialog, QDialogButtonBox::Ok)->click();
    };
    {
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        EXPECT_EQ(dialog.RemovePinBox(), nullptr) << "nothing to remove without a PIN";
        const struct
        {
            const char *Pin, *Repeated, *Message;
        } refused[] = {
            {"12", "12", "4 bis 8 Ziffern"},
            {"4711", "4712", "stimmen nicht überein"},
            {"4711", "", "stimmen nicht überein"},
        };
        // The same dialog takes the three refusals and then the valid PIN, so a refusal must leave
        // it ready for another try. "12" is refused for its length although both entries agree.
        for (const auto &row : refused) {
            boxes.Displayed.clear();
            typePins(dialog, row.Pin, row.Repeated);
            EXPECT_NE(dialog.result(), QDialog::Accepted) << row.Pin << " " << row.Repeated;
            ASSERT_EQ(boxes.Displayed.size(), 1u);
            EXPECT_TRUE(boxes.Displayed[0].Text.contains(QString::fromUtf8(row.Message)))
                << boxes.Displayed[0].Text.toStdString();
            EXPECT_FALSE(stored()) << "nothing is stored after a refusal";
        }
        // Set together with the valid PIN, to show that one OK stores the PIN and an ordinary
        // setting alike.
        box(dialog, "&Anpassen: Fehler wiederholen")->setChecked(true);
        typePins(dialog, "4711", "4711");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_TRUE(stored());
    EXPECT_FALSE(stored()->contains(QStringLiteral("4711")));
    // The salt makes the stored text unpredictable, so it can't be compared with a fixed value;
    // Matches checks the PIN against it instead.
    EXPECT_TRUE(PinHash::Matches(QStringLiteral("4711"), *stored()));
    EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Extras"), QStringLiteral("Anpassen")), QStringLiteral("1"));

    // Removing asks for the current PIN: wrong or cancelled, it stays; right, it goes.
    for (const bool right : {false, true}) {
        // The wrong answer has its turn first: it leaves the PIN in place, and the second pass
        // needs one to remove.
        int asked = 0;
        ExtrasDialog dialog(nullptr, {}, [&asked, right](QWidget *) {
            ++asked;
            return right;
        });
        ASSERT_NE(dialog.RemovePinBox(), nullptr);
        dialog.RemovePinBox()->setChecked(true);
        button(dialog, QDialogButtonBox::Ok)->click();
        EXPECT_EQ(asked, 1);
        // A wrong answer also keeps OK from ending the dialog with Accepted.
        EXPECT_EQ(dialog.result() == QDialog::Accepted, right);
        EXPECT_EQ(stored() && !stored()->isEmpty(), !right);
    }
    // An optional without a value equals no QString, so the key itself must still be there, with
    // nothing behind it.
    EXPECT_EQ(stored(), QString());
}

// The try is heard, or the dialog says why not; either way the words go to the voice.
TEST(ExtrasDialog, TryingTheVoiceSaysWhenThereIsNoLoudspeaker)
{
    TestDirectories dirs;
    for (const bool speaker : {true, false}) {
        SCOPED_TRACE(speaker);
        FakeVoice voice;
        // Set before the dialog exists, so it meets the fake in the row's state from the start.
        voice.Speaker = speaker;
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        // This button is found by its label, since it is not one of the standard buttons that
        // button() can look up.
        QPushButton *tryButton = nullptr;
        for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
            if (candidate->text() == QStringLiteral("&Probe hören"))
                tryButton = candidate;
        ASSERT_NE(tryButton, nullptr);
        tryButton->click();
        // Expected in both passes: a missing loudspeaker changes the message below, not what is
        // handed to the voice.
        EXPECT_EQ(voice.Said, QStringList{QStringLiteral("sieben plus fünf ist gleich?")});
        EXPECT_EQ(dialog.TryResult()->text(),
                  speaker ? QString() : QStringLiteral("Kein Lautsprecher gefunden."));
    }
}

// Every description wraps and nothing is cut: the dialog fits the screen, and what does not fit scrolls.
TEST(ExtrasDialog, FitsEveryScreen)
{
    TestDirectories dirs;
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768)}) {
        // Has to stand before the dialog is created, so that both building and showing it see the
        // small screen.
        ScreenOverride override(screen.width(), screen.height());
        ExtrasDialog dialog(nullptr, {}, noQuestion);
        dialog.show();
        EXPECT_LE(dialog.width(), screen.width()) << screen.width();
        EXPECT_LE(dialog.height(), screen.height()) << screen.width();
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            // A label without word wrap has no height that depends on its width, and an empty one
            // has no text to cut.
            if (!label->wordWrap() || label->text().isEmpty())
                continue;
            // heightForWidth gives the height that the wrapped text needs at the label's present
            // width; with less than that, its last lines would be cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << screen.width() << ": " << label->text().toStdString();
        }
    }
}
