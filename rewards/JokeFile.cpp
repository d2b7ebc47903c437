// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/JokeFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/RegularFile.h"
#include "platform/core/codepage.h"

namespace {

// The reader kept the length in 16 bits; anything longer is no joke file.
constexpr qint64 kMaxFileSize = 64 * 1024;

const QByteArray &header()
{
    static const QByteArray bytes("RLS\0", JokeFile::HeaderSize);
    return bytes;
}

} // namespace

QString JokeFile::FileName(int number)
{
    return QStringLiteral("witz%1.dat").arg(number);
}

JokeFile::Result JokeFile::Read(const QString &fileName, JokeText &out)
{
    out = JokeText();
    const QString path = win::Paths::findDataFile(fileName);
    const win::RegularFile::Contents file = win::RegularFile::Read(path, kMaxFileSize);
    if (file.status == win::RegularFile::Status::TooLarge)
        return Result::Damaged;
    if (file.status != win::RegularFile::Status::Ok)
        return Result::Missing;
    // The header is skipped unread; a file that ends with it holds no joke.
    const qint64 length = file.bytes.size();
    if (length <= HeaderSize)
        return Result::Damaged;
    // Code page 850 is one character per byte, so record i stays at offset 50 * i.
    out.Text = win::OemToAnsiBuff(file.bytes.sliced(HeaderSize));
    out.LineCount = qint16(length / RecordSize);
    return Result::Ok;
}

QString JokeFile::Line(const JokeText &joke, int index)
{
    const qsizetype start = qsizetype(index) * RecordSize;
    if (index < 0 || start >= joke.Text.size())
        return {};
    const QStringView record =
        QStringView(joke.Text).sliced(start, qMin<qsizetype>(RecordSize, joke.Text.size() - start));
    const qsizetype end = record.indexOf(QChar(0));
    return (end < 0 ? record : record.first(end)).toString();
}

bool JokeFile::Write(const QString &fileName, const QStringList &lines)
{
    QByteArray bytes = header();
    for (int i = 0; i < EditorLines; ++i) {
        QByteArray record = win::AnsiToOem(lines.value(i).left(EditorLineLength));
        record.resize(RecordSize, '\0');
        bytes += record;
    }
    return win::WriteFileAtomically(win::Paths::userDataPath(fileName), bytes);
}
