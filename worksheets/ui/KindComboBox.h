// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list of exercise kinds under the titles of their menus. Closed, it shows the menu in front
// of the kind ("Minus › Aufgaben mit einer Unbekannten"), since several menus have items of the same text.
class KindComboBox : public QComboBox
{
public:
    static constexpr int KindRole = Qt::UserRole + 1; // the kind's short name
    static constexpr int MenuRole = Qt::UserRole + 2; // the title of its menu

    using QComboBox::QComboBox;

    // Wide enough for the longest kind with its menu in front.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
