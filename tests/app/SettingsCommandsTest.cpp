// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppHarness.h"

#include "app/TBmpViewWindow.h"
#include "dialogs/DialogActions.h"
#include "platform/core/profile.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"
#include "settings/Keys.h"
#include "settings/Profile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include <functional>

using namespace actions;
using settings::Profile;
namespace ini = settings::key;

namespace {

using namespace commands;

// Gives each test a program started on a profile of its own, a way to drive the modal dialog a
// command opens, and a look into the settings file. A test checks both the file and what the
// running program then reports, since a command must change the two together.
struct SettingsCommandsTest : AppHarness
{
    // Starts the program anew with this profile.
    void StartWith(const QByteArray &profile)
    {
        // The running program is destroyed before its profile is replaced, so nothing it does on
        // its way out can touch the new file. The start then reads the profile just written.
        App.reset();
        Dirs.WriteProfile(profile);
        AppHarness::Start();
    }

    // Runs a command whose dialog is modal; act sees the dialog and must end it.
    void RunDialog(int command, const std::function<void(QWidget &)> &act)
    {
        // Set by the callback, so a command that returns without showing a dialog fails here
        // instead of passing with none of act's checks run.
        bool seen = false;
        // Queued before the command, because Command does not return until the dialog has closed.
        // The zero timer fires in the dialog's own event loop, the one moment when the test can
        // reach it.
        QTimer::singleShot(0, qApp, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            // ASSERT_NE leaves only the lambda, not the test. With no active dialog, seen stays
            // false and the check after the command reports it too.
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->parentWidget(), App->GetMainWindow());
            act(*dialog);
        });
        App->Command(command);
        EXPECT_TRUE(seen) << "the command opened no dialog";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is still open";
    }
    void RunTemplateDialog(int command, const Action &act)
    {
        // Wraps act for dialogs built from a template, whose controls are reached by number. The
        // duty to close the dialog passes on to act.
        RunDialog(command, [&](QWidget &dialog) {
            auto *templated = qobject_cast<win::TDialog *>(&dialog);
            ASSERT_NE(templated, nullptr);
            act(*templated);
        });
    }

    QString FileValue(const char *section, const char *name)
    {
        QString value;
        win::GetPrivateProfileString(QString::fromLatin1(section), QString::fromLatin1(name),
                                     QStringLiteral("<none>"), value, 80, settings::ProfileName);
        return value;
    }
};

// A small readable picture in the user's data directory.
void writePicture(const TestDirectories &dirs, const QString &name)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    // A failed save is recorded as a test failure, but ASSERT_TRUE ends only this helper and the
    // caller goes on.
    ASSERT_TRUE(image.save(dirs.DataFile(name), "BMP"));
}

// Makes an action that selects a list entry by its full text. The name is captured by value
// because the action runs much later, once the dialog is open. It only selects: a click on OK has
// to be chained after it with then.
Action pick(const QString &name)
{
    return [name](win::TDialog &d) {
        auto *list = d.ControlAs<QListWidget>(9003);
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        // Checked before first() is used, which must not be called on an empty list.
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list->setCurrentItem(found.first());
    };
}

} // namespace

