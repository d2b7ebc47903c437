// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TApplication.h"

#include <QCursor>
#include <QPixmap>
#include <memory>

class ExerciseCommands;
class HelpCommands;
class PlanCommands;
class RecordCommands;
class SchoolUploader;
class SettingsCommands;
class Inits;
class TBmpViewWindow;

// The application: owns the settings, builds the main window, greets the child, marks the exercise
// menu items with faces and turns commands into help while context help is on.
class pimoApp : public win::TApplication
{
    Q_OBJECT

public:
    pimoApp();
    ~pimoApp() override;

    bool CanClose() override;

    bool GetHelpMode() const { return HelpMode; }
    bool GetHelpUsed() const { return HelpUsed; }
    // Every help call for a command or a dialog's help button stores its result here.
    void SetHelpUsed(bool used) { HelpUsed = used; }
    TBmpViewWindow *GetBmpView() const { return BmpView; }
    Inits *GetSettings() const { return Settings.get(); }
    qint16 GetExerciseCount() const { return ExerciseCount; }
    // The exercise-count command's new count, which every following series gets.
    void SetExerciseCount(qint16 count) { ExerciseCount = count; }

    // Builds and shows the main window as Run does, without entering the message loop.
    void Start() { InitInstance(); }

    static QString CopyrightLine();
    // The main window's size: 620 x 440 as specified; when the zoom enlarges it beyond the free area of the
    // screen, no larger than that.
    static QSize FrameSize(double zoom);
    // The children, their record and the parents' PIN.
    RecordCommands &GetRecords() const { return *Records; }
    ExerciseCommands &GetExercises() const { return *Exercises; }
    // After a series: what the record holds new goes to the school's database, when one is set.
    void RequestSchoolUpload();
    // The upload to the school's database; nullptr when none is set (or not yet started).
    const SchoolUploader *GetSchoolUploader() const { return School.get(); }

protected:
    bool ProcessAppMsg(win::MSG &msg) override;
    // The parents' commands ask for their PIN first, when one is set.
    bool MayDispatch(int command) override;
    void CommandDone(int command) override;
    void InitMainWindow() override;
    void InitInstance() override;

private:
    bool HelpMode = false;
    std::unique_ptr<QCursor> HelpModeCursor;
    qint16 ExerciseCount;
    TBmpViewWindow *BmpView = nullptr;
    QPixmap UncheckedBitmap;
    QPixmap CheckedBitmap;
    std::unique_ptr<Inits> Settings;
    bool HelpUsed = false;
    // The command handlers, in groups by menu.
    std::unique_ptr<ExerciseCommands> Exercises;
    std::unique_ptr<HelpCommands> Help;
    std::unique_ptr<SettingsCommands> Preferences;
    std::unique_ptr<RecordCommands> Records;
    std::unique_ptr<PlanCommands> Plans;
    // Only when [Schule] names a database; destroyed first, so its thread ends before the rest.
    std::unique_ptr<SchoolUploader> School;
};
