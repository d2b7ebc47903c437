// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorksheetCommandLine.h"
#include "app/pimoApp.h"
#include "platform/Installer.h"
#include "rewards/RewardPreview.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QStringList options;
    for (int i = 1; i < argc; ++i)
        options.append(QString::fromLocal8Bit(argv[i]));
    // Jobs of the command line open no window, so they need no display.
    if (WorksheetCommandLine::Wants(options)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication application(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return WorksheetCommandLine::Run(options, out, err);
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pimo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("localhost.pimo.Pimo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The program speaks German, so Qt's own dialogs do too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    win::InstallDefaultProfile(settings::ProfileName);
    // --show-joke N, --show-picture FILE: one reward on its own, for screenshots and tests.
    if (const std::optional<int> shown = RewardPreview::Run(QApplication::arguments()))
        return *shown;
    pimoApp app;
    return app.Run();
}
