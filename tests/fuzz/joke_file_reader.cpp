// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readers.h"

#include "platform/core/codepage.h"
#include "rewards/JokeFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

// Every record of a joke read: at most 50 characters, none of them the zero that ends it.
QString checkLines(const JokeText &joke)
{
    for (int i = -1; i <= joke.LineCount + 1; ++i) {
        const QString line = JokeFile::Line(joke, i);
        if (line.size() > JokeFile::RecordSize || line.contains(QChar(0)))
            return QStringLiteral("line %1 of %2 has %3 characters")
                .arg(i)
                .arg(joke.LineCount)
                .arg(line.size());
        if ((i < 0 || i > joke.LineCount) && !line.isEmpty())
            return QStringLiteral("line %1 of %2 is not empty").arg(i).arg(joke.LineCount);
    }
    return {};
}

} // namespace

QString ReadJokeFile(QByteArrayView input)
{
    static QTemporaryDir dir;
    qputenv("PIMO_DATADIR", QFile::encodeName(dir.path()));
    const QString name = JokeFile::FileName(1);
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input.data(), input.size()) != input.size())
            return QStringLiteral("cannot set up %1").arg(file.fileName());
    }

    JokeText joke;
    const JokeFile::Result result = JokeFile::Read(name, joke);
    const qsizetype size = input.size();
    if (result == JokeFile::Result::Missing)
        return QStringLiteral("a file of %1 bytes is missing").arg(size);
    if (result == JokeFile::Result::Ok) {
        if (joke.LineCount != size / JokeFile::RecordSize || joke.Text.size() != size - JokeFile::HeaderSize)
            return QStringLiteral("%1 lines of %2 characters from %3 bytes")
                .arg(joke.LineCount)
                .arg(joke.Text.size())
                .arg(size);
        const QString fault = checkLines(joke);
        if (!fault.isEmpty())
            return fault;
    }

    // The same bytes as lines typed into the editor: written and read again, each line comes back
    // as it was typed, cut to the editor's length, unless the joke file's character set lacks one of
    // its characters.
    const QStringList lines = win::FromAnsi(input).split(QLatin1Char('\n'));
    if (!JokeFile::Write(name, lines))
        return QStringLiteral("cannot write the joke");
    if (JokeFile::Read(name, joke) != JokeFile::Result::Ok || joke.LineCount != JokeFile::EditorLines)
        return QStringLiteral("the joke written cannot be read as %1 lines").arg(JokeFile::EditorLines);
    for (int i = 0; i < JokeFile::EditorLines; ++i) {
        const QString typed = lines.value(i).left(JokeFile::EditorLineLength);
        if (!win::IsOemRepresentable(typed) || typed.contains(QChar(0)))
            continue;
        if (JokeFile::Line(joke, i) != typed)
            return QStringLiteral("line %1 \"%2\" reads back as \"%3\"")
                .arg(i)
                .arg(typed, JokeFile::Line(joke, i));
    }
    return checkLines(joke);
}

} // namespace fuzz
