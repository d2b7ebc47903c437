// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;

// "pimo --list-kinds" and "pimo --worksheet KIND [--limit N] [--count N] [--seed N] [--no-key]
// --output FILE.pdf": the exercise kinds, and a worksheet written without any window.
class WorksheetCommandLine
{
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 1;     // the sheet could not be written
    static constexpr int BadRequest = 2; // an option or its value is wrong

    // Whether the arguments (without the program's name) ask for one of the two.
    static bool Wants(const QStringList &arguments);
    // Needs a QGuiApplication, which may run on the offscreen platform. Returns the exit code.
    static int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

private:
    static int ListKinds(QTextStream &out);
    static int WriteWorksheet(const QStringList &arguments, QTextStream &out, QTextStream &err);
};
