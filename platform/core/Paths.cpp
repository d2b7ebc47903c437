// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace win {

namespace {

QString fromEnvironment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : QDir::cleanPath(value);
}

QString besideBinary(const char *subdir)
{
    // Options answered before the application object exists (--speak-to) need the modules as well.
    const QString binaryDir = QCoreApplication::instance()
                                  ? QCoreApplication::applicationDirPath()
                                  : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (binaryDir.isEmpty())
        return {};
    return QDir::cleanPath(binaryDir + QStringLiteral("/../") + QString::fromUtf8(subdir));
}

// The user's base directory of that kind. By the XDG rules a relative value is ignored: it would put the
// files wherever the program happened to be started.
QString xdgHome(const char *variable, QStandardPaths::StandardLocation location, const char *underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || QDir::isAbsolutePath(value))
        return QStandardPaths::writableLocation(location);
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(underHome);
}

// "pimo" in each directory of a colon-separated XDG list; relative entries do not count, as the XDG rules
// say.
QStringList pimoDirectoriesOf(const char *variable, const QString &fallback)
{
    QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        value = fallback;
    QStringList dirs;
    for (const QString &dir : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs << QDir::cleanPath(dir + QStringLiteral("/pimo"));
    }
    return dirs;
}

// The directory named by the environment, else lib/pimo beside the binary, else the build tree's.
QString installedDirectory(const char *variable, const QString &buildTree)
{
    const QString dir = fromEnvironment(variable);
    if (!dir.isEmpty())
        return dir;
    const QString installed = besideBinary(PIMO_TOOL_SUBDIR);
    if (!installed.isEmpty() && QFileInfo(installed).isDir())
        return installed;
    return buildTree;
}

} // namespace

QString Paths::windowsDirectory()
{
    const QString dir = fromEnvironment("PIMO_WINDIR");
    if (!dir.isEmpty())
        return dir;
    return xdgHome("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation, ".config") +
           QStringLiteral("/pimo");
}

QString Paths::userDataDirectory()
{
    const QString dir = fromEnvironment("PIMO_DATADIR");
    if (!dir.isEmpty())
        return dir;
    return xdgHome("XDG_DATA_HOME", QStandardPaths::GenericDataLocation, ".local/share") +
           QStringLiteral("/pimo");
}

QString Paths::shippedDataDirectory()
{
    static const QString dir = [] {
        const QString installed = besideBinary(PIMO_DATA_SUBDIR);
        if (!installed.isEmpty() && QFileInfo(installed).isDir())
            return installed;
        return QStringLiteral(PIMO_SOURCE_DATADIR);
    }();
    return dir;
}

QStringList Paths::systemDataDirectories()
{
    return pimoDirectoriesOf("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"));
}

QStringList Paths::systemConfigDirectories()
{
    return pimoDirectoriesOf("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
}

QString Paths::helpDirectory()
{
    const QString data = shippedDataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/help");
}

QString Paths::toolDirectory()
{
    return installedDirectory("PIMO_TOOLDIR", QStringLiteral(PIMO_BUILD_TOOLDIR));
}

QString Paths::moduleDirectory()
{
    return installedDirectory("PIMO_MODULEDIR", QStringLiteral(PIMO_BUILD_MODULEDIR));
}

QString Paths::profilePath(const QString &file)
{
    if (file.contains(QLatin1Char('/')))
        return file;
    return windowsDirectory() + QLatin1Char('/') + file;
}

QString Paths::findInDirectory(const QString &dir, const QString &name)
{
    if (name.isEmpty() || dir.isEmpty())
        return {};
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile())
        return exact;
    if (name.contains(QLatin1Char('/')))
        return {};
    const QStringList entries = QDir(dir).entryList(QDir::Files);
    for (const QString &entry : entries) {
        // The listing also names links to pipes and devices.
        if (entry.compare(name, Qt::CaseInsensitive) == 0 &&
            QFileInfo(dir + QLatin1Char('/') + entry).isFile())
            return dir + QLatin1Char('/') + entry;
    }
    return {};
}

QString Paths::findDataFile(const QString &name)
{
    if (QFileInfo(name).isAbsolute())
        return QFileInfo(name).isFile() ? name : QString();
    for (const QString &dir :
         QStringList{userDataDirectory()} + systemDataDirectories() + QStringList{shippedDataDirectory()}) {
        const QString found = findInDirectory(dir, name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString Paths::userDataPath(const QString &name)
{
    const QString dir = userDataDirectory();
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace win
