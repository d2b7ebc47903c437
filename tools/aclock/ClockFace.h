// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An analogue clock for learning the time: the numbers 1 to 12, the minutes around them in small
// print, a short thick hour hand, a long minute hand in another colour and a thin second hand; below
// it the same time in digits, the hours in the colour of the hour hand and the minutes in that of the
// minute hand.
class ClockFace : public QWidget
{
    Q_OBJECT

public:
    explicit ClockFace(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {360, 400}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
