// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/SeriesRecord.h"

#include <QDialog>

class QTableWidget;

// One series exercise by exercise: what was asked, everything the child typed in turn, the solution
// and how it ended. Opened from a series' line of the history (a parent's or a teacher's).
class SeriesDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    // kindText: the series' kind as the list names it.
    SeriesDetailsDialog(const SeriesRecord &series, const QString &kindText, QWidget *parent);

    QTableWidget *Table() const { return ExerciseTable; }
    // An exercise's line, column by column: "Nr.", "Aufgabe", "eingegeben", "Lösung", "Ergebnis", "Sekunden".
    static QStringList Cells(const ExerciseRecord &exercise);

private:
    QTableWidget *ExerciseTable;
};
