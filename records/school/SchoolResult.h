// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a step against the school database came to: done, or a German sentence for the administrator, the
// teacher or the log (a child never sees it).
class [[nodiscard]] SchoolResult
{
public:
    SchoolResult() = default;
    static SchoolResult Failure(const QString &message) { return SchoolResult(message); }

    bool ok() const { return message_.isEmpty(); }
    const QString &message() const { return message_; }

private:
    explicit SchoolResult(const QString &message) : message_(message) {}
    QString message_;
};
