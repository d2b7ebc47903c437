// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TListBoxData.h"

#include <QListWidget>

namespace win {

namespace {

// A sorting list box compares its strings regardless of case.
class ListBoxString : public QListWidgetItem
{
public:
    explicit ListBoxString(const QString &text) : QListWidgetItem(text) {}
    bool operator<(const QListWidgetItem &other) const override
    {
        return QString::compare(text(), other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

void TListBoxData::AddString(const QString &text, bool isSelected)
{
    strings_.append(text);
    if (isSelected)
        Select(int(strings_.size()) - 1);
}

void TListBoxData::Select(int index)
{
    // Indices out of range or already selected are dropped. GetSelString and TransferTo rely on
    // this when they index strings_ without a check of their own; the one place that empties
    // strings_, TransferFrom, empties the selection too.
    if (index >= 0 && index < strings_.size() && !selIndices_.contains(index))
        selIndices_.append(index);
}

QString TListBoxData::GetSelString(int size, int index) const
{
    if (index < 0 || index >= selIndices_.size() || size <= 0)
        return {};
    // With size 5 at most 4 characters come back, with size 1 none.
    return strings_.at(selIndices_.at(index)).left(size - 1);
}

void TListBoxData::TransferTo(QListWidget &list) const
{
    list.clear();
    for (const QString &text : strings_)
        list.addItem(new ListBoxString(text));
    if (selIndices_.isEmpty())
        return;
    // Look the entry up by text, as a sorting list may have moved it: of "b", "a" with index 0
    // selected, "b" ends up in row 1. Among equal strings the first row wins.
    const QString selected = strings_.at(selIndices_.first());
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == selected) {
            list.setCurrentRow(row);
            return;
        }
    }
}

void TListBoxData::TransferFrom(const QListWidget &list)
{
    strings_.clear();
    selIndices_.clear();
    for (int row = 0; row < list.count(); ++row)
        strings_.append(list.item(row)->text());
    // The current item of a QListWidget need not be selected, so both are checked. Its row is a
    // valid index into strings_, which was just filled in row order.
    if (const QListWidgetItem *current = list.currentItem(); current && current->isSelected())
        selIndices_.append(list.row(current));
}

} // namespace win
