// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

class QListWidget;

namespace win {

// The strings of a list box and its selected indices, as a dialog hands them to the list box when it is set
// up and takes them back when OK closes it.
class TListBoxData
{
public:
    void AddString(const QString &text, bool isSelected = false);
    // Adds an index to the selection (a single-selection list box keeps the first).
    void Select(int index);

    const QStringList &GetStrings() const { return strings_; }
    // The selected string (the index-th of several), at most size - 1 characters; empty without one.
    QString GetSelString(int size, int index = 0) const;

    // Fills the list with the strings (a sorting list box orders them its way, case aside) and selects the
    // entry that holds the first selected string.
    void TransferTo(QListWidget &list) const;
    // Takes the strings in the list's order and the index of its selection in that order.
    void TransferFrom(const QListWidget &list);

private:
    QStringList strings_;
    QList<int> selIndices_;
};

} // namespace win
