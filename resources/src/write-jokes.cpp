// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the shipped jokes with the program's own joke writer: write-jokes SOURCE COUNT. The jokes of
// SOURCE (see witze.txt) become witz1.dat ... in $PIMO_DATADIR; it refuses a source that does not hold
// exactly COUNT jokes that the joke dialog can show as they stand.
#include "platform/core/codepage.h"
#include "rewards/JokeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

constexpr int kLinesShown = JokeFile::EditorLines - 1; // the OK button covers the last line

void complain(const QString &text)
{
    std::fprintf(stderr, "write-jokes: %s\n", qPrintable(text));
}

bool refuse(const QString &text)
{
    complain(text);
    return false;
}

int fail(const QString &text, int exitCode = 1)
{
    complain(text);
    return exitCode;
}

bool check(int number, const QStringList &lines)
{
    if (lines.isEmpty() || lines.size() > kLinesShown)
        return refuse(QStringLiteral("joke %1 has %2 lines").arg(number).arg(lines.size()));
    for (const QString &line : lines) {
        if (line.size() > JokeFile::EditorLineLength)
            return refuse(QStringLiteral("joke %1: line longer than %2: %3")
                              .arg(number)
                              .arg(JokeFile::EditorLineLength)
                              .arg(line));
        if (!win::IsOemRepresentable(line))
            return refuse(QStringLiteral("joke %1: not in code page 850: %2").arg(number).arg(line));
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: write-jokes SOURCE COUNT"), 2);
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(arguments[1]));

    QList<QStringList> jokes = {{}};
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String("%%"))
            jokes.append(QStringList());
        else
            jokes.last().append(line);
    }
    // The file's final line end leaves an empty line behind the last joke.
    if (!jokes.last().isEmpty() && jokes.last().last().isEmpty())
        jokes.last().removeLast();

    if (jokes.size() != arguments[2].toInt())
        return fail(QStringLiteral("%1 jokes, not %2").arg(jokes.size()).arg(arguments[2]));
    for (int i = 0; i < jokes.size(); ++i) {
        if (!check(i + 1, jokes[i]))
            return 1;
    }
    for (int i = 0; i < jokes.size(); ++i) {
        if (!JokeFile::Write(JokeFile::FileName(i + 1), jokes[i]))
            return fail(QStringLiteral("cannot write %1").arg(JokeFile::FileName(i + 1)));
    }
    return 0;
}
