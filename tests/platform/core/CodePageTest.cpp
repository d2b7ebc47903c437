// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/codepage.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Everything a German keyboard types: printable ASCII (AltGr gives @ € { } [ ] \ ~ |), the umlauts and ß,
// § ° ´ ² ³ µ, and the vowels the dead keys ^ ´ ` make. The euro sign is the one of them code page 850
// lacks; it is checked on its own.
QString germanTypable()
{
    QString text;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        text += QChar(c);
    text += QString::fromUtf8("äöüÄÖÜß§°´²³µ");
    text += QString::fromUtf8("âêîôûÂÊÎÔÛáéíóúýÁÉÍÓÚÝàèìòùÀÈÌÒÙ");
    return text;
}

TEST(CodePageTest, QtProvidesBothCodePages)
{
    // Debian's Qt takes these from ICU; a Qt without ICU would garble every stored text.
    for (const char *name : {"windows-1252", "IBM850"}) {
        EXPECT_TRUE(QStringDecoder(name).isValid()) << "Qt has no decoder for " << name;
        EXPECT_TRUE(QStringEncoder(name).isValid()) << "Qt has no encoder for " << name;
    }
}

TEST(CodePageTest, OemConversionsAreInversesForGermanTypableCharacters)
{
    const QString typable = germanTypable();
    for (const QChar c : typable) {
        SCOPED_TRACE(QString(c).toStdString());
        const QByteArray oem = win::AnsiToOem(QString(c));
        EXPECT_EQ(oem.size(), 1);
        EXPECT_EQ(win::OemToAnsiBuff(oem), QString(c));
        EXPECT_TRUE(win::IsOemRepresentable(QString(c)));
    }
    EXPECT_EQ(win::OemToAnsiBuff(win::AnsiToOem(typable)), typable);
}

TEST(CodePageTest, OemBytesOfGermanLettersAreThoseOfCodePage850)
{
    // Joke files written elsewhere hold these bytes; another code page would show wrong letters.
    const struct
    {
        const char *Letter;
        char Byte;
    } table[] = {{"ä", '\x84'}, {"ö", '\x94'}, {"ü", '\x81'}, {"Ä", '\x8E'}, {"Ö", '\x99'},
                 {"Ü", '\x9A'}, {"ß", '\xE1'}, {"§", '\xF5'}, {"é", '\x82'}, {"µ", '\xE6'}};
    for (const auto &row : table) {
        SCOPED_TRACE(row.Letter);
        EXPECT_EQ(win::AnsiToOem(QString::fromUtf8(row.Letter)), QByteArray(1, row.Byte));
    }
}

TEST(CodePageTest, EveryOemByteDecodesToOwnCharacterAndBack)
{
    QSet<QChar> seen;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QByteArray oem(1, char(byte));
        const QString text = win::OemToAnsiBuff(oem);
        ASSERT_EQ(text.size(), 1);
        seen.insert(text[0]);
        EXPECT_TRUE(win::IsOemRepresentable(text));
        EXPECT_EQ(win::AnsiToOem(text), oem);
    }
    EXPECT_EQ(seen.size(), 256);
}

TEST(CodePageTest, EveryAnsiByteDecodesToOwnCharacterAndBack)
{
    QSet<QChar> seen;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QByteArray ansi(1, char(byte));
        const QString text = win::FromAnsi(ansi);
        ASSERT_EQ(text.size(), 1);
        seen.insert(text[0]);
        EXPECT_EQ(win::ToAnsi(text), ansi);
    }
    EXPECT_EQ(seen.size(), 256);
}

TEST(CodePageTest, AsciiIsUnchangedInWindows1252)
{
    // FromAnsi skips the converter for ASCII text; that is only right while ICU agrees.
    QByteArray ascii;
    for (int byte = 0; byte < 0x80; ++byte)
        ascii += char(byte);
    EXPECT_EQ(QString(QStringDecoder("windows-1252").decode(ascii)), QString::fromLatin1(ascii));
}

TEST(CodePageTest, MissingCharactersBecomeVisibleQuestionMarks)
{
    const struct
    {
        const char *Name;
        QString Text;
        QByteArray Ansi;
        QByteArray Oem;
    } table[] = {
        {"euro sign", QString::fromUtf8("5 €"), "5 \x80", "5 ?"},
        {"polish letters", QString::fromUtf8("Łóź"), "?\xF3?", "?\xA2?"},
        {"emoji is one character", QString::fromUtf8("a😀b"), "a?b", "a?b"},
        {"lone surrogate in the middle", QStringLiteral("a") + QChar(0xD800) + QLatin1Char('b'), "a?b",
         "a?b"},
        {"lone surrogate at the end", QStringLiteral("a") + QChar(0xDC00), "a?", "a?"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(win::ToAnsi(row.Text), row.Ansi);
        EXPECT_EQ(win::AnsiToOem(row.Text), row.Oem);
        EXPECT_FALSE(win::IsOemRepresentable(row.Text));
    }
}

TEST(CodePageTest, EuroSignIsAnsiButNotOem)
{
    const QString euro = QString::fromUtf8("€");
    EXPECT_FALSE(win::IsOemRepresentable(euro));
    EXPECT_FALSE(win::IsOemRepresentable(germanTypable() + euro));
    EXPECT_EQ(win::FromAnsi(win::ToAnsi(euro)), euro);
}

} // namespace