// Each row stores a raw text, opens the dialog, and compares the field as first shown and the text
// in the file afterwards. Leading zeros make a rewrite visible: "007" is shown as 7, and after a
// typed 9 and Abbruch the file holds "7". An untouched file would still say "007".
TEST_F(SettingsCommandsTest, CountCommandsStoreTheCountAfterOkAndAbbruchAlike)
{
    struct Row
    {
        const char *Name;
        int Command;
        const char *Key;
        QByteArray Stored; // the key's value in the file at start
        QString Caption;
        // The field's text before Act runs, so a hand-edited 1234 is expected here in full
        // although OK then stores 123.
        QString Shown;
        Action Act;
        // The exact text expected in the file. It is also converted to a number for comparison
        // with the running program's count.
        QString Written;
    };
    const Action ok = click(1);
    // The typed digits replace what is shown: 3 typed over 5 gives 3, not 53. Likewise one
    // Backspace on 20 empties the field and stores 0, where deleting a single digit would have
    // left 2.
    const std::vector<Row> rows = {
        {"exercise count to 3", CM_EXERCISECOUNT, "Aufgaben", "5", QStringLiteral("Aufgabenanzahl"),
         QStringLiteral("5"), then(type(9001, "3"), ok), QStringLiteral("3")},
        {"a hand-edited 1234 gives 123", CM_EXERCISECOUNT, "Aufgaben", "1234",
         QStringLiteral("Aufgabenanzahl"), QStringLiteral("1234"), ok, QStringLiteral("123")},
        {"exercise count Abbruch writes the old value again", CM_EXERCISECOUNT, "Aufgaben", "007",
         QStringLiteral("Aufgabenanzahl"), QStringLiteral("7"), then(type(9001, "9"), click(2)),
         QStringLiteral("7")},
        {"joke count to 21", CM_JOKECOUNT, "Witze", "20", QStringLiteral("Anzahl der Witze ändern"),
         QStringLiteral("20"), then(type(9001, "21"), ok), QStringLiteral("21")},
        {"joke count cleared gives 0", CM_JOKECOUNT, "Witze", "20", QStringLiteral("Anzahl der Witze ändern"),
         QStringLiteral("20"), then(key(9001, Qt::Key_Backspace), ok), QStringLiteral("0")},
        {"joke count Abbruch writes the old value again", CM_JOKECOUNT, "Witze", "020",
         QStringLiteral("Anzahl der Witze ändern"), QStringLiteral("20"), then(type(9001, "3"), click(2)),
         QStringLiteral("20")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // For the third row this builds "[Parameter]", then "Aufgaben=007", with the line ends of
        // a Windows ini file.
        StartWith("[Parameter]\r\n" + QByteArray(row.Key) + "=" + row.Stored + "\r\n");
        QString caption;
        QString shown;
        // Caption and text are copied out while the dialog exists and compared after the command
        // has returned. They must be read before Act, which changes the field and closes the
        // dialog.
        RunTemplateDialog(row.Command, [&](win::TDialog &d) {
            caption = d.windowTitle();
            shown = d.GetDlgItemText(9001);
            row.Act(d);
        });
        EXPECT_EQ(caption, row.Caption);
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(FileValue("Parameter", row.Key), row.Written);
        const qint16 count = qint16(row.Written.toInt());
        // The exercise count is reported by the application as well as by its settings object, and
        // both must follow the file. The joke count is asked of the settings object alone.
        if (row.Command == CM_EXERCISECOUNT) {
            EXPECT_EQ(App->GetExerciseCount(), count) << "the next series gets the new count";
            EXPECT_EQ(App->GetSettings()->GetExerciseCount(), count);
        } else {
            EXPECT_EQ(App->GetSettings()->GetJokeCount(), count);
        }
    }
}

// The stored number counts as on when it is not zero, so 5 opens ticked, and OK turns it into 1.
// Abbruch writes the old number instead of the flag: "05" comes back as "5", which shows both that
// a write took place and that the 5 was not reduced to 1.
TEST_F(SettingsCommandsTest, SoundCommandWritesTheFlagBackEitherWay)
{
    struct Row
    {
        const char *Name;
        QByteArray Stored;
        bool Shown;
        Action Act;
        QString Written;
    };
    const std::vector<Row> rows = {
        {"5 opens set and OK stores 1", "5", true, click(1), QStringLiteral("1")},
        {"switched off", "1", true, then(click(101), click(1)), QStringLiteral("0")},
        {"switched on", "0", false, then(click(101), click(1)), QStringLiteral("1")},
        {"cleared, then Abbruch: the old value is written again", "05", true, then(click(101), click(2)),
         QStringLiteral("5")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        StartWith("[Parameter]\r\nSound=" + row.Stored + "\r\n");
        // Starts as the opposite of what is expected, so the comparison below cannot pass unless
        // the callback has really read the box.
        bool shown = !row.Shown;
        RunTemplateDialog(CM_SOUND, [&](win::TDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Sound"));
            shown = d.ControlAs<QCheckBox>(101)->isChecked();
            row.Act(d);
        });
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(FileValue("Parameter", "Sound"), row.Written);
        EXPECT_EQ(App->GetSettings()->GetSoundOn(), qint16(row.Written.toInt()));
    }
}

// A full or read-only disk: what a parent just chose and could not be stored is told, in one message;
// a value written again unchanged after "Abbruch" loses nothing and is not.
TEST_F(SettingsCommandsTest, AChoiceThatCannotBeStoredIsTold)
{
    struct Row
    {
        const char *Name;
        int Command;
        Action Act;
        // True where exactly one message is expected, false where none may appear.
        bool Told;
    };
    // The Abbruch rows change the field or box first and then cancel, so the value written again
    // is the old one and its failed write must stay silent.
    const std::vector<Row> rows = {
        {"exercise count changed", CM_EXERCISECOUNT, then(type(9001, "3"), click(1)), true},
        {"exercise count Abbruch", CM_EXERCISECOUNT, then(type(9001, "3"), click(2)), false},
        {"joke count changed", CM_JOKECOUNT, then(type(9001, "3"), click(1)), true},
        {"sound switched", CM_SOUND, then(click(101), click(1)), true},
        {"sound Abbruch", CM_SOUND, then(click(101), click(2)), false},
        // The reward dialog stays open with the choice; Abbruch then ends it.
        {"reward kind", CM_REWARDKIND, then(click(105), then(click(1), click(2))), true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // The program starts on a proper file and loads these values. The file is made unwritable
        // only afterwards, so only the command meets the failure.
        StartWith("[Parameter]\r\nAufgaben=5\r\nWitze=20\r\nSound=1\r\nBelohnungsart=0\r\n");
        // A folder in the place of the file: every write fails, and nothing on disk changes.
        ASSERT_TRUE(QFile::remove(Dirs.Profile()));
        ASSERT_TRUE(QDir(Dirs.Windows()).mkdir(QStringLiteral("pimo.ini")));
        // Drops whatever was shown before the command, since the count below is exact.
        Boxes.Displayed.clear();
        RunTemplateDialog(row.Command, row.Act);
        // The reward row presses OK and then Abbruch and still may show only one message. ASSERT
        // also guards the access to the first entry below.
        ASSERT_EQ(Boxes.Displayed.size(), row.Told ? 1u : 0u);
        if (row.Told) {
            EXPECT_EQ(Boxes.Displayed[0].Text,
                      QStringLiteral("Die Einstellung kann nicht in pimo.ini gespeichert werden."));
        }
        // Makes room for the next row's profile, which needs a file of this name. rmdir removes
        // only an empty folder, so this also checks that nothing was put inside it.
        ASSERT_TRUE(QDir(Dirs.Windows()).rmdir(QStringLiteral("pimo.ini")));
    }
}

// A stored 7 matches neither of the choices clicked here (105 stores 3, 124 stores 0), and OK
// without a click must leave it at 7. Abbruch after a click must leave the stored 2 alone.
TEST_F(SettingsCommandsTest, RewardKindCommandLetsTheDialogStoreTheChoice)
{
    struct Row
    {
        const char *Name;
        QByteArray Stored;
        Action Act;
        QString Written;
    };
    const std::vector<Row> rows = {
        {"7 stays 7 after OK", "7", click(1), QStringLiteral("7")},
        {"none chosen", "7", then(click(105), click(1)), QStringLiteral("3")},
        {"pictures chosen", "2", then(click(124), click(1)), QStringLiteral("0")},
        {"Abbruch", "2", then(click(124), click(2)), QStringLiteral("2")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        StartWith("[Parameter]\r\nBelohnungsart=" + row.Stored + "\r\n");
        RunTemplateDialog(CM_REWARDKIND, [&](win::TDialog &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Belohnungsart"));
            row.Act(d);
        });
        EXPECT_EQ(FileValue("Parameter", "Belohnungsart"), row.Written);
        // The settings object must agree with the file without a restart, or the program would go
        // on with the kind it loaded at the start.
        EXPECT_EQ(App->GetSettings()->GetRewardKind(), qint16(row.Written.toInt()))
            << "the next series sees the kind";
    }
}

// Every dialog is run twice, once with help that opens and once with help that fails. Its help
// button must ask for the dialog's own context number, and the application must remember the
// outcome, not merely the click.
TEST_F(SettingsCommandsTest, HelpButtonsRecordWhetherHelpOpened)
{
    struct Row
    {
        const char *Name;
        int Command;
        // The context number the help call must carry for this dialog.
        unsigned long Context;
    };
    const Row rows[] = {
        {"fonts", CM_FONTS, 3},
        {"own praise", CM_OWNPRAISE, 4},
        {"reward kind", CM_REWARDKIND, 118},
        {"background picture", CM_BACKGROUND, 113},
    };
    for (const Row &row : rows) {
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(std::string(row.Name) + (opens ? ", help opens" : ", help fails"));
            StartWith("[Parameter]\r\n");
            // Preset to the opposite of the expected result, so a command that never touches the
            // flag fails in both runs.
            App->SetHelpUsed(!opens);
            Help.Calls.clear();
            Help.Result = opens;
            // Help is clicked first, while the dialog is still open; Abbruch then closes it so
            // that the command can return.
            RunTemplateDialog(row.Command, then(click(998), click(2)));
            ASSERT_EQ(Help.Calls.size(), 1u);
            EXPECT_EQ(Help.Calls[0].Command, win::HELP_CONTEXT);
            EXPECT_EQ(Help.Calls[0].Data, row.Context);
            EXPECT_EQ(App->GetHelpUsed(), opens);
        }
    }
}

// Checks what the colour dialog shows on opening and what reaches the file: the chosen colour in
// Red, Green and Blue, and each custom colour in keys that end in its index. Custom colour 5, for
// example, goes to Red5, Green5 and Blue5, and only if the dialog is accepted.
TEST_F(SettingsCommandsTest, ColourCommandPresetsTheColoursAndWritesThemOnOk)
{
    // Red is out of range on purpose. Only its low byte is used for the preset: 300 - 256 = 44,
    // hence QColor(44, 0, 10) in the rows below. Red3, Green3 and Blue3 fill custom colour 3 with
    // (10, 20, 30).
    const QByteArray farben =
        "[Farben]\r\nRed=300\r\nGreen=0\r\nBlue=10\r\nRed3=10\r\nGreen3=20\r\nBlue3=30\r\n";
    struct Row
    {
        const char *Name;
        QByteArray Profile;
        // The colour the dialog must open with. An empty profile gives pure red, (255, 0, 0).
        QColor Preset;
        std::function<void(QColorDialog &)> Act;
        QStringList Written; // Red, Green, Blue, then Red5, Green5, Blue5; "<none>" for a missing key
    };
    // The last two outcomes for Red=300 belong together: Abbruch leaves the text 300 in the file,
    // while OK without any change replaces it with 44, the component the dialog really held.
    const std::vector<Row> rows = {
        {"pure blue",
         "",
         QColor(255, 0, 0),
         [](QColorDialog &d) {
             d.setCurrentColor(QColor(0, 0, 255));
             d.accept();
         },
         {"0", "0", "255", "<none>", "<none>", "<none>"}},
        {"cancelled",
         farben,
         QColor(44, 0, 10),
         [](QColorDialog &d) {
             d.setCurrentColor(QColor(0, 0, 255));
             // Custom colours are static in QColorDialog and outlive the dialog. This one is set
             // and then cancelled, so it must neither reach the file nor show up in the next row's
             // dialog.
             QColorDialog::setCustomColor(5, QColor(1, 2, 3));
             d.reject();
         },
         {"300", "0", "10", "<none>", "<none>", "<none>"}},
        {"a custom colour mixed and kept",
         farben,
         QColor(44, 0, 10),
         [](QColorDialog &d) {
             QColorDialog::setCustomColor(5, QColor(1, 2, 3));
             d.setCurrentColor(QColor(1, 2, 3));
             d.accept();
         },
         {"1", "2", "3", "1", "2", "3"}},
        {"OK without a change writes the colour in its components",
         farben,
         QColor(44, 0, 10),
         [](QColorDialog &d) { d.accept(); },
         {"44", "0", "10", "<none>", "<none>", "<none>"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        StartWith(row.Profile);
        QColor preset;
        QList<QColor> custom;
        RunDialog(CM_EXERCISECOLOUR, [&](QWidget &widget) {
            auto *dialog = qobject_cast<QColorDialog *>(&widget);
            ASSERT_NE(dialog, nullptr);
            // Preset and custom colours are taken before Act, which changes them.
            preset = dialog->currentColor();
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                custom.append(QColorDialog::customColor(i));
            row.Act(*dialog);
        });
        EXPECT_EQ(preset, row.Preset);
        // Guards the indexing below: QColorDialog has 16 custom colours.
        ASSERT_EQ(custom.size(), 16);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            // The condition reads as (empty profile or i != 3) ? white : (10, 20, 30). White at
            // index 5 matters too: rows before this one may have set it to (1, 2, 3), so the
            // command has to load all custom colours afresh from the profile.
            EXPECT_EQ(custom[i], row.Profile.isEmpty() || i != 3 ? QColor(Qt::white) : QColor(10, 20, 30));
        }
        const QStringList written = {FileValue("Farben", "Red"),    FileValue("Farben", "Green"),
                                     FileValue("Farben", "Blue"),   FileValue("Farben", "Red5"),
                                     FileValue("Farben", "Green5"), FileValue("Farben", "Blue5")};
        EXPECT_EQ(written, row.Written);
        // The row with the empty profile never had a Red3, so there is nothing to find unchanged.
        if (!row.Profile.isEmpty()) {
            EXPECT_EQ(FileValue("Farben", "Red3"), QStringLiteral("10")) << "unchanged custom colours stay";
        }
    }
}

// All settings live in pimo.ini: the dialog's custom colours do not also land in Qt's own file.
TEST_F(SettingsCommandsTest, ColourDialogChangesNothingButPimoIni)
{
    // Qt keeps the custom colours of its own colour dialog in the user's settings for "QtProject";
    // this asks where that file lies on the platform at hand.
    const QString qtFile = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    // No value stands for a file that cannot be opened, as when it does not exist. That differs
    // from an empty file, so merely creating one would count as a change.
    const auto contents = [&qtFile]() -> std::optional<QByteArray> {
        QFile file(qtFile);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
    const std::optional<QByteArray> before = contents();
    // A colour no earlier run can have left there.
    const QColor mixed = QColor::fromRgb(QRandomGenerator::global()->generate() & 0xFFFFFF);
    StartWith("");
    RunDialog(CM_EXERCISECOLOUR, [&](QWidget &widget) {
        // Set while the dialog is open, since the command fills the custom colours from the
        // profile when it opens, and accepted so that it is stored.
        QColorDialog::setCustomColor(5, mixed);
        qobject_cast<QColorDialog *>(&widget)->accept();
    });
    EXPECT_EQ(contents(), before) << qtFile.toStdString();
    // Shows that the colour was stored at all. Without this, a dialog that saved nothing anywhere
    // would pass the comparison above.
    EXPECT_EQ(FileValue("Farben", "Red5"), QString::number(mixed.red()));
    EXPECT_EQ(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName(), qtFile)
        << "Qt's own settings are where they were for everything else";
}

TEST_F(SettingsCommandsTest, ColourOfTheNextReaderIsTheChosenOne)
{
    StartWith("");
    RunDialog(CM_EXERCISECOLOUR, [](QWidget &widget) {
        auto &dialog = static_cast<QColorDialog &>(widget);
        dialog.setCurrentColor(QColor(0, 128, 64));
        dialog.accept();
    });
    // Reads the three keys through the settings code, as any later user of the colour does, where
    // the other colour tests look at the raw text. Three different components would expose a
    // swapped order.
    EXPECT_EQ(Profile::Colour(Profile::Read(ini::Red), Profile::Read(ini::Green), Profile::Read(ini::Blue)),
              (settings::Rgb{0, 128, 64}));
}

// The list offers the pictures named in [Bilder] plus schueler.bmp, in sorted order, but the
// selection follows Bild1: with zebra.bmp first and affe.bmp second, affe.bmp tops the list and
// zebra.bmp is selected. A pick that cannot be loaded is still stored and handed to the view, with
// one message.
TEST_F(SettingsCommandsTest, BackgroundCommandOffersTheListedPicturesAndStoresThePick)
{
    struct Row
    {
        const char *Name;
        QByteArray Bilder;
        QStringList Readable; // pictures put into the user's data directory
        QStringList Shown;
        QString Selected; // the entry selected when the dialog opens
        Action Act;
        QString Stored; // Hintergrund afterwards
        int Messages;   // "Kann Bitmap-Datei nicht öffnen"
    };
    const QString schueler = QStringLiteral("schueler.bmp");
    // In the row with gaps, Anzahl=3 with an empty Bild1 and no Bild2 gives two empty names, which
    // sort to the top, and the empty Bild1 is the selected one. Anzahl alone decides how far the
    // entries are read: with -4, the existing Bild1 is not offered.
    const std::vector<Row> rows = {
        {"empty [Bilder]: only schueler.bmp", "", {}, {schueler}, schueler, click(1), schueler, 0},
        {"the first listed picture is selected",
         "[Bilder]\r\nAnzahl=2\r\nBild1=zebra.bmp\r\nBild2=affe.bmp\r\n",
         {QStringLiteral("zebra.bmp"), QStringLiteral("affe.bmp")},
         {QStringLiteral("affe.bmp"), schueler, QStringLiteral("zebra.bmp")},
         QStringLiteral("zebra.bmp"),
         click(1),
         QStringLiteral("zebra.bmp"),
         0},
        {"another pick",
         "[Bilder]\r\nAnzahl=2\r\nBild1=zebra.bmp\r\nBild2=affe.bmp\r\n",
         {QStringLiteral("zebra.bmp"), QStringLiteral("affe.bmp")},
         {QStringLiteral("affe.bmp"), schueler, QStringLiteral("zebra.bmp")},
         QStringLiteral("zebra.bmp"),
         then(pick(QStringLiteral("affe.bmp")), click(1)),
         QStringLiteral("affe.bmp"),
         0},
        {"missing and empty entries are offered as empty names",
         "[Bilder]\r\nAnzahl=3\r\nBild1=\r\nBild3=affe.bmp\r\n",
         {QStringLiteral("affe.bmp")},
         {QString(), QString(), QStringLiteral("affe.bmp"), schueler},
         QString(),
         then(pick(QStringLiteral("affe.bmp")), click(1)),
         QStringLiteral("affe.bmp"),
         0},
        {"a negative count lists nothing",
         "[Bilder]\r\nAnzahl=-4\r\nBild1=affe.bmp\r\n",
         {},
         {schueler},
         schueler,
         click(1),
         schueler,
         0},
        {"an unreadable pick is reported and still stored",
         "[Bilder]\r\nAnzahl=1\r\nBild1=fehlt.bmp\r\n",
         {},
         {QStringLiteral("fehlt.bmp"), schueler},
         QStringLiteral("fehlt.bmp"),
         click(1),
         QStringLiteral("fehlt.bmp"),
         1},
        {"Abbruch changes nothing",
         "[Bilder]\r\nAnzahl=1\r\nBild1=fehlt.bmp\r\n",
         {},
         {QStringLiteral("fehlt.bmp"), schueler},
         QStringLiteral("fehlt.bmp"),
         click(2),
         QStringLiteral("start.bmp"),
         0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Must exist before the program starts, because the profile names it as the current
        // background and a failed load would show a message.
        writePicture(Dirs, QStringLiteral("start.bmp"));
        for (const QString &name : row.Readable)
            writePicture(Dirs, name);
        StartWith("[Parameter]\r\nHintergrund=start.bmp\r\n" + row.Bilder);
        ASSERT_TRUE(Boxes.Displayed.empty()) << "the start picture loads";
        QStringList shown;
        // Tells "no entry selected" from "an entry with an empty name selected", which one of the
        // rows expects.
        QString selected = QStringLiteral("<none>");
        RunTemplateDialog(CM_BACKGROUND, [&](win::TDialog &d) {
            // The rows and the selection are read first, because Act may pick another entry and
            // closes the dialog.
            shown = rowsOf(d, 9003);
            if (const QListWidgetItem *current = d.ControlAs<QListWidget>(9003)->currentItem())
                selected = current->text();
            row.Act(d);
        });
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(selected, row.Selected);
        EXPECT_EQ(FileValue("Parameter", "Hintergrund"), row.Stored);
        // File, settings object and view must all carry the same name, even when the picture
        // itself could not be loaded.
        EXPECT_EQ(App->GetSettings()->GetBackgroundFile(), row.Stored);
        TBmpViewWindow *view = App->GetBmpView();
        EXPECT_EQ(view->GetPictureName(), row.Stored) << "the view was given the name";
        EXPECT_TRUE(view->isVisible());
        ASSERT_EQ(Boxes.Displayed.size(), size_t(row.Messages));
        if (row.Messages) {
            EXPECT_EQ(Boxes.Displayed[0].Text, QStringLiteral("Kann Bitmap-Datei nicht öffnen"));
        }
        // The next row demands an empty list right after its start, so the message of the
        // unreadable pick must not be carried over.
        Boxes.Displayed.clear();
        // The program is ended before the pictures it may be showing are deleted. Removing them
        // keeps each row to the files it lists itself.
        App.reset();
        for (const QString &name : row.Readable)
            QFile::remove(Dirs.DataFile(name));
    }
}

// Anzahl asks for 32000 entries but reading stops after number 1000. The entries around the limit
// prove it: Bild1000 is offered and Bild1001 is not. The numbers without a key still count as
// empty names, so 1000 rows and schueler.bmp make 1001.
TEST_F(SettingsCommandsTest, BackgroundListStopsAtAThousandPictures)
{
    StartWith("[Bilder]\r\nAnzahl=32000\r\nBild1=affe.bmp\r\nBild1000=zebra.bmp\r\nBild1001=nicht.bmp\r\n");
    QStringList shown;
    RunTemplateDialog(CM_BACKGROUND, [&](win::TDialog &d) {
        shown = rowsOf(d, 9003);
        // Closes the dialog through its command handler with Abbruch, so nothing is stored.
        d.Command(2);
    });
    EXPECT_EQ(shown.size(), 1001) << "a thousand listed pictures and schueler.bmp";
    EXPECT_TRUE(shown.contains(QStringLiteral("zebra.bmp")));
    EXPECT_FALSE(shown.contains(QStringLiteral("nicht.bmp")));
}

TEST_F(SettingsCommandsTest, SettingsItemsCanBeChosen)
{
    // An empty profile: the menu items must be usable before any setting has been written.
    StartWith("");
    for (const int command : {CM_FONTS, CM_EXERCISECOLOUR, CM_EXERCISECOUNT, CM_JOKECOUNT, CM_BACKGROUND,
                              CM_SOUND, CM_REWARDKIND, CM_OWNPRAISE, CM_ENTERJOKE, CM_WORKSHEET, CM_EXTRAS}) {
        SCOPED_TRACE(command);
        const QAction *item = App->GetMainWindow()->MenuAction(command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
    }
}

// The extras dialog over the main window; its help reaches the application's record of help in use.
TEST_F(SettingsCommandsTest, ExtrasCommandOpensItsDialogWithHelp)
{
    StartWith("[Extras]\r\nVorlesen=1\r\n");
    // Cleared first, so that the true expected at the end can only come from the help button.
    App->SetHelpUsed(false);
    RunDialog(CM_EXTRAS, [](QWidget &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Erweiterungen"));
        const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
        // Ziffernfeld, Fortschritt, Vorlesen, Anpassen; "PIN entfernen" only once a PIN is set.
        ASSERT_EQ(boxes.size(), 4);
        EXPECT_TRUE(boxes[2]->isChecked()) << "Vorlesen=1 shown";
        EXPECT_FALSE(boxes[3]->isChecked()) << "Anpassen off by default";
        // Changes one box and leaves the others, so the file must show the new 0 for Ziffernfeld
        // next to the Vorlesen=1 it already had.
        boxes[0]->setChecked(false);
        // Help leaves the dialog open; the click on OK after it stores the boxes and ends the
        // command.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_TRUE(App->GetHelpUsed());
    EXPECT_EQ(FileValue("Extras", "Ziffernfeld"), QStringLiteral("0"));
    EXPECT_EQ(FileValue("Extras", "Vorlesen"), QStringLiteral("1"));
}

// The worksheet dialog over the main window; its help reaches the application's record of help in use.
TEST_F(SettingsCommandsTest, WorksheetCommandOpensItsDialogWithHelp)
{
    StartWith("");
    App->SetHelpUsed(false);
    RunDialog(CM_WORKSHEET, [](QWidget &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Arbeitsblatt"));
        QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        // Buttons are found by role, so the test depends neither on their captions nor on which
        // standard buttons the dialog uses.
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::HelpRole)
                button->click();
        }
        // A second pass, because the order of buttons() is not fixed across platforms and help has
        // to be clicked before the dialog is dismissed.
        for (QAbstractButton *button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
                button->click();
        }
    });
    EXPECT_TRUE(App->GetHelpUsed());
}

// OK without any input must still write the editor's values. The profile holds no Fonts or Lobe
// section, so Arial and 0 can only have been written by the dialogs.
TEST_F(SettingsCommandsTest, EditorsWriteTheSettingsFileThemselves)
{
    struct Row
    {
        const char *Name;
        int Command;
        QString Caption;
        const char *Section;
        const char *Key;
        QString Written;
    };
    const Row rows[] = {
        {"fonts", CM_FONTS, QStringLiteral("Zeichensätze einstellen"), "Fonts", "JokeFont",
         QStringLiteral("Arial")},
        {"own praise", CM_OWNPRAISE, QStringLiteral("Eigene Lobe eingeben"), "Lobe", "Anzahl",
         QStringLiteral("0")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        StartWith("[Parameter]\r\n");
        QString caption;
        RunTemplateDialog(row.Command, [&](win::TDialog &d) {
            caption = d.windowTitle();
            d.Command(1);
        });
        EXPECT_EQ(caption, row.Caption);
        EXPECT_EQ(FileValue(row.Section, row.Key), row.Written);
    }
}

// With 20 jokes in use, the new one goes to number 21, in witz21.dat. Entering it does not raise
// the count: that stays at 20 in the file and in memory until the joke count command sets it to
// 21.
TEST_F(SettingsCommandsTest, NewJokeIsTheOneAfterTheJokesInUseAndCountsOnceTheCountIsRaised)
{
    StartWith("[Parameter]\r\nWitze=20\r\n");
    QString caption;
    RunTemplateDialog(CM_ENTERJOKE, [&](win::TDialog &d) {
        caption = d.windowTitle();
        auto *edit = d.ControlAs<QPlainTextEdit>(122);
        ASSERT_NE(edit, nullptr);
        // As a parent does: a click into the field, then the joke.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral("Was ist gelb?"));
        d.Command(1);
    });
    EXPECT_EQ(caption, QStringLiteral("Neuer Witz"));
    QFile joke(Dirs.Data() + QStringLiteral("/witz21.dat"));
    ASSERT_TRUE(joke.open(QIODevice::ReadOnly));
    const QByteArray bytes = joke.readAll();
    // Checks the size of the whole file as well as the text. The 13 characters of the joke start
    // at offset 4, after the first four bytes.
    EXPECT_EQ(bytes.size(), 454);
    EXPECT_EQ(bytes.mid(4, 13), QByteArray("Was ist gelb?"));
    EXPECT_EQ(FileValue("Parameter", "Witze"), QStringLiteral("20")) << "the joke count is not touched";
    EXPECT_EQ(App->GetSettings()->GetJokeCount(), 20);

    // Runs in the same program without a restart, so the raised count must take effect at once.
    RunTemplateDialog(CM_JOKECOUNT, then(type(9001, "21"), click(1)));
    EXPECT_EQ(App->GetSettings()->GetJokeCount(), 21) << "now witz21.dat takes part";
}
