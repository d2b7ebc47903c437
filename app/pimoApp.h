// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TApplication.h"

#include <QCursor>
#include <QPixmap>
#include <memory>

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
    TBmpViewWindow *GetBmpView() const { return BmpView; }
    Inits *GetSettings() const { return Settings.get(); }
    qint16 GetExerciseCount() const { return ExerciseCount; }

    // Builds and shows the main window as Run does, without entering the message loop.
    void Start() { InitInstance(); }

    static QString CopyrightLine();

protected:
    bool ProcessAppMsg(win::MSG &msg) override;
    void InitMainWindow() override;
    void InitInstance() override;

private:
    void CmHelpContents();
    void CmHelpOnHelp();

    bool HelpMode = false;
    std::unique_ptr<QCursor> HelpModeCursor;
    qint16 ExerciseCount;
    TBmpViewWindow *BmpView = nullptr;
    QPixmap UncheckedBitmap;
    QPixmap CheckedBitmap;
    std::unique_ptr<Inits> Settings;
    bool HelpUsed = false;
};
