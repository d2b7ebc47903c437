// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <utility>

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

// What a directory is worked out from besides its own variable: the XDG home variable, the home directory
// and whether Qt's test locations are in use.
QList<QByteArray> xdgSources(const char *variable)
{
    return {QByteArray(), qgetenv(variable), qgetenv("HOME"),
            QByteArray(QStandardPaths::isTestModeEnabled() ? "test" : "")};
}

// The directories are asked for on every profile read and data file lookup, dozens of times per series. Each
// is worked out again only when a variable it comes from reads differently (tests set them per case); per
// thread, so that no lock is needed. Each caller's make is a type of its own, and so is its kept value.
template <class Make> auto workedOutFrom(QList<QByteArray> sources, Make make) -> decltype(make())
{
    using Value = decltype(make());
    thread_local std::optional<std::pair<QList<QByteArray>, Value>> kept;
    if (!kept || kept->first != sources)
        kept.emplace(std::move(sources), make());
    return kept->second;
}

} // namespace

QString Paths::windowsDirectory()
{
    const QByteArray own = qgetenv("PIMO_WINDIR");
    return workedOutFrom(own.isEmpty() ? xdgSources("XDG_CONFIG_HOME") : QList<QByteArray>{own}, [] {
        const QString dir = fromEnvironment("PIMO_WINDIR");
        if (!dir.isEmpty())
            return dir;
        return xdgHome("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation, ".config") +
               QStringLiteral("/pimo");
    });
}

QString Paths::userDataDirectory()
{
    const QByteArray own = qgetenv("PIMO_DATADIR");
    return workedOutFrom(own.isEmpty() ? xdgSources("XDG_DATA_HOME") : QList<QByteArray>{own}, [] {
        const QString dir = fromEnvironment("PIMO_DATADIR");
        if (!dir.isEmpty())
            return dir;
        return xdgHome("XDG_DATA_HOME", QStandardPaths::GenericDataLocation, ".local/share") +
               QStringLiteral("/pimo");
    });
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
    return workedOutFrom({qgetenv("XDG_DATA_DIRS")}, [] {
        return pimoDirectoriesOf("XDG_DATA_DIRS", QStringLiteral("/usr/local/share/:/usr/share/"));
    });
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
    // Nearly every read names pimo.ini: the last path is kept while its directory and name stay.
    thread_local QString lastDirectory, lastFile, lastPath;
    const QString directory = windowsDirectory();
    if (directory != lastDirectory || file != lastFile) {
        lastPath = directory + QLatin1Char('/') + file;
        lastDirectory = directory;
        lastFile = file;
    }
    return lastPath;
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
    if (QDir::isAbsolutePath(name))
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
