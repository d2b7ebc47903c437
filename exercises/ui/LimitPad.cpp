// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/LimitPad.h"

#include "exercises/ui/NumberPad.h"
#include "platform/TDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

// Turns presses on a number pad into key events for one field of a query dialog. The constructor
// places the pad in a panel of the dialog and connects it to Type. Type looks the field up at each
// press, does nothing if there is none, and otherwise sends it a key press followed by a release.
constexpr int kMargin = 6;

} // namespace

LimitPad::LimitPad(win::TDialog &query, int field)
    : QObject(&query), Query(query), Field(field), Keypad(new NumberPad(NumberPad::Keys::Digits))
{
    auto *panel = new QWidget;
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(Keypad);
    query.AddPanel(panel);
    connect(Keypad, &NumberPad::Pressed, this, &LimitPad::Type);
}

void LimitPad::Type(QChar key)
{
    QWidget *field = Query.Control(Field);
    if (!field)
        return;
    // As from the keyboard: through the field's rules and the dialog's keys (Enter presses OK).
    int code = Qt::Key_Return;
    QString text = QStringLiteral("\r");
    if (key == QChar(NumberPad::Backspace)) {
        code = Qt::Key_Backspace;
        text = QString(key);
    } else if (key != QChar(NumberPad::Enter)) {
        // Qt numbers the digit keys in sequence, so '7' gives Qt::Key_0 + 7; only digits may reach
        // this branch.
        code = Qt::Key_0 + (key.unicode() - u'0');
        text = QString(key);
    }
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}
