// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/exec.h"

#include "platform/HelpWindow.h"
#include "platform/ProgramStarter.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace win {

namespace {

constexpr unsigned kStarted = 33;

QString withoutExe(const QString &name)
{
    return name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// Windows Write stands for the desktop's document viewer. Its documents ship as HTML under their own
// names ("pimo.wri" is "pimo.html"). Never looked for on PATH, where "write" is another program.
unsigned openDocument(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    const QString name = QFileInfo(arguments.first()).completeBaseName() + QStringLiteral(".html");
    const QString path = Paths::findDataFile(name);
    if (path.isEmpty()) {
        HelpWindow::shared()->showDocument(Paths::shippedDataDirectory() + QLatin1Char('/') + name);
        return ERROR_FILE_NOT_FOUND;
    }
    if (!ProgramStarter::current().openDocument(path))
        HelpWindow::shared()->showDocument(path);
    return kStarted;
}

} // namespace

QString FindProgram(const QString &name)
{
    const QString program = withoutExe(name);
    if (program.isEmpty() || program.contains(QLatin1Char('/')))
        return {};
    QStringList dirs{Paths::toolDirectory()};
    const QStringList path = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &dir : path) {
        // A relative entry would start whatever lies in the current directory.
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    for (const QString &dir : std::as_const(dirs)) {
        const QString found = Paths::findInDirectory(dir, program);
        if (!found.isEmpty() && QFileInfo(found).isExecutable())
            return found;
    }
    return {};
}

unsigned WinExec(const QString &cmdLine, int)
{
    QStringList words = cmdLine.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    const QString name = words.takeFirst();
    if (withoutExe(name).compare(QStringLiteral("write"), Qt::CaseInsensitive) == 0)
        return openDocument(words);
    const QString program = FindProgram(name);
    if (program.isEmpty())
        return ERROR_FILE_NOT_FOUND;
    return ProgramStarter::current().startDetached(program, words) ? kStarted : ERROR_BAD_FORMAT;
}

} // namespace win
