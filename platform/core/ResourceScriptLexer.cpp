// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScriptLexer.h"

#include "platform/core/ResourceScriptError.h"

#include <QStringDecoder>

#include <array>
#include <cstddef>

namespace win {

namespace {

// Turns the bytes of a script into a flat token list. tokenize() decodes the UTF-8, drops a
// leading byte order mark and hands the text to run(), which skips blanks and comments and then
// picks a token reader by the next character. The readers share pos_ and line_: each starts on the
// first character of its token and leaves pos_ just behind the last. A fault ends the work with a
// ResourceScriptError, so no partial list comes back.
bool isNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNamePart(QChar c)
{
    // The null character that at() gives past the end is no name part, so the scanning loops stop
    // there by themselves.
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

// A character's position here is also its index in the table of shared texts in run().
constexpr QStringView kPunctuation = u",|{}-";

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text decoded line by line, so that a broken byte sequence can be blamed on its line.
QString decodedByLine(const QByteArray &text, const QString &scriptName)
{
    QString decoded;
    decoded.reserve(text.size());
    // Splitting the raw bytes cannot cut a valid character, since UTF-8 never uses the newline
    // byte inside a longer sequence.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Stateless makes a sequence cut off at the end of the line an error instead of waiting
        // for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(lines[i]);
        if (decoder.hasError())
            throw ResourceScriptError(scriptName, int(i + 1), QStringLiteral("invalid UTF-8"));
        if (i > 0)
            decoded += u'\n';
        decoded += line;
    }
    return decoded;
}

} // namespace

QList<ResourceToken> ResourceScriptLexer::tokenize(const QByteArray &text, const QString &scriptName)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder(text);
    // Only a text that fails as a whole is decoded again by line, to find the line to name.
    if (decoder.hasError())
        decoded = decodedByLine(text, scriptName);
    // A byte order mark left in the text would be reported as an unexpected character.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    return ResourceScriptLexer(decoded, scriptName).run();
}

ResourceScriptLexer::ResourceScriptLexer(const QString &text, const QString &scriptName)
    : text_(text), scriptName_(scriptName)
{
}

QList<ResourceToken> ResourceScriptLexer::run()
{
    QList<ResourceToken> tokens;
    for (;;) {
        skipSpaceAndComments();
        // Checked again after skipping, as the text may end in blanks or a comment.
        if (pos_ >= text_.size())
            break;
        const QChar c = text_[pos_];
        if (c == u'"') {
            tokens.append(stringToken());
        } else if (isDigit(c)) {
            tokens.append(numberToken());
        } else if (isNameStart(c)) {
            tokens.append(nameToken());
        } else if (const qsizetype punct = kPunctuation.indexOf(c); punct >= 0) {
            // The one-character texts are shared, not allocated for each of the many commas.
            static const std::array<QString, kPunctuation.size()> texts = [] {
                std::array<QString, kPunctuation.size()> all;
                for (qsizetype i = 0; i < kPunctuation.size(); ++i)
                    all[std::size_t(i)] = kPunctuation[i];
                return all;
            }();
            tokens.append({ResourceToken::Kind::Punct, texts[std::size_t(punct)], 0, line_});
            ++pos_;
        } else {
            fail(line_, QStringLiteral("unexpected character '%1'").arg(c));
        }
    }
    // The parser runs until it meets this token; its line lets errors at the end of the text name
    // the last line.
    tokens.append({ResourceToken::Kind::End, QString(), 0, line_});
    return tokens;
}

void ResourceScriptLexer::skipSpaceAndComments()
{
    while (pos_ < text_.size()) {
        const QChar c = text_[pos_];
        if (c == u'\n') {
            ++line_;
            ++pos_;
        } else if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\f') {
            ++pos_;
        } else if (c == u'/' && at(pos_ + 1) == u'/') {
            // Stops before the newline, which the outer loop then takes and counts.
            while (pos_ < text_.size() && text_[pos_] != u'\n')
                ++pos_;
        } else if (c == u'/' && at(pos_ + 1) == u'*') {
            const int startLine = line_;
            pos_ += 2;
            for (;;) {
                if (pos_ >= text_.size())
                    fail(startLine, QStringLiteral("unterminated comment"));
                if (text_[pos_] == u'*' && at(pos_ + 1) == u'/') {
                    pos_ += 2;
                    break;
                }
                if (text_[pos_] == u'\n')
                    ++line_;
                ++pos_;
            }
        } else {
            // A lone '/' also ends up here, and run() reports it as an unexpected character.
            return;
        }
    }
}

