// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/JokeInput.h"

#include "dialogs/EditJoke.h"
#include "platform/MessageBoxes.h"
#include "platform/core/Paths.h"
#include "platform/core/codepage.h"
#include "rewards/JokeFile.h"

namespace {

constexpr int JokeField = 122;

// The characters of the text that code page 850 has no byte for, each once, in the order they appear.
QString unstorable(const QStringList &lines)
{
    QString found;
    for (const char32_t code : lines.join(QString()).toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (!win::IsOemRepresentable(character) && !found.contains(character))
            found += character;
    }
    return found;
}

} // namespace

JokeInput::JokeInput(QWidget *parent, int templateId, int jokeNumber)
    : TDialog(parent, templateId), Edit(new EditJoke(this, TextLength)), JokeNumber(jokeNumber)
{
    ReplaceControl(JokeField, Edit);
}

void JokeInput::SetupWindow()
{
    TDialog::SetupWindow();
    // The field came last into the focus chain when it took the template's place; as the template's first
    // control it has the focus at the start, so that typed letters do not reach the buttons' mnemonics.
    Edit->setFocus();
}

void JokeInput::CmOk()
{
    const QStringList lines = Edit->Lines();
    if (const QString missing = unstorable(lines); !missing.isEmpty()) {
        win::MessageBox(this, QStringLiteral("Diese Zeichen kann ein Witz nicht enthalten: %1\n"
                                             "Bitte ersetzen Sie sie und speichern Sie dann noch einmal.")
                                  .arg(missing));
        return;
    }
    const QString fileName = JokeFile::FileName(JokeNumber);
    if (!win::Paths::findInDirectory(win::Paths::userDataDirectory(), fileName).isEmpty() &&
        win::MessageBox(
            this,
            QStringLiteral("Es gibt schon einen eigenen Witz Nummer %1 (%2). Soll er ersetzt werden?")
                .arg(JokeNumber)
                .arg(fileName),
            QString(), win::MB_YESNO | win::MB_ICONQUESTION) != win::IDYES)
        return;
    if (!JokeFile::Write(fileName, lines)) {
        // Unlike a cancel, the dialog stays open: the typed joke is not lost.
        win::MessageBox(this, QStringLiteral("Datei kann nicht angelegt werden ! "));
        return;
    }
    EndDialog(1);
}
