// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace win {

struct ResourceToken
{
    enum class Kind { Name, Number, String, Punct, End };
    Kind kind = Kind::End;
    QString text;      // a name or a punctuation character as written; a string's decoded contents
    qint64 number = 0; // the value of a number
    int line = 0;      // 1-based line where the token starts
};

// Splits a resource script (UTF-8) into tokens. Comments and white space are dropped; the list
// always ends with one End token on the last line. Throws ResourceScriptError.
class ResourceScriptLexer
{
public:
    static QList<ResourceToken> tokenize(const QByteArray &text, const QString &scriptName);

private:
    ResourceScriptLexer(const QString &text, const QString &scriptName);

    QList<ResourceToken> run();
    void skipSpaceAndComments();
    ResourceToken stringToken();
    ResourceToken numberToken();
    ResourceToken nameToken();
    [[noreturn]] void fail(int line, const QString &message) const;

    QChar at(qsizetype i) const { return i < text_.size() ? text_[i] : QChar(); }

    QString text_;
    QString scriptName_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

} // namespace win
