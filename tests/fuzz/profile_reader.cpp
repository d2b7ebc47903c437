// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readers.h"

#include "platform/core/ProfileFile.h"
#include "platform/core/profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace fuzz {

namespace {

// Writes the input to a profile file, reads a set of names from it and compares each read with a
// fresh parse, then writes one key and reads every name again. The last input byte picks both the
// name and the value of that write, so the same bytes lead to the same checks. Each check hands
// back an empty string when it holds and a description when it fails, and ReadProfile returns the
// first description it gets.
struct Name
{
    const char *Section;
    const char *Key;
    int Alias; // names with the same alias are one key of the file
};

// The names the program reads, in other spellings too, and some that are awkward for the index.
constexpr std::array<Name, 12> names = {{
    {"Parameter", "Aufgaben", 0},
    {"parameter", "AUFGABEN", 0},
    {" Parameter ", "\tAufgaben ", 0},
    {"Parameter", "Hintergrund", 1},
    {"Parameter", "Witze", 2},
    {"boot.description", "aspect", 3},
    {"Lobe", "Lob1", 4},
    {"LOBE", "lob2", 5},
    {"Fonts", "ExerciseFont", 6},
    {"Farben", "Red", 7},
    {"Größe", "Schlüssel€", 8},
    {"", "", 9},
}};

// The last empty entry is never written as it stands, because value() returns 300 characters for
// that index. The empty one at index 2 is written and must read back as empty, not as absent.
constexpr std::array<const char *, 8> values = {
    "12", "-7", "", "schueler.bmp", "Größe ä ß €", " padded value ", "a=b;c[d]", "",
};

// Default of the text reads and of the fresh parse, so a missing key compares equal on both sides
// and still differs from a key with an empty value.
const QString absent = QStringLiteral("\x01absent");

QString section(const Name &name)
{
    return QString::fromUtf8(name.Section);
}

QString key(const Name &name)
{
    return QString::fromUtf8(name.Key);
}

// A value long enough to outgrow any buffer of the readers.
QString value(std::size_t index)
{
    return index + 1 == values.size() ? QString(300, QLatin1Char('x')) : QString::fromUtf8(values[index]);
}

QString describe(const Name &name, const QString &what, const QString &expected, const QString &got)
{
    return QStringLiteral("[%1] %2: %3: expected \"%4\", got \"%5\"")
        .arg(section(name), key(name), what, expected, got);
}

// The default size of 1,048,576 characters leaves room for whole values; the small sizes come from
// the truncation loop in ReadProfile.
QString read(const Name &name, const QString &path, int size = 1 << 20)
{
    QString out;
    win::GetPrivateProfileString(section(name), key(name), absent, out, size, path);
    return out;
}

// One name's reads, which must agree with a parse of the file from scratch. (Each read of a file this
// fresh reads it again from disk, so the reads are few.)
QString checkReads(const Name &name, const QString &path, QString &full)
{
    full = read(name, path);
    const QString fresh = win::ProfileFile(path).value(section(name), key(name)).value_or(absent);
    if (full != fresh)
        return describe(name, QStringLiteral("read differs from a fresh parse"), fresh, full);
    // The default 99999 is itself outside 16 bits, so a missing key tests the range too: a default
    // handed back as it is would be reported.
    const int number = win::GetPrivateProfileInt(section(name), key(name), 99999, path);
    if (number < -32768 || number > 32767)
        return describe(name, QStringLiteral("integer outside 16 bits"), QString(), QString::number(number));
    return {};
}

} // namespace

QString ReadProfile(QByteArrayView input)
{
    // One directory serves all calls of the process; each call truncates pimo.ini and starts it
    // anew.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pimo.ini"));
    {
        // The block ends the file's life before the first read, which flushes and closes it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input.data(), input.size()) != input.size())
            return QStringLiteral("cannot set up %1").arg(path);
    }

    std::array<QString, names.size()> before;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString fault = checkReads(names[i], path, before[i]);
        if (!fault.isEmpty())
            return fault;
    }

    // Byte 50 gives 50 % 12 = 2, the name " Parameter ", and 50 / 12 % 8 = 4, the value "Größe ä ß
    // €". Empty input counts as byte 0.
    const uchar choice = input.isEmpty() ? 0 : uchar(input.back());
    const Name &target = names[choice % names.size()];
    const QString &full = before[choice % names.size()];
    for (const int size : {0, 1, 5, 80}) {
        // The old text shows whether a read into 0 characters still clears the result.
        QString out = QStringLiteral("stale");
        const int copied =
            win::GetPrivateProfileString(section(target), key(target), absent, out, size, path);
        // The size counts a terminator, so 5 keeps 4 characters ("schu" of "schueler.bmp") and
        // both 1 and 0 keep none.
        const QString expected = size > 0 ? full.left(size - 1) : QString();
        if (out != expected || copied != out.size())
            return describe(target, QStringLiteral("read into %1 characters").arg(size), expected, out);
    }
    const QString written = value(choice / names.size() % values.size());
    // A write may be refused, but then the file must still hold the input byte for byte.
    const bool wrote = win::WritePrivateProfileString(section(target), key(target), written, path);
    if (!wrote) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != input)
            return QStringLiteral("a failed write changed the file");
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        QString after;
        const QString fault = checkReads(names[i], path, after);
        if (!fault.isEmpty())
            return QStringLiteral("after writing \"%1\": %2").arg(written, fault);
        // Writing " padded value " to name 2 must show "padded value" under names 0, 1 and 2,
        // which share alias 0. Other names keep their earlier value, and after a refused write all
        // of them do.
        const QString expected = wrote && names[i].Alias == target.Alias ? written.trimmed() : before[i];
        if (after != expected)
            return describe(
                names[i],
                QStringLiteral("after writing \"%1\" to [%2] %3").arg(written, section(target), key(target)),
                expected, after);
    }
    return {};
}

} // namespace fuzz
