// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QValidator>

#include <utility>

namespace win {

// Accepts a text only when each of its characters belongs to a set, written as single characters and ranges:
// "0-9", "A-Za-z_".
class TFilterValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TFilterValidator(const QString &charSet, QObject *parent = nullptr);

    bool IsValidInput(QStringView text) const;
    State validate(QString &input, int &pos) const override;

private:
    QList<std::pair<QChar, QChar>> ranges_;
};

} // namespace win
