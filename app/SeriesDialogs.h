// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <vector>

class Inits;
class LearnDialog;
class QWidget;
class SeriesExtras;
struct ExerciseKind;

// The series dialogs kept between series: building one costs far more than showing it again, and a child
// practises one kind many times in a row. A dialog stays, hidden, after its series, and the next series of
// its kind restarts it, unless something it was built with has changed since (the exercise font and
// colour, the extras switched on, the child, the screen): then it is built anew, as it was for every
// series before. A few are kept, the most recently used.
class SeriesDialogs
{
public:
    SeriesDialogs() = default;
    SeriesDialogs(const SeriesDialogs &) = delete;
    SeriesDialogs &operator=(const SeriesDialogs &) = delete;
    ~SeriesDialogs();

    // At most so many dialogs are kept.
    static constexpr std::size_t Kept = 3;

    // What the first series of a process loads once and every later one finds loaded (its exercise font
    // sized and drawn on the parent's screen, its template font measured), loaded ahead on the event loop's
    // idle turns, one step a turn, while the parent lives. A series opened before finds it loaded, or
    // loads what it needs itself, as without.
    static void PrepareFirst(QWidget &parent);

    // A dialog with its extras for a new series of the kind, its first exercise not posed yet.
    LearnDialog &Open(const ExerciseKind &kind, qint16 limit, qint16 count, Inits *settings, QWidget *parent);

private:
    // What a dialog and its extras are built with.
    struct Build
    {
        Exercise::Line Line = Exercise::Line::One;
        QString ExerciseFont;
        int Red = 0;
        int Green = 0;
        int Blue = 0;
        bool Pad = false;
        bool Progress = false;
        bool ReadAloud = false;
        int Child = 0;
        QSize Screen;
        QSize Available;
        qreal Ratio = 1;
        Inits *Settings = nullptr;
        QWidget *Parent = nullptr;
        friend bool operator==(const Build &, const Build &) = default;
    };
    struct Dialog
    {
        Build With;
        QPointer<LearnDialog> Series;
        SeriesExtras *Extras = nullptr;
    };

    static Build Now(Exercise::Line line, Inits *settings, QWidget *parent);
    static LearnDialog *Make(const ExerciseKind &kind, qint16 limit, qint16 count, Inits *settings,
                             QWidget *parent);
    // Keeps the dialog as the most recently used, and lets go of the least recently used hidden one
    // beyond Kept.
    void Keep(Dialog dialog);

    // The most recently used first.
    std::vector<Dialog> Dialogs;
};
