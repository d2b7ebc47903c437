// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A tool directory and one PATH directory of the test's own, so that only what a test puts there exists;
// PIMO_TOOLDIR and PATH come back afterwards.
class ToolDirectories
{
public:
    ToolDirectories()
    {
        qputenv("PIMO_TOOLDIR", ToolsDir.path().toLocal8Bit());
        qputenv("PATH", PathDir.path().toLocal8Bit());
    }
    ~ToolDirectories()
    {
        qputenv("PATH", OldPath);
        qputenv("PIMO_TOOLDIR", OldTools);
    }
    ToolDirectories(const ToolDirectories &) = delete;
    ToolDirectories &operator=(const ToolDirectories &) = delete;

    QString Tools() const { return ToolsDir.path(); }
    QString OnPath() const { return PathDir.path(); }

private:
    QByteArray OldPath = qgetenv("PATH");
    QByteArray OldTools = qgetenv("PIMO_TOOLDIR");
    QTemporaryDir ToolsDir;
    QTemporaryDir PathDir;
};
