// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// The options of the pimo command, read before anything needs a display, so that --help and --version
// answer on a console without X and a mistyped option is reported instead of ignored.
//
// To add an option, add a row to the table in CommandLine.cpp; its value is then found with Value(), and
// the conventions (no empty value, no option as a value, no option twice) hold for it without a word.
class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments);

    // The exit code when the command is answered without starting the program (--help, --version, an
    // unknown option or a missing value); nullopt when the program is to start.
    std::optional<int> AnswerWithoutDisplay() const;

    // Whether the option was given, and its value. Every option is given at most once, and its value is
    // neither empty nor another option: the constructor refuses both (exit 2, a German message).
    bool IsSet(const QString &option) const;
    QString Value(const QString &option) const;
    // All the words an option takes (--speak-to: the file and the text).
    QStringList Values(const QString &option) const;
    // The value of each time an option that may repeat was given, in order.
    QStringList Repeated(const QString &option) const;

    static QString Usage();
    static QString Version();
    // A sentence for whoever runs the command, on err as "pimo: ..."; returns code, the exit code to give.
    static int Say(QTextStream &err, const QString &message, int code);

private:
    struct Given
    {
        QString Name;
        QStringList Words;
    };

    QList<Given> GivenOptions;
    QString Error;
};
