// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include <dirent.h>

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
    // Asked for on every profile read, a dozen times per series; worked out again only when a variable it
    // comes from reads differently (tests set them per case), per thread so that no lock is needed.
    struct Resolved
    {
        QList<QByteArray> sources;
        QString dir;
    };
    thread_local std::optional<Resolved> resolved;
    QList<QByteArray> sources{qgetenv("PIMO_WINDIR")};
    if (sources.constFirst().isEmpty())
        sources << qgetenv("XDG_CONFIG_HOME") << qgetenv("HOME")
                << QByteArray(QStandardPaths::isTestModeEnabled() ? "test" : "");
    if (resolved && resolved->sources == sources)
        return resolved->dir;
    QString dir = fromEnvironment("PIMO_WINDIR");
    if (dir.isEmpty())
        dir = xdgHome("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation, ".config") +
              QStringLiteral("/pimo");
    resolved = Resolved{std::move(sources), dir};
    return dir;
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
    // Read straight from the directory: a listing through QDir costs a file information object per entry
    // and a sort, many times what the few names of a data directory take, and every series looks its
    // picture up in each data directory. Only files count, names beginning with a dot never; of names that
    // differ in case alone, the first in QDir's order, as it always was.
    QStringList matches;
    if (DIR *const stream = ::opendir(QFile::encodeName(dir).constData())) {
        while (const dirent *entry = ::readdir(stream)) {
            if (entry->d_name[0] == '.')
                continue;
            const QString entryName = QFile::decodeName(entry->d_name);
            // The directory also names links to pipes and devices.
            if (entryName.compare(name, Qt::CaseInsensitive) == 0 &&
                QFileInfo(dir + QLatin1Char('/') + entryName).isFile())
                matches << entryName;
        }
        ::closedir(stream);
    }
    if (matches.size() > 1) {
        const QStringList listed = QDir(dir).entryList(QDir::Files);
        const auto first = std::find_if(listed.cbegin(), listed.cend(),
                                        [&matches](const QString &entry) { return matches.contains(entry); });
        if (first != listed.cend())
            return dir + QLatin1Char('/') + *first;
    }
    return matches.isEmpty() ? QString() : dir + QLatin1Char('/') + matches.constFirst();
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
