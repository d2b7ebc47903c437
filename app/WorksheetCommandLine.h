// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandLine;
class QTextStream;

// "pimo --list-kinds" and "pimo --worksheet KIND [--limit N] [--count N] [--seed N] [--no-key]
// --output FILE.pdf": the exercise kinds, and a worksheet written without any window; "--worksheet missed
// --child NAME" makes the sheet of what that child missed most often.
class WorksheetCommandLine
{
public:
    static constexpr int Done = 0;
    static constexpr int Failed = 1;     // the sheet could not be written
    static constexpr int BadRequest = 2; // an option or its value is wrong

    // Whether the command asks for either, or names an option that only a worksheet takes.
    static bool Wants(const CommandLine &command);
    // Needs a QGuiApplication, which may run on the offscreen platform. Returns the exit code.
    static int Run(const CommandLine &command, QTextStream &out, QTextStream &err);

private:
    static int ListKinds(QTextStream &out);
    static int WriteWorksheet(const CommandLine &command, QTextStream &err);
    // --worksheet missed --child NAME [--count N] [--no-key] --output FILE.pdf
    static int WriteChildSheet(const CommandLine &command, QTextStream &err);
};
