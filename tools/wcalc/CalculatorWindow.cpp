// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wcalc/CalculatorWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lays out the calculator from a table of keys and feeds mouse clicks and typed keys into one
// method, Press. Press hands the key to Logic and then copies Logic's two texts into the labels,
// so the labels hold no state of their own. The constructor makes one button per table row and
// ends with a Clear, which gives the labels their first texts. The buttons refuse the focus and
// the window takes it, so typed keys arrive in keyPressEvent.
struct KeyButton
{
    // UTF-8, as the constructor reads it with fromUtf8: the arrow and some of the signs lie
    // outside ASCII.
    const char *Text;
    Calculator::Key Key;
    // Grid cells count from 0. "=" covers rows 3 and 4 of column 3 and "0" covers columns 0 and 1
    // of row 4, so no other key may be put there.
    int Row;
    int Column;
    int RowSpan;
    int ColumnSpan;
    const char *Colour;
};

using K = Calculator::Key;

// Digits light, operations warm, "=" green, clearing red: a child finds the kinds of keys by colour.
// Every label is a character of the Liberation fonts, all that a clean install brings (the back key's
// arrow too).
const KeyButton kButtons[] = {
    {"C", K::Clear, 0, 0, 1, 1, "#f4b4b4"},       {"\u2190", K::Back, 0, 1, 1, 1, "#f4d4b4"},
    {"\u00F7", K::Divide, 0, 2, 1, 1, "#ffd27f"}, {"\u00D7", K::Times, 0, 3, 1, 1, "#ffd27f"},
    {"7", K::Digit7, 1, 0, 1, 1, "#ffffff"},      {"8", K::Digit8, 1, 1, 1, 1, "#ffffff"},
    {"9", K::Digit9, 1, 2, 1, 1, "#ffffff"},      {"\u2212", K::Minus, 1, 3, 1, 1, "#ffd27f"},
    {"4", K::Digit4, 2, 0, 1, 1, "#ffffff"},      {"5", K::Digit5, 2, 1, 1, 1, "#ffffff"},
    {"6", K::Digit6, 2, 2, 1, 1, "#ffffff"},      {"+", K::Plus, 2, 3, 1, 1, "#ffd27f"},
    {"1", K::Digit1, 3, 0, 1, 1, "#ffffff"},      {"2", K::Digit2, 3, 1, 1, 1, "#ffffff"},
    {"3", K::Digit3, 3, 2, 1, 1, "#ffffff"},      {"=", K::Equals, 3, 3, 2, 1, "#a8e0a0"},
    {"0", K::Digit0, 4, 0, 1, 2, "#ffffff"},      {",", K::Comma, 4, 2, 1, 1, "#ffffff"},
};

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QWidget(parent), Expression(new QLabel), Display(new QLabel)
{
    setWindowTitle(QStringLiteral("Taschenrechner"));

    QFont small = font();
    small.setPointSize(14);
    Expression->setFont(small);
    Expression->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Expression->setStyleSheet(QStringLiteral("color: #555555;"));

    QFont big = font();
    big.setPointSize(30);
    big.setBold(true);
    Display->setFont(big);
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setMinimumHeight(64);
    Display->setStyleSheet(QStringLiteral(
        "QLabel { background: #eef6e8; border: 2px solid #7a8a70; border-radius: 6px; padding: 4px 10px; }"));

    QFont keyFont = font();
    keyFont.setPointSize(22);
    keyFont.setBold(true);
    auto *keys = new QGridLayout;
    keys->setSpacing(6);
    for (const KeyButton &b : kButtons) {
        auto *button = new QPushButton(QString::fromUtf8(b.Text));
        button->setFont(keyFont);
        // A button that took the focus on a click would get the next typed keys before the window
        // does.
        button->setFocusPolicy(Qt::NoFocus);
        // The minimum grows with the span: "0" is at least 128 by 56, "=" at least 64 by 112.
        button->setMinimumSize(64 * b.ColumnSpan, 56 * b.RowSpan);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; border: 1px solid #888888; "
                           "border-radius: 8px; } QPushButton:pressed { background: #cccccc; }")
                .arg(QLatin1String(b.Colour)));
        const Calculator::Key key = b.Key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        keys->addWidget(button, b.Row, b.Column, b.RowSpan, b.ColumnSpan);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(Expression);
    layout->addWidget(Display);
    layout->addSpacing(6);
    layout->addLayout(keys, 1);
    setFocusPolicy(Qt::StrongFocus);
    Press(K::Clear);
}

void CalculatorWindow::Press(Calculator::Key key)
{
    Logic.Press(key);
    Display->setText(Logic.Display());
    // A blank replaces an empty expression, so the label still has a line of text to size itself
    // by.
    Expression->setText(Logic.Expression().isEmpty() ? QStringLiteral(" ") : Logic.Expression());
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Press(K::Equals);
        return;
    case Qt::Key_Backspace:
        Press(K::Back);
        return;
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        Press(K::Clear);
        return;
    default:
        break;
    }
    // The typed text decides, not the key code, so "+" works wherever the keyboard layout puts it.
    // Keys without text, such as the arrows, go on to the base class.
    const QString text = event->text();
    if (text.size() == 1) {
        if (const std::optional<Calculator::Key> key = Calculator::KeyFor(text[0])) {
            Press(*key);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
