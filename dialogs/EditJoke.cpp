// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/EditJoke.h"

#include "rewards/JokeFile.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

// The fixed-pitch cell and the narrow margin that give the field of the template nine lines of 34
// characters, what a joke file holds.
constexpr int CellHeight = 13;
constexpr int CellWidth = 7;
constexpr int Margin = 2;

qsizetype lengthWithoutTrailingBlanks(const QString &line)
{
    qsizetype length = line.size();
    while (length > 0 && line[length - 1].isSpace())
        --length;
    return length;
}

} // namespace

EditJoke::EditJoke(QWidget *parent, int textLength)
    : QPlainTextEdit(parent), Font(QStringLiteral("Courier New"), CellHeight, CellWidth),
      MaxChars(qMax(0, textLength - 1))
{
    setFont(Font);
    document()->setDocumentMargin(Margin);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves to the buttons, as in every other field of a dialog.
    setTabChangesFocus(true);
}

EditJoke::Layout EditJoke::LaidOut() const
{
    Layout laidOut;
    const auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (layout)
            layout->ensureBlockLayout(block);
        const QTextLayout *text = block.layout();
        if (!text || text->lineCount() == 0) {
            laidOut.ScreenLines << block.text();
            continue;
        }
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            laidOut.ScreenLines << block.text().mid(line.textStart(), line.textLength());
            laidOut.Height += line.height();
        }
    }
    return laidOut;
}

QStringList EditJoke::Lines() const
{
    return LaidOut().ScreenLines;
}

bool EditJoke::Fits() const
{
    if (document()->characterCount() - 1 > MaxChars)
        return false;
    const Layout laidOut = LaidOut();
    if (laidOut.ScreenLines.size() > JokeFile::EditorLines ||
        laidOut.Height + 2 * document()->documentMargin() > viewport()->height())
        return false;
    // Blanks at the end of a wrapped line stand outside the field; they alone may be cut when saving.
    return std::all_of(laidOut.ScreenLines.cbegin(), laidOut.ScreenLines.cend(), [](const QString &line) {
        return lengthWithoutTrailingBlanks(line) <= JokeFile::EditorLineLength;
    });
}

template <class Change> void EditJoke::Guarded(Change change)
{
    // A drop removes the dragged text and inserts it again: the two are judged as one change.
    if (Guarding) {
        change();
        return;
    }
    Guarding = true;
    const QString before = toPlainText();
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    change();
    if (toPlainText() != before && !Fits())
        Restore(before, anchor, position);
    Guarding = false;
}

void EditJoke::Restore(const QString &before, int anchor, int position)
{
    // Only the changed span is put back, in the undo step of the change itself, so that undo and redo
    // never reach a text that does not fit.
    const QString after = toPlainText();
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    cursor.setPosition(int(prefix));
    cursor.setPosition(int(after.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(before.mid(prefix, before.size() - suffix - prefix));
    cursor.endEditBlock();
    QTextCursor restored = textCursor();
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

void EditJoke::keyPressEvent(QKeyEvent *event)
{
    Guarded([&] { QPlainTextEdit::keyPressEvent(event); });
}

void EditJoke::inputMethodEvent(QInputMethodEvent *event)
{
    Guarded([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void EditJoke::insertFromMimeData(const QMimeData *source)
{
    Guarded([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void EditJoke::dropEvent(QDropEvent *event)
{
    Guarded([&] { QPlainTextEdit::dropEvent(event); });
}
