// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list of exercise kinds under the titles of their menus. Closed, it shows the kind's name as
// every list names it ("Minus › Aufgaben mit einer Unbekannten"), since several menus have items of the
// same text.
class KindComboBox : public QComboBox
{
public:
    static constexpr int KindRole = Qt::UserRole + 1; // the kind's short name
    static constexpr int NameRole = Qt::UserRole + 2; // WorksheetKinds::MenuName, shown when closed

    using QComboBox::QComboBox;

    // What the closed box shows for the item at index.
    QString ClosedText(int index) const;
    // Wide enough for the longest closed text.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
