// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/profile.h"

#include "platform/core/Paths.h"
#include "platform/core/ProfileFile.h"

namespace win {

namespace {

// The integers of the 16-bit system wrap around.
int toInt16(quint16 value)
{
    // 40000 comes back as -25536.
    return static_cast<qint16>(value);
}

int leadingNumber(QStringView text)
{
    // Leading blanks are not skipped, so " 12" gives 0, as does a text without digits; "12abc"
    // gives 12.
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == QLatin1Char('-');
    if (!text.isEmpty() && (negative || text[0] == QLatin1Char('+')))
        ++i;
    quint16 value = 0;
    // The cast keeps the low 16 bits after each digit: "70000" ends as 4464.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = static_cast<quint16>(value * 10 + (text[i].unicode() - '0'));
    // The sign is applied while still unsigned: "-5" becomes 65531, which toInt16 reads as -5.
    return toInt16(negative ? static_cast<quint16>(-value) : value);
}

} // namespace

int GetPrivateProfileInt(const QString &section, const QString &key, int defaultValue, const QString &file)
{
    const std::optional<QString> value = ProfileFile::at(Paths::profilePath(file)).value(section, key);
    // An empty value counts as missing, as the text read behind the integer read returns nothing.
    if (!value || value->isEmpty())
        return toInt16(static_cast<quint16>(defaultValue));
    return leadingNumber(*value);
}

int GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                            QString &out, int size, const QString &file)
{
    // Only a missing key gives the default here; a key with an empty value gives the empty text,
    // unlike in GetPrivateProfileInt.
    const QString value =
        ProfileFile::at(Paths::profilePath(file)).value(section, key).value_or(defaultValue);
    // A size of 5 leaves at most 4 characters. Size 0 needs its own case, since left(-1) would
    // return the whole value.
    out = size > 0 ? value.left(size - 1) : QString();
    return static_cast<int>(out.size());
}

bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &file)
{
    return ProfileFile::at(Paths::profilePath(file)).setValue(section, key, value);
}

} // namespace win
