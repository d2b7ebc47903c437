// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The numbered versions of the files the fault tests have written and then check: the writer child
// and the test derive them from the same version number, so the test knows each version's bytes.
namespace versions {

// How many versions one writer child writes at most; the next child starts at the next thousand.
constexpr int perChild = 1000;

// A setting that grows with the version, so that a cut-off file cannot pass for a whole one.
inline QString settingValue(int version)
{
    return QString::number(version) + QLatin1Char(':') +
           QString((version * 7) % 8000, QLatin1Char('a' + version % 26));
}

// The nine lines the joke editor writes, each of them changed with every version.
inline QStringList jokeLines(int version)
{
    QStringList lines;
    for (int line = 0; line < 9; ++line)
        lines << QStringLiteral("%1/%2 ").arg(version).arg(line) +
                     QString((version + line) % 30, QLatin1Char('a' + (version + line) % 26));
    return lines;
}

} // namespace versions
