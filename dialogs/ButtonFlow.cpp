// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ButtonFlow.h"

#include <QWidget>

#include <algorithm>

// Fills rows from left to right and starts a new one when the next item would cross the right
// edge. Arrange holds that rule alone: heightForWidth runs it without placing to learn how high a
// width makes the layout, and setGeometry runs it again to move the items, so both passes break
// the rows at the same places. The list owns the layout items until takeAt hands one out.
ButtonFlow::ButtonFlow(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(6);
}

ButtonFlow::~ButtonFlow()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's layout
    // item leaves the widget itself to its parent.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ButtonFlow::addItem(QLayoutItem *item)
{
    Items.append(item);
}

int ButtonFlow::count() const
{
    return int(Items.size());
}

QLayoutItem *ButtonFlow::itemAt(int index) const
{
    // Gives null for an index out of range, which callers walking the items take as the end.
    return Items.value(index);
}

QLayoutItem *ButtonFlow::takeAt(int index)
{
    return index >= 0 && index < Items.size() ? Items.takeAt(index) : nullptr;
}

Qt::Orientations ButtonFlow::expandingDirections() const
{
    return {};
}

bool ButtonFlow::hasHeightForWidth() const
{
    return true;
}

int ButtonFlow::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize ButtonFlow::minimumSize() const
{
    // As narrow as the widest single item: the rest goes to rows of their own.
    QSize size;
    for (const QLayoutItem *item : Items)
        size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ButtonFlow::sizeHint() const
{
    // One row when there is room for it.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : Items) {
        if (item->isEmpty())
            continue;
        width += (width ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void ButtonFlow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int ButtonFlow::Arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : Items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), item->sizeHint().height()));
        // The first item of a row never wraps, so no row stays empty. QRect::right() is x + width
        // - 1: in an area from 0 to 99 an item ending at 100 still fits.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already contains the top margin. Two rows of 20 with a gap of 6 give 26 + 20 = 46, plus
    // the margins.
    return y + rowHeight - rect.y() + margins.bottom();
}
