// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace win {

// Where the program's files live. The Windows directory holds the profile files ("pimo.ini",
// "system.ini"); the user's data directory holds what the program writes (jokes); the shipped
// data directory holds the pictures, sounds and jokes that come with the program.
class Paths
{
public:
    // $PIMO_WINDIR, else the XDG configuration directory ~/.config/pimo.
    static QString windowsDirectory();
    // $PIMO_DATADIR, else the XDG data directory ~/.local/share/pimo.
    static QString userDataDirectory();
    // share/pimo beside the installed binary, else resources/data of the source tree.
    static QString shippedDataDirectory();
    // Where a school or the distribution puts files for every user: "pimo" in each directory of
    // XDG_DATA_DIRS (default /usr/local/share, /usr/share), in that order.
    static QStringList systemDataDirectories();
    // "pimo" in each directory of XDG_CONFIG_DIRS (default /etc/xdg): the school's default pimo.ini.
    static QStringList systemConfigDirectories();
    // The help pages and their index "pimo.hlp", shipped with the data.
    static QString helpDirectory();
    // The directory of the small programs that WinExec starts: $PIMO_TOOLDIR, else lib/pimo beside the
    // binary, else the build tree.
    static QString toolDirectory();
    // The directory of the modules loaded on first use (the audio stack): $PIMO_MODULEDIR, else lib/pimo
    // beside the binary, else the build tree.
    static QString moduleDirectory();

    // A bare profile name lives in the Windows directory; a name with a directory part is used as given.
    static QString profilePath(const QString &file);
    // A "current directory" file: the user's copy first, then the school's (systemDataDirectories), then
    // the shipped one, names matched regardless of case as on the original file system. An empty result means
    // the file is nowhere.
    static QString findDataFile(const QString &name);
    // Where the program writes a data file of that name (the user's data directory, created on demand).
    static QString userDataPath(const QString &name);

    // Finds name in dir, exactly or regardless of case; empty when absent.
    static QString findInDirectory(const QString &dir, const QString &name);
};

} // namespace win
