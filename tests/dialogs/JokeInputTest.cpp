// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/JokeInput.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"
#include "dialogs/EditJoke.h"
#include "rewards/JokeFile.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace actions;

namespace {

constexpr int Field = 122;

// Types any text, umlauts and line breaks included, as key presses into the control that has the focus.
Action typeJoke(const QString &text)
{
    // The text is captured by value because the action runs later, when the caller's string may be
    // gone.
    return [text](win::TDialog &d) {
        // A line break goes in as the Return key. Any other character travels as the text of a key
        // event without a key code, so umlauts and signs such as € need no key of their own.
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, d.focusWidget(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    };
}

// What the editor writes: the header and nine records of 50 bytes, each line in code page 850.
QByteArray jokeFile(const QList<QByteArray> &lines)
{
    // The explicit length keeps the zero byte as the fourth byte of the header; without it the
    // array would end after "RLS". The whole file is then 4 + 9 * 50 = 454 bytes long.
    QByteArray bytes("RLS\0", 4);
    for (int i = 0; i < 9; ++i) {
        // value() gives an empty array past the end of the list, so records without a line become
        // 50 zero bytes. A shorter line is filled up with zeros to the same size.
        QByteArray record = lines.value(i);
        record.resize(50, '\0');
        bytes += record;
    }
    return bytes;
}

// Ctrl+V with the text on the clipboard.
Action paste(const QString &text)
{
    // The clipboard must hold the text before the key press, since Ctrl+V reads it at that moment.
    return [text](win::TDialog &d) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(d.focusWidget(), Qt::Key_V, Qt::ControlModifier);
    };
}

// The surroundings of one test run: the directories the joke file goes to and the message boxes
// that record what would be displayed. The tests create it before the dialog, so it is in place
// when the dialog saves and is destroyed after it. File names come from JokeFile::FileName, so a
// test looks for a joke by its number just as the reader does.
struct JokeEditor
{
    TestDirectories Dirs;
    FakeMessageBoxes Boxes;

    QString Path(int number) const { return Dirs.DataFile(JokeFile::FileName(number)); }
    QByteArray BytesOf(int number) const { return Dirs.ReadDataFile(JokeFile::FileName(number)); }
    void Put(int number, const QByteArray &bytes) const
    {
        // A failing ASSERT returns from Put only, not from the test that called it; the test is
        // marked as failed but goes on.
        ASSERT_TRUE(Dirs.WriteDataFile(JokeFile::FileName(number), bytes));
    }
};

QString fieldText(win::TDialog &d)
{
    return d.GetDlgItemText(Field);
}

} // namespace

