// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseSeries.h"
#include "platform/TCenterDialog.h"
#include "platform/TFont.h"
#include "resources/ResourceIds.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class IconButton;
class Inits;
struct JokeText;

namespace win {
class TDib;
}

// One exercise series on the screen: a fixed number of exercises of one kind, posed one after another
// over a picture. What is posed, judged and rewarded is the ExerciseSeries it shows; the dialog draws
// what the series says and forwards keys and buttons to it. A right answer is praised and the button
// becomes "&Nächste", a wrong one offers another try or the solution. A series without a solution shown
// ends in a reward. The comparison and unknowns series derive from it and draw their exercises their way.
class LearnDialog : public TCenterDialog
{
    Q_OBJECT

public:
    // The exercise line's band on the board, in pixels: what is erased of it, and what a reader of the
    // line covers.
    static constexpr int LineHeight = 40;

    LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId = res::IDD_SERIES);
    ~LearnDialog() override;

    // The rules behind the dialog: the exercise posed, its number, the count and the right answers so
    // far, and the signals that tell an observer when an exercise is posed, answered or the series ends.
    const ExerciseSeries &Series() const { return *Rules; }
    // For an observer that also gives the series its exercises (adaptive practice), before it runs.
    ExerciseSeries &Series() { return *Rules; }
    // The title of the series as the caption shows it, with a typed limit.
    const QString &Title() const { return TitleText; }
    // Input as from the keyboard, for a number pad: a digit, "<", ">", "=", Backspace (8) or Enter (13).
    void Input(QChar key);
    // The y of the exercise line on the board.
    qint16 GetLineTop() const { return LineTop; }
    // The font a series of the kind draws its exercise lines in, as the exercise font setting names it
    // now: two lines need a smaller one than the one line of the other series.
    static win::TFont LineFont(Exercise::Line kind);

    // A dialog kept after its series, hidden, for another series of the same kind: a new series with its
    // title, as if the dialog were just made; what the dialog was built with (fonts, colours, the panel)
    // stays. Observers attach to the new Series() before Run.
    void Restart(int titleId, qint16 limit, qint16 exerciseCount, qint16 generatorNumber);
    // Sets the window up as Create does the first time, and poses the first exercise after a Restart.
    void Prepare();
    // Prepare, then the series modally.
    int Run();

Q_SIGNALS:
    // The picture or joke file the child is rewarded with, before it is shown.
    void Rewarded(const QString &reward);

protected:
    // For the derived series: the kind of exercise line they draw.
    LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId,
                Exercise::Line kind);

    void SetupWindow() override;
    // The picture stretched over the client area, then the exercise; the buttons draw their faces in full.
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;
    void CmOk() override;
    // However the dialog ends, the series ends with it.
    void done(int result) override;

    // Takes the exercise the series posed into the texts that are drawn.
    virtual void TakeExercise(const Exercise &exercise);
    // Draws what the exercise shows: here the exercise line.
    virtual void DrawExercise(win::TDC &dc);
    // Erases the exercise just finished, before the next one is drawn: here the exercise line.
    virtual void EraseExercise();
    // Shows the solution after "&Lösen": here in the answer part of the line.
    virtual void ShowSolution();
    // The hidden button a key of Input presses; 0 for none.
    virtual int InputControl(QChar key) const;

    // The steps a derived series draws with.
    void PaintPicture(win::TDC &dc);
    void PaintButtons();
    void DrawExerciseLine(win::TDC &dc);
    void EraseExerciseLine();
    void ShowPraise();
    void ClearPraise();
    // Reads joke file number into JokeText; false (after telling the child's adults) when it cannot.
    bool LoadJoke(int number);
    void PlaySound(ExerciseSeries::Sound sound);

    QString PictureFile;
    win::TFont ExerciseLineFont;
    // Made with the first praise.
    std::optional<win::TFont> PraiseLineFont;
    std::unique_ptr<win::TDib> Picture;
    QColor ExerciseColor;
    IconButton *OkButton = nullptr;
    IconButton *CancelButton = nullptr;
    QColor BackgroundBrush;
    quint32 RasterOp;
    qint16 PictureWidth = 0;
    qint16 PictureHeight = 0;
    qint16 LineTop = 130;
    qint16 AnswerLeft = -1;
    qint16 JokeLineCount = 0;
    bool GenerateOnSetup = true;
    QString TitleText;
    QString SolvedText;
    QString DisplayText;
    QString PraiseText;
    QString NextText;
    QString CaptionText;
    std::unique_ptr<::JokeText> JokeText;
    QString JokeFileName;
    Inits *Settings;
    // Exercises, praise and rewards of the series all draw from it.
    Draw SeriesDraw;
    std::unique_ptr<ExerciseSeries> Rules;
    // SetupWindow has run once: what it sets up for the dialog's lifetime is done.
    bool WindowSetUp = false;

private:
    void CmDigit(int digit);
    void CmBackspace();
    // The first exercise is drawn by the first paint; a key that comes before it draws the line first.
    void EnsureLineDrawn();
    QString AnswerPart() const { return DisplayText.right(Rules->Current().AnswerLength); }
    // The place in DisplayText of the answer character typed as number typed (from 0).
    qsizetype AnswerSlot(int typed) const;
    // Blacks out the answer part, lets change alter the line, draws the answer part again.
    void RedrawAnswer(const std::function<void()> &change);
    // Erases the finished exercise and draws the next one the series posed.
    void ShowNextExercise();
    // After the last exercise: the reward the settings choose when every exercise was answered right.
    void EndSeries();
    void LoadPicture();
    void ColorControls();
    // The caption: the title of that string, with the limit where the title takes one.
    void TakeTitle(int titleId, qint16 limit);
    // A new series of the rules' kind, drawing from a newly seeded draw.
    void NewRules(qint16 limit, qint16 exerciseCount, qint16 generatorNumber);

    Exercise::Line LineKind;
    // The OK button's text as the template has it, and the place the dialog was first centred at.
    QString OkText;
    QPoint CentredAt;
};
