// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// How far the child is in the series: "Aufgabe N von M" and a star for every exercise answered right so
// far, large enough to be read from a child's distance. A screen reader finds both as text.
class SeriesProgress : public QWidget
{
    Q_OBJECT

public:
    explicit SeriesProgress(QWidget *parent = nullptr);

    void Show(int number, int count, int right);
    QString Text() const;
    int Stars() const { return stars_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Stars drawn one by one: as many as fit in one row, the rest counted in a number beside them.
    int starsDrawn() const;

    QLabel *text_;
    QWidget *starsArea_;
    int stars_ = 0;
};
