// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/ui/KindComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace {

QString shown(const QString &menu, const QString &text)
{
    return menu.isEmpty() ? text : QStringLiteral("%1 › %2").arg(menu, text.trimmed());
}

} // namespace

QSize KindComboBox::sizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(
            widest, fontMetrics().horizontalAdvance(shown(itemData(i, MenuRole).toString(), itemText(i))));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize needed =
        style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, fontMetrics().height()), this);
    return QComboBox::sizeHint().expandedTo(needed);
}

void KindComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shown(currentData(MenuRole).toString(), option.currentText);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
