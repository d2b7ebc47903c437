// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScriptLexer.h"

#include "platform/core/ResourceScriptError.h"

#include <QStringDecoder>

namespace win {

namespace {

bool isNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QList<ResourceToken> ResourceScriptLexer::tokenize(const QByteArray &text, const QString &scriptName)
{
    // Decoded line by line so that a broken byte sequence can be blamed on its line.
    QString decoded;
    decoded.reserve(text.size());
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(lines[i]);
        if (decoder.hasError())
            throw ResourceScriptError(scriptName, int(i + 1), QStringLiteral("invalid UTF-8"));
        if (i > 0)
            decoded += u'\n';
        decoded += line;
    }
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
        if (pos_ >= text_.size())
            break;
        const QChar c = text_[pos_];
        if (c == u'"') {
            tokens.append(stringToken());
        } else if (isDigit(c)) {
            tokens.append(numberToken());
        } else if (isNameStart(c)) {
            tokens.append(nameToken());
        } else if (QStringView(u",|{}-").contains(c)) {
            tokens.append({ResourceToken::Kind::Punct, QString(c), 0, line_});
            ++pos_;
        } else {
            fail(line_, QStringLiteral("unexpected character '%1'").arg(c));
        }
    }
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
            return;
        }
    }
}

ResourceToken ResourceScriptLexer::stringToken()
{
    const int startLine = line_;
    QString value;
    ++pos_;
    for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == u'\n')
            fail(startLine, QStringLiteral("unterminated string"));
        const QChar c = text_[pos_++];
        if (c == u'"') {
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
    while (isNamePart(at(pos_)))
        ++pos_;
    const QString word = text_.mid(start, pos_ - start);
    QStringView digits = word;
    if (digits.endsWith(u'L') || digits.endsWith(u'l'))
        digits.chop(1);
    int base = 10;
    if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        digits = digits.mid(2);
        base = 16;
    }
    bool ok = !digits.isEmpty();
    // Every digit must belong to the base: toLongLong() would also take a sign or blanks.
    for (const QChar d : digits)
        ok = ok && (isDigit(d) || (base == 16 && QStringView(u"abcdefABCDEF").contains(d)));
    const qint64 value = ok ? digits.toLongLong(&ok, base) : 0;
    if (!ok || value > 0xFFFFFFFFLL)
        fail(line_, QStringLiteral("bad number '%1'").arg(word));
    return {ResourceToken::Kind::Number, word, value, line_};
}

ResourceToken ResourceScriptLexer::nameToken()
{
    const qsizetype start = pos_;
    while (isNamePart(at(pos_)))
        ++pos_;
    return {ResourceToken::Kind::Name, text_.mid(start, pos_ - start), 0, line_};
}

void ResourceScriptLexer::fail(int line, const QString &message) const
{
    throw ResourceScriptError(scriptName_, line, message);
}

} // namespace win
