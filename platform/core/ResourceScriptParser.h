// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScript.h"
#include "platform/core/ResourceScriptLexer.h"

namespace win {

// Recursive-descent parser of the resource script; fills one ResourceScript.
class ResourceScriptParser
{
public:
    ResourceScriptParser(const QByteArray &text, const QString &scriptName, const QString &baseDir);

    // Throws ResourceScriptError.
    ResourceScript run();

private:
    void statement();
    void stringTable();
    void menu(int id, int line);
    QList<MenuItem> menuBody();
    MenuItem menuEntry();
    StyleSet menuOptions();
    void acceleratorTable(int id, int line);
    Accelerator accelerator();
    void dialog(int id, int line);
    DialogControl control();
    void versionInfo(int line);
    QString versionNumbers();
    void skipVersionValue();
    void stringFileInfo(VersionInfo &info);
    void varFileInfo(VersionInfo &info);
    void file(const QString &type, int id, int line);

    void styleExpression(StyleSet &style);
    QString controlText(bool numberOrName);
    QString windowClass();

    // The reference points into tokens_, so the list must not be empty when this is called.
    const ResourceToken &peek() const { return tokens_[pos_]; }
    // Stops at the last token instead of running past it: with three tokens, pos_ goes 0, 1, 2 and
    // stays at 2, and further calls return the third token again. Code that loops until some token
    // turns up must therefore also stop at the last one, or it never ends.
    ResourceToken take() { return pos_ + 1 < tokens_.size() ? tokens_[pos_++] : tokens_[pos_]; }
    bool atName(QStringView keyword) const;
    bool atPunct(QChar c) const;
    bool takePunct(QChar c);
    void expectPunct(QChar c);
    void expectName(QStringView keyword);
    int number(int min, int max);
    QString string();
    int openBlock();
    bool closeBlock(int openLine);
    void skipMemoryOptions();
    // Because neither overload returns, a method with a result may end in a call to fail without a
    // return after it.
    [[noreturn]] void fail(const QString &message) const;
    [[noreturn]] void fail(int line, const QString &message) const;

    QList<ResourceToken> tokens_;
    qsizetype pos_ = 0;
    QString scriptName_;
    QString baseDir_;
    ResourceScript script_;
};

} // namespace win
