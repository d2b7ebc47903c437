// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TCenterDialog.h"
#include "exercises/core/Draw.h"
#include "exercises/core/Exercise.h"
#include "platform/TFont.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class IconButton;
class Inits;
struct JokeText;

namespace win {
class TDib;
}

// One exercise series: a fixed number of exercises of one kind, posed one after another over a picture.
// The child types the answer, OK checks it; a right answer is praised and the button becomes "&Nächste",
// a wrong one offers another try or the solution. A series without a solution shown ends in a reward.
// The comparison and unknowns series derive from it and replace GenerateExercise.
class LearnDialog : public TCenterDialog
{
    Q_OBJECT

public:
    LearnDialog(const QString &pictureFile, int titleId, qint16 limit, qint16 exerciseCount,
                qint16 generatorNumber, Inits *settings, QWidget *parent, int templateId = 3030);
    ~LearnDialog() override;

protected:
    void SetupWindow() override;
    // The picture stretched over the client area, then the exercise line.
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;
    void CmOk() override;

    // Makes the next exercise with the generator that GeneratorNumber selects.
    virtual void GenerateExercise();

    // The steps of paint and CmOk that a derived series poses, judges and solves in its own way.
    // Draws what the exercise shows: here the exercise line.
    virtual void DrawExercise(win::TDC &dc);
    // Erases the exercise just finished, before the next one is made: here the exercise line.
    virtual void EraseExercise();
    // Whether the answer entered is right: here TypedAnswer read as a number equals Solution.
    virtual bool AnswerIsRight() const;
    // Shows the solution after "&Lösen": here in the answer part of the line.
    virtual void ShowSolution();
    // A sound of the series, under the sound rule.
    virtual void PlaySound(const QString &waveFile);
    // The exercise as PIMO_TRACE_SOLUTIONS writes it to stderr: "pimo: " and this text, whose last
    // blank-separated word is the answer to type. Here the solved exercise ("3 + 4 = 7").
    virtual QString TracedExercise() const;
    void TraceExercise() const;

    // The steps a derived series builds its own handlers from.
    void PaintPicture(win::TDC &dc);
    void DrawExerciseLine();
    void DrawExerciseLine(win::TDC &dc);
    void EraseExerciseLine();
    void ShowPraise();
    void ClearPraise();
    QString PickPicture();
    bool LoadJoke();
    // Erases the finished exercise and poses the next one.
    void NextExercise();
    // After the last exercise: the reward the settings choose when every exercise was answered right.
    void EndSeries();

    // The next exercise of the generator, or none when the generator does not make exercises of the
    // series' kind.
    Exercise MakeExercise(Exercise::Line kind);
    // Fills the exercise fields from what a generator made.
    void SetExercise(const Exercise &exercise);

    QString PictureFile;
    win::TFont ExerciseLineFont;
    win::TFont PraiseLineFont;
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
    qint16 TypedCount = 0;
    qint16 Limit;
    qint16 JokeLineCount = 0;
    qint16 AnswerLength = 0;
    bool GenerateOnSetup = true;
    bool InputLocked = false;
    qint16 PraiseIndex = -1;
    qint16 CurrentExercise = 1;
    qint16 RightCount = 0;
    qint16 ExerciseCount;
    qint16 GeneratorNumber;
    qint16 PraiseCount;
    QString TitleText;
    QString SolvedText;
    QString DisplayText;
    QString PraiseText;
    QString NextText;
    QString CaptionText;
    std::unique_ptr<::JokeText> JokeText;
    qint16 Solution = 0;
    QString ExerciseText;
    QString TypedAnswer;
    QString JokeFileName;
    Inits *Settings;
    // Exercises, praise and rewards of the series all draw from it.
    Draw SeriesDraw;

private:
    void CmDigit(int digit);
    void CmBackspace();
    void EnterDigit(int digit);
    // The first exercise is drawn by the first paint; a key that comes before it draws the line first.
    void EnsureLineDrawn();
    QString AnswerPart() const { return DisplayText.right(AnswerLength); }
    // Blacks out the answer part, lets change alter the line, draws the answer part again.
    void RedrawAnswer(const std::function<void()> &change);
    void LoadPicture();
    void ColorControls();
};
