// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/NumberPad.h"

#include "exercises/ui/PadButton.h"

#include <QGridLayout>

namespace {

// An arrow that the Liberation fonts have, which a clean install brings; the backspace sign (U+232B)
// would show as an empty box there.
constexpr QChar EraseGlyph(0x2190);

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

NumberPad::NumberPad(Keys keys, Shape shape, int side, QWidget *parent)
    : QWidget(parent), Side(qBound(LeastSide, side, PadButton::Side))
{
    setAccessibleName(QStringLiteral("Ziffernfeld"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Gap);
    const bool block = shape == Shape::Block;
    const QString erase(EraseGlyph);
    const QString eraseName = QStringLiteral("Löschen");
    struct Place
    {
        int Row, Column, Columns;
    } ok{0, 0, 3};
    if (keys == Keys::Digits && block) {
        // As on a calculator's block: the small digits at the bottom, a wide zero.
        for (int digit = 1; digit <= 9; ++digit) {
            const QString text = QString::number(digit);
            AddKey(QChar(u'0' + digit), text, text, 2 - (digit - 1) / 3, (digit - 1) % 3);
        }
        AddKey(QChar(u'0'), QStringLiteral("0"), QStringLiteral("0"), 3, 0, 2);
        AddKey(QChar(Backspace), erase, eraseName, 3, 2);
        ok = {4, 0, 3};
    } else if (keys == Keys::Digits) {
        // As the digits stand on a keyboard: 1 to 5, then 6 to 9 and 0.
        for (int place = 0; place < 10; ++place) {
            const QString text = QString::number((place + 1) % 10);
            AddKey(text[0], text, text, place / 5, place % 5);
        }
        AddKey(QChar(Backspace), erase, eraseName, 0, 5, 2);
        ok = {1, 5, 2};
    } else {
        AddKey(QChar(u'<'), QStringLiteral("<"), QStringLiteral("<"), 0, 0);
        AddKey(QChar(u'='), QStringLiteral("="), QStringLiteral("="), 0, 1);
        AddKey(QChar(u'>'), QStringLiteral(">"), QStringLiteral(">"), 0, 2);
        AddKey(QChar(Backspace), erase, eraseName, 1, 0, block ? 3 : 1);
        ok = block ? Place{2, 0, 3} : Place{1, 1, 2};
    }
    // A wide OK, as the word "Nächste" needs the room and is the key pressed most.
    Ok = AddKey(QChar(Enter), QStringLiteral("OK"), QStringLiteral("OK"), ok.Row, ok.Column, ok.Columns);
    QFont smaller = Ok->font();
    smaller.setPixelSize(Side == PadButton::Side ? 20 : 16);
    Ok->setFont(smaller);
}

PadButton *NumberPad::AddKey(QChar key, const QString &text, const QString &name, int row, int column,
                             int columns)
{
    auto *button = new PadButton(key, text, name, this);
    button->setFixedSize(columns * Side + (columns - 1) * Gap, Side);
    static_cast<QGridLayout *>(layout())->addWidget(button, row, column, 1, columns);
    connect(button, &QPushButton::clicked, this, [this, key] { Q_EMIT Pressed(key); });
    return button;
}

void NumberPad::SetOkText(const QString &text)
{
    const QString shown = withoutMnemonic(text);
    Ok->setText(shown);
    Ok->setAccessibleName(shown);
}

QList<PadButton *> NumberPad::Buttons() const
{
    return findChildren<PadButton *>();
}