// Compares the saved file byte for byte, so the header, the code page, the zero padding and the
// places where lines break are all fixed here. Lines made by word wrap count like typed ones: each
// becomes a record.
TEST(JokeInput, SpeichernWritesTheFieldsLinesAsTheJokeFile)
{
    struct Row
    {
        const char *Name;
        QString Typed;
        QByteArray File;
    };
    // A line holds 34 characters. "Treffen sich zwei Jäger im Wald. " has 33 with its blank, so
    // "Beide" moves to the next record, and 40 times x without a blank splits into 34 and 6. In
    // the expected bytes the literal is split after \x9A because the b that follows would
    // otherwise be read as another hex digit.
    const std::vector<Row> rows = {
        {"an empty field: the header and 450 zero bytes", {}, QByteArray("RLS\0", 4) + QByteArray(450, '\0')},
        {"three lines fill three records", QStringLiteral("Was ist gelb\nund kann nicht\nschwimmen?"),
         jokeFile({"Was ist gelb", "und kann nicht", "schwimmen?"})},
        {"umlauts and sharp s in code page 850", QStringLiteral("Äpfel Öl Übel\nsüß, schön, ähnlich"),
         jokeFile({"\x8E"
                   "pfel \x99l \x9A"
                   "bel",
                   "s\x81\xE1, sch\x94n, \x84hnlich"})},
        {"a line that word wrap breaks is two lines, the blank staying at the end of the first",
         QStringLiteral("Treffen sich zwei Jäger im Wald. Beide tot."),
         jokeFile({"Treffen sich zwei J\x84ger im Wald. ", "Beide tot."})},
        {"a word longer than the field is broken at its edge", QString(40, QLatin1Char('x')),
         jokeFile({QByteArray(34, 'x'), QByteArray(6, 'x')})},
        {"empty lines between lines stay empty records", QStringLiteral("Oben\n\n\nUnten"),
         jokeFile({"Oben", "", "", "Unten"})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        JokeEditor editor;
        JokeInput dialog(nullptr, 7838, 21);
        // A result of 1 means the joke was saved and the dialog closed itself; no separate close
        // is needed here.
        EXPECT_EQ(run(dialog, then(typeJoke(row.Typed), click(1))), 1);
        EXPECT_EQ(editor.BytesOf(21), row.File);
        EXPECT_TRUE(editor.Boxes.Displayed.empty());
    }
}

// Goes the whole way round: typed text is saved by the dialog and read again with JokeFile, so the
// writer and the reader have to agree on the format and the code page.
TEST(JokeInput, WhatIsSavedReadsBackAsTyped)
{
    JokeEditor editor;
    JokeInput dialog(nullptr, 7838, 3);
    const QStringList lines = {QStringLiteral("Fritzchen, wie heißt"),
                               QStringLiteral("die Mehrzahl von Bäcker?"), QStringLiteral("Bäckerei!")};
    ASSERT_EQ(run(dialog, then(typeJoke(lines.join(QLatin1Char('\n'))), click(1))), 1);
    JokeText joke;
    ASSERT_EQ(JokeFile::Read(JokeFile::FileName(3), joke), JokeFile::Result::Ok);
    ASSERT_EQ(joke.LineCount, 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(JokeFile::Line(joke, i), lines.value(i)) << "line " << i;
}

// Two limits work together: nine lines as wrapped on the screen, and 315 characters. Input that
// would break either is refused and leaves the text as it was.
TEST(JokeInput, TheFieldTakesNoMoreThanItShows)
{
    const QString nineLines = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9");
    struct Row
    {
        const char *Name;
        Action Edit;
        QString Text;
    };
    // Nine full lines are 34 * 9 = 306 characters, so the 307th W would open a tenth line. Blanks
    // get past 306 and stop at the 315 of the length limit instead. "Anfang " and 300 times y are
    // 307 characters, within the length limit but too many for nine lines, so the paste is refused
    // and not cut to fit.
    const std::vector<Row> rows = {
        {"nine lines of 34 characters fit", typeJoke(QString(34 * 9, QLatin1Char('W'))),
         QString(34 * 9, QLatin1Char('W'))},
        {"a tenth line is refused", typeJoke(QString(34 * 9 + 1, QLatin1Char('W'))),
         QString(34 * 9, QLatin1Char('W'))},
        {"Return after the ninth line is refused, the typing goes on in it", typeJoke(nineLines + "\nx"),
         nineLines + QStringLiteral("x")},
        {"at most 315 characters", typeJoke(QString(320, QLatin1Char(' '))), QString(315, QLatin1Char(' '))},
        {"a paste that does not fit is refused whole",
         then(typeJoke(QStringLiteral("Anfang ")), paste(QString(300, QLatin1Char('y')))),
         QStringLiteral("Anfang ")},
        {"undo and redo after a refused paste never bring it back",
         then(then(typeJoke(QStringLiteral("Anfang ")), paste(QString(300, QLatin1Char('y')))),
              [](win::TDialog &d) {
                  // Whatever the undos take away of the typing, the redos must bring back, and the
                  // refused paste must not turn up with it.
                  for (const Qt::Key k : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y, Qt::Key_Y})
                      QTest::keyClick(d.focusWidget(), k, Qt::ControlModifier);
              }),
         QStringLiteral("Anfang ")},
        {"a paste that fits is taken",
         then(typeJoke(QStringLiteral("Anfang ")), paste(QStringLiteral("und Ende"))),
         QStringLiteral("Anfang und Ende")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        JokeEditor editor;
        JokeInput dialog(nullptr, 7838, 21);
        QString text;
        QStringList lines;
        // The text and the wrapped lines are read before the dialog closes. The cast relies on the
        // control being an EditJoke, which the Template test checks.
        run(dialog, then(row.Edit, [&](win::TDialog &d) {
                text = fieldText(d);
                lines = static_cast<EditJoke *>(d.Control(Field))->Lines();
                d.close();
            }));
        EXPECT_EQ(text, row.Text);
        // The file has nine records, so a tenth line on the screen would have no place in it.
        EXPECT_LE(lines.size(), 9);
    }
}

// Saving over an existing file asks first. The rows cover the free number, the answer Ja and the
// answer Nein; with Nein neither the old file nor the typed text may be lost.
TEST(JokeInput, AnExistingJokeIsReplacedOnlyWhenTheParentSaysSo)
{
    const QByteArray old = jokeFile({"Alter Witz"});
    struct Row
    {
        const char *Name;
        bool Exists;
        int Answer;
        int Asked;
        bool Closes;
        QByteArray File;
    };
    // The first row also has Ja as its answer, but expects it to go unused: without a file there
    // is nothing to ask, so Asked is 0.
    const std::vector<Row> rows = {
        {"no file of that number: written without a question", false, win::IDYES, 0, true, jokeFile({"Neu"})},
        {"Ja replaces the file", true, win::IDYES, 1, true, jokeFile({"Neu"})},
        {"Nein keeps the file and the dialog with the text", true, win::IDNO, 1, false, old},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        JokeEditor editor;
        if (row.Exists)
            editor.Put(21, old);
        // Has to be set before the run, because the question comes up during the click on
        // Speichern.
        editor.Boxes.Answer = row.Answer;
        JokeInput dialog(nullptr, 7838, 21);
        bool open = false;
        QString text;
        // After the click the dialog is either closed with 1 or still open because of Nein. Only
        // in the second case does the handler close it, which gives the result 2. The text can be
        // read in both cases, since the dialog object lives on after closing.
        const int result = run(dialog, then(typeJoke(QStringLiteral("Neu")), [&](win::TDialog &d) {
                                   click(1)(d);
                                   open = d.isVisible();
                                   text = fieldText(d);
                                   if (open)
                                       d.close();
                               }));
        EXPECT_EQ(result, row.Closes ? 1 : 2);
        EXPECT_EQ(open, !row.Closes);
        EXPECT_EQ(text, QStringLiteral("Neu"));
        EXPECT_EQ(editor.BytesOf(21), row.File);
        // An ASSERT, because the checks below index the first box and need it to exist.
        ASSERT_EQ(int(editor.Boxes.Displayed.size()), row.Asked);
        if (row.Asked) {
            EXPECT_EQ(editor.Boxes.Displayed[0].Type, win::MB_YESNO | win::MB_ICONQUESTION);
            EXPECT_TRUE(editor.Boxes.Displayed[0].Text.contains(QStringLiteral("21")));
        }
    }
}

// When saving fails, the user must not lose the joke: one message appears, the dialog stays open
// with the text unchanged, and no file is left behind. That holds both for a failing file and for
// text that cannot be encoded.
TEST(JokeInput, AJokeThatCannotBeSavedStaysInTheDialog)
{
    struct Row
    {
        const char *Name;
        QString Typed;
        bool BlockDataDirectory;
        QString Message;
    };
    // The message names the offending characters in the order they occur in the text, here € and
    // then ₤. The texts are compared exactly, including the blank at the end of the first one.
    const std::vector<Row> rows = {
        {"the file cannot be created", QStringLiteral("Ein Witz"), true,
         QStringLiteral("Datei kann nicht angelegt werden ! ")},
        {"a character code page 850 has no byte for", QStringLiteral("Das kostet 5 € und 3 ₤"), false,
         QStringLiteral("Diese Zeichen kann ein Witz nicht enthalten: €₤\n"
                        "Bitte ersetzen Sie sie und speichern Sie dann noch einmal.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        JokeEditor editor;
        if (row.BlockDataDirectory) {
            // A file where the data directory should be: nothing can be created in it.
            ASSERT_TRUE(editor.Dirs.WriteDataFile(QStringLiteral("blocked"), {}));
            // Set after the test directories exist and before the dialog saves, so that the save
            // runs into the blocked path.
            qputenv("PIMO_DATADIR", editor.Dirs.DataFile(QStringLiteral("blocked")).toLocal8Bit());
        }
        JokeInput dialog(nullptr, 7838, 21);
        bool open = false;
        QString text;
        EXPECT_EQ(run(dialog, then(typeJoke(row.Typed),
                                   [&](win::TDialog &d) {
                                       // Speichern fails first, then the state is noted, and only
                                       // then does Abbruch end the dialog. Its result 2 is
                                       // therefore the cancel's and not the save's.
                                       click(1)(d);
                                       open = d.isVisible();
                                       text = fieldText(d);
                                       click(2)(d);
                                   })),
                  2);
        EXPECT_TRUE(open);
        EXPECT_EQ(text, row.Typed);
        ASSERT_EQ(editor.Boxes.Displayed.size(), 1u);
        EXPECT_EQ(editor.Boxes.Displayed[0].Text, row.Message);
        EXPECT_EQ(editor.Boxes.Displayed[0].Caption, win::ApplicationName());
        EXPECT_EQ(editor.Boxes.Displayed[0].Type, win::MB_OK);
        EXPECT_FALSE(QFile::exists(editor.Path(21)));
    }
}

// Text is typed before each way out, so a dialog that saved on leaving would be found by the file
// it left.
TEST(JokeInput, CancellingWritesNothing)
{
    for (const WayOut &way : waysOut(Field)) {
        SCOPED_TRACE(way.Name);
        JokeEditor editor;
        JokeInput dialog(nullptr, 7838, 21);
        EXPECT_EQ(run(dialog, then(typeJoke(QStringLiteral("Ein Witz")), way.End)), 2);
        EXPECT_FALSE(QFile::exists(editor.Path(21)));
    }
}

// The field's size and its fixed-pitch font belong together with the limit of 34 characters a
// line: in another font the line breaks, and with them the records in the file, would depend on
// which letters are typed.
TEST(JokeInput, Template)
{
    TestDirectories dirs;
    JokeInput dialog(nullptr, 7838, 21);
    checks::expectTemplate(dialog, "Neuer Witz", {196, 137}, {{1, "&Speichern"}, {2, "&Abbruch"}});
    // qobject_cast gives null for a control of another class as well as for a missing one, so the
    // ASSERT below covers both.
    auto *field = qobject_cast<EditJoke *>(dialog.Control(Field));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->geometry(), dialog.MapDialogRect(QRect(16, 8, 164, 88)));
    EXPECT_TRUE(QFontInfo(field->font()).fixedPitch());
    EXPECT_EQ(field->toPlainText(), QString());
}
