// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/ExerciseSeries.h"

#include <QColor>
#include <QWidget>

class QLabel;

// How far the child is in the series: "Aufgabe N von M" and a star for every exercise answered right so
// far, gold when right at the first try, silver when right after "Nochmal", none when solved; after the
// last exercise, how it went ("4 von 5 beim ersten Mal richtig"). Large enough to be read from a child's
// distance; a screen reader finds both as text.
class SeriesProgress : public QWidget
{
    Q_OBJECT

public:
    static const QColor Gold;
    static const QColor Silver;

    // textPixels: the size of its text; smaller in the narrow column below the board of a small screen.
    explicit SeriesProgress(int textPixels = 16, QWidget *parent = nullptr);

    // outcomes: how each exercise finished so far ended; over: the last one has ended.
    void Show(int number, int count, const QList<ExerciseSeries::Outcome> &outcomes, bool over);
    QString Text() const;
    // The colour of each star, in order.
    const QList<QColor> &Stars() const { return StarColours; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Stars drawn one by one: as many as fit in one row, the rest counted in a number beside them.
    int StarsDrawn() const;

    QLabel *CountLabel;
    QWidget *StarsArea;
    QList<QColor> StarColours;
};
