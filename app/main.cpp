// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/RecordCommands.h"
#include "app/WorksheetCommandLine.h"
#include "app/pimoApp.h"
#include "platform/DeferredIconStyle.h"
#include "platform/GuiStartup.h"
#include "platform/ScaleFactor.h"
#include "platform/TouchStyle.h"
#include "platform/core/Installer.h"
#include "platform/core/StartupTrace.h"
#include "platform/core/TerminationSignals.h"
#include "platform/core/codepage.h"
#include "records/school/SchoolThread.h"
#include "rewards/RewardPreview.h"
#include "settings/Keys.h"
#include "settings/Profile.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // A write beyond a file-size limit then fails like one onto a full disk, and the old file stays whole,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    win::StartupTrace::Step("main");
    // Answered before Qt looks for a display, so that they work on a console too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine command(arguments);
    if (const std::optional<int> answered = command.AnswerWithoutDisplay())
        return *answered;
    // Worksheets are drawn with fonts, which want a GUI application, but never on a screen.
    if (WorksheetCommandLine::Wants(command)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return WorksheetCommandLine::Run(command, out, err);
    }
    // The size of the whole program is fixed before Qt opens the display.
    win::ScaleFactor::Use(settings::Profile::Read(settings::key::Zoom));

    const std::unique_ptr<QApplication> application = win::GuiStartup::CreateApplication(argc, argv);
    win::StartupTrace::Step("QApplication, platform plugin connected");
    win::UseUtf8CharacterSet();
    QApplication::setApplicationName(QStringLiteral("pimo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("localhost.pimo.Pimo"));
    // The menu bar's overflow icon is read when first drawn (DeferredIconStyle).
    QApplication::setStyle(new win::DeferredIconStyle(new win::TouchStyle));

    // The program speaks German, so Qt's own dialogs do too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    win::InstallDefaultProfile(settings::ProfileName);
    // --show-joke N, --show-picture FILE: one reward on its own, for screenshots and tests.
    if (const std::optional<int> shown = RewardPreview::Run(QApplication::arguments()))
        return *shown;
    win::StartupTrace::Step("style, translations, profile");
    int code = 0;
    {
        pimoApp app;
        // A logout or shutdown in the middle of a series: what was answered is in the record (the series
        // stays open and is closed as broken off at the next start), and what waits goes to the journal.
        win::TerminationSignals::Install([&app] { app.GetRecords().CloseRecord(); });
        code = app.Run();
    }
    // Everything is written by now. A school server that does not answer holds a thread that nothing can
    // end; the process ends without it instead of waiting for the server.
    if (SchoolThread::AnyAbandoned()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
