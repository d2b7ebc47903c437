// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/LimitPad.h"

#include "exercises/ui/NumberPad.h"
#include "platform/TDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

constexpr int kMargin = 6;

} // namespace

LimitPad::LimitPad(win::TDialog &query, int field)
    : QObject(&query), query_(query), field_(field), pad_(new NumberPad(NumberPad::Keys::Digits))
{
    auto *panel = new QWidget;
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(pad_);
    query.AddPanel(panel);
    connect(pad_, &NumberPad::Pressed, this, &LimitPad::type);
}

void LimitPad::type(QChar key)
{
    QWidget *field = query_.Control(field_);
    if (!field)
        return;
    // As from the keyboard: through the field's rules and the dialog's keys (Enter presses OK).
    int code = Qt::Key_Return;
    QString text = QStringLiteral("\r");
    if (key == QChar(NumberPad::Backspace)) {
        code = Qt::Key_Backspace;
        text = QString(key);
    } else if (key != QChar(NumberPad::Enter)) {
        code = Qt::Key_0 + (key.unicode() - u'0');
        text = QString(key);
    }
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}
