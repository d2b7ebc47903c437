// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"
#include "exercises/ui/PanelPlace.h"

#include <QObject>
#include <QTimer>
#include <functional>

class ExerciseLineText;
class ExerciseSeries;
class NumberPad;
class PadButton;
class SeriesProgress;
namespace win {
class TDialog;
}

// What a series dialog offers beyond the keyboard, as [Extras] switches it: the number pad, the progress
// and the "Vorlesen" key in a panel beside the board, the exercises, praise, wrong-answer question and
// solution read aloud (F3 and "Vorlesen" say the exercise again), and the exercise line as text for a
// screen reader. It only watches the series and hands the pad's
// keys to the dialog as typed keys; with everything switched off the dialog is exactly as before.
class SeriesExtras : public QObject
{
    Q_OBJECT

public:
    using Input = std::function<void(QChar key)>;

    // Lives as long as the dialog, and is made before the series poses its first exercise. line is the
    // kind of the series' exercises, lineTop the y of the board's exercise line.
    SeriesExtras(win::TDialog &dialog, const ExerciseSeries &series, Exercise::Line line, Input input,
                 int lineTop);

    // Beside the board: wide enough for the pad's three keys and "Aufgabe 100 von 100".
    static constexpr int PanelWidth = 188;
    // Below the board: two rows of keys, smaller on a low screen.
    static constexpr int PanelHeight = 112;
    static constexpr int LeastPanelHeight = 88;

    PanelPlace::Where Place() const { return PanelAt; }
    // The series of a kept dialog's next run, in place of the one before, before it poses its first
    // exercise: the extras show and say only what the new series does.
    void Follow(const ExerciseSeries &series);

    // Made once the dialog has first been painted.
    NumberPad *Pad() const { return Keypad; }
    SeriesProgress *Progress() const { return Tally; }
    // "Vorlesen": says the exercise again; there with reading aloud switched on.
    PadButton *ReadAloudKey() const { return ReadAloud; }
    ExerciseLineText *LineText() const { return ScreenReaderLine; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel goes beside or below the board at once; its keys and progress are made after the board's
    // first paint, so that the series opens as quickly as without them.
    void AddPanel();
    // The panel beside the board: wider by the "Vorlesen" key.
    int BesideWidth() const;
    // The side of the pad's keys where the panel is: smaller where the board is low, never under 36.
    int KeySide() const;
    // Makes the keys and the progress the first time, shows them again in a later run.
    void FillPanel();
    void ShowPanelContents(bool shown);
    void ListenForSpeech();
    // What is said of the series it follows.
    void ListenToSeries();
    // Once the dialog closes, nothing of its series is said any more.
    void Rest();
    // Brings the panel and the line text up to date once the dialog has handled what happened.
    void RefreshSoon();
    void Refresh();
    // Says the text once the dialog has drawn what it is about; a newer text replaces one not said yet.
    void SaySoon(const std::function<QString()> &text);
    void SayNow();
    // The exercise as it stands, said again: posed, or with its solution once shown.
    void SayAgain();

    win::TDialog &Dialog;
    const ExerciseSeries *Series;
    Input SendKey;
    Exercise::Line Line;
    bool WithPad = false;
    bool WithProgress = false;
    bool WithReadAloud = false;
    PanelPlace::Where PanelAt = PanelPlace::Where::None;
    int BelowHeight = PanelHeight;
    QWidget *Panel = nullptr;
    // The keys and progress are due in this run (asked for by its first paint), and made.
    bool PanelDue = false;
    bool PanelFilled = false;
    NumberPad *Keypad = nullptr;
    SeriesProgress *Tally = nullptr;
    PadButton *ReadAloud = nullptr;
    ExerciseLineText *ScreenReaderLine = nullptr;
    bool RefreshDue = false;
    std::function<QString()> ToSay;
    // Says what is waiting when the dialog draws nothing meanwhile.
    QTimer SayLater;
};
