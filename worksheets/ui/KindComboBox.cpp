// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/ui/KindComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

// Lets the closed box show another text than the open list: one lookup, which falls back to the
// item text where no name is stored, serves both the width and the painting.
QString KindComboBox::ClosedText(int index) const
{
    const QString name = itemData(index, NameRole).toString();
    return name.isEmpty() ? itemText(index) : name;
}

QSize KindComboBox::sizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(ClosedText(i)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style adds room for frame and arrow to the bare text width.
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
    // Only this option is changed, so the open list keeps its short texts.
    option.currentText = ClosedText(currentIndex());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
