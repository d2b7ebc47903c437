// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtProgramStarter.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace win {

// Passes program starts and document opening on to Qt and returns its success flag; a document's
// path becomes a file URL first.
bool QtProgramStarter::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool QtProgramStarter::openDocument(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace win