ResourceToken ResourceScriptLexer::stringToken()
{
    const int startLine = line_;
    ++pos_;
    // Most strings hold neither an escape nor a doubled quote: those are taken whole.
    for (qsizetype end = pos_; end < text_.size() && text_[end] != u'\n' && text_[end] != u'\\'; ++end) {
        if (text_[end] == u'"') {
            // A doubled quote needs the slow path below, which starts over from pos_, still at the
            // first character of the contents.
            if (at(end + 1) == u'"')
                break;
            const QString value = text_.mid(pos_, end - pos_);
            pos_ = end + 1;
            return {ResourceToken::Kind::String, value, 0, startLine};
        }
    }
    QString value;
    for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == u'\n')
            fail(startLine, QStringLiteral("unterminated string"));
        const QChar c = text_[pos_++];
        if (c == u'"') {
            // Two quotes stand for one and the string goes on: "a""b" holds a"b.
            if (at(pos_) != u'"')
                break;
            value += u'"';
            ++pos_;
        } else if (c == u'\\') {
            const QChar e = at(pos_++);
            switch (e.unicode()) {
            case u't':
                value += u'\t';
                break;
            case u'n':
                value += u'\n';
                break;
            case u'\\':
                value += u'\\';
                break;
            case u'"':
                value += u'"';
                break;
            default:
                // A backslash at the end of the line or text does not continue the string; at()
                // gives the null character past the end.
                if (e.isNull() || e == u'\n')
                    fail(startLine, QStringLiteral("unterminated string"));
                fail(line_, QStringLiteral("unknown escape '\\%1'").arg(e));
            }
        } else {
            value += c;
        }
    }
    return {ResourceToken::Kind::String, value, 0, startLine};
}

ResourceToken ResourceScriptLexer::numberToken()
{
    const qsizetype start = pos_;
    // Takes letters too, so that 12ab is one bad number and not the number 12 followed by a name.
    while (isNamePart(at(pos_)))
        ++pos_;
    const QString word = text_.mid(start, pos_ - start);
    QStringView digits = word;
    // One L suffix is allowed and has no effect: 0x10L is 16. A leading zero does not mean octal:
    // 010 is 10.
    if (digits.endsWith(u'L') || digits.endsWith(u'l'))
        digits.chop(1);
    int base = 10;
    if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        base = 16;
    }
    // Nothing is left of a bare 0x, which is thus a bad number.
    bool ok = !digits.isEmpty();
    // Every digit must belong to the base: toLongLong() would also take a sign or blanks.
    for (const QChar d : digits)
        ok = ok && (isDigit(d) || (base == 16 && QStringView(u"abcdefABCDEF").contains(d)));
    const qint64 value = ok ? digits.toLongLong(&ok, base) : 0;
    // ok is also false when the digits overflow 64 bits; the limit itself is the largest 32-bit
    // unsigned value.
    if (!ok || value > 0xFFFFFFFFLL)
        fail(line_, QStringLiteral("bad number '%1'").arg(word));
    return {ResourceToken::Kind::Number, word, value, line_};
}

ResourceToken ResourceScriptLexer::nameToken()
{
    const qsizetype start = pos_;
    while (isNamePart(at(pos_)))
        ++pos_;
    // The name keeps its case; whether case matters is decided where the parser compares it.
    return {ResourceToken::Kind::Name, text_.mid(start, pos_ - start), 0, line_};
}

void ResourceScriptLexer::fail(int line, const QString &message) const
{
    throw ResourceScriptError(scriptName_, line, message);
}

} // namespace win
