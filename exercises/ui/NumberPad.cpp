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

NumberPad::NumberPad(Keys keys, QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Ziffernfeld"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(Gap);
    int okRow = 0;
    if (keys == Keys::Digits) {
        // As on a calculator's block: the small digits at the bottom, a wide zero.
        for (int digit = 1; digit <= 9; ++digit) {
            const QString text = QString::number(digit);
            addKey(QChar(u'0' + digit), text, text, 2 - (digit - 1) / 3, (digit - 1) % 3);
        }
        addKey(QChar(u'0'), QStringLiteral("0"), QStringLiteral("0"), 3, 0, 2);
        addKey(QChar(Backspace), QString(EraseGlyph), QStringLiteral("Löschen"), 3, 2);
        okRow = 4;
    } else {
        addKey(QChar(u'<'), QStringLiteral("<"), QStringLiteral("<"), 0, 0);
        addKey(QChar(u'='), QStringLiteral("="), QStringLiteral("="), 0, 1);
        addKey(QChar(u'>'), QStringLiteral(">"), QStringLiteral(">"), 0, 2);
        addKey(QChar(Backspace), QString(EraseGlyph), QStringLiteral("Löschen"), 1, 0, 3);
        okRow = 2;
    }
    // A wide OK, as the word "Nächste" needs the room and is the key pressed most.
    ok_ = addKey(QChar(Enter), QStringLiteral("OK"), QStringLiteral("OK"), okRow, 0, 3);
    QFont smaller = ok_->font();
    smaller.setPixelSize(20);
    ok_->setFont(smaller);
}

PadButton *NumberPad::addKey(QChar key, const QString &text, const QString &name, int row, int column,
                             int columns)
{
    auto *button = new PadButton(key, text, name, this);
    if (columns > 1)
        button->setFixedWidth(columns * PadButton::Side + (columns - 1) * Gap);
    static_cast<QGridLayout *>(layout())->addWidget(button, row, column, 1, columns);
    connect(button, &QPushButton::clicked, this, [this, key] { Q_EMIT Pressed(key); });
    return button;
}

void NumberPad::SetOkText(const QString &text)
{
    const QString shown = withoutMnemonic(text);
    ok_->setText(shown);
    ok_->setAccessibleName(shown);
}

QList<PadButton *> NumberPad::Buttons() const
{
    return findChildren<PadButton *>();
}
