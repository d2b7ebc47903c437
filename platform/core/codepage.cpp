// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <clocale>
#include <cstring>

#include <langinfo.h>

namespace win {

namespace {

constexpr char ansiCodePage[] = "windows-1252";
constexpr char oemCodePage[] = "IBM850";

// Qt takes these code pages from ICU; without them every text the program stores would be garbled,
// so a Qt built without ICU stops the program at the first conversion instead.
// Stateless, so that a lone surrogate at the end of a text counts as an error instead of vanishing.
QStringEncoder encoderFor(const char *codePage)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        qFatal("Qt has no converter for code page %s (built without ICU?)", codePage);
    return encoder;
}

QStringDecoder decoderFor(const char *codePage)
{
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        qFatal("Qt has no converter for code page %s (built without ICU?)", codePage);
    return decoder;
}

QByteArray encode(const char *codePage, QStringView text)
{
    QStringEncoder encoder = encoderFor(codePage);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Encode one code point at a time so that only those the code page lacks become '?' (the
    // converter's own substitute is a control byte nobody would notice).
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        QStringEncoder single = encoderFor(codePage);
        const QByteArray encoded = single.encode(text.sliced(i, length));
        bytes += single.hasError() ? QByteArray("?") : encoded;
        i += length;
    }
    return bytes;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

} // namespace

QByteArray ToAnsi(const QString &text)
{
    // As in FromAnsi: the names and values of profile files are mostly ASCII, and every read of a key
    // converts its section and key name.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    return encode(ansiCodePage, text);
}

QString FromAnsi(QByteArrayView ansi)
{
    // ASCII is the same in Windows-1252; profile files are mostly ASCII and parsing them decodes every key.
    if (isAscii(ansi))
        return QString::fromLatin1(ansi);
    QStringDecoder decoder = decoderFor(ansiCodePage);
    return decoder.decode(ansi);
}

QByteArray AnsiToOem(const QString &text)
{
    return encode(oemCodePage, text);
}

QString OemToAnsiBuff(const QByteArray &oem)
{
    QStringDecoder decoder = decoderFor(oemCodePage);
    return decoder.decode(oem);
}

bool IsOemRepresentable(const QString &text)
{
    QStringEncoder encoder = encoderFor(oemCodePage);
    // The encoder converts only when its result is taken.
    const QByteArray encoded = encoder.encode(text);
    return !encoder.hasError();
}

void UseUtf8CharacterSet()
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace win
