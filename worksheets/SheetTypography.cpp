// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/SheetTypography.h"

#include <QRegularExpression>

QString SheetTypography::Typeset(const QString &text)
{
    // The upper-case X is the times sign of the series' texts; no exercise text has it in a word.
    static const QRegularExpression operators(QStringLiteral("\\s*([-+=:X])\\s*"));
    QString typeset = text;
    typeset.replace(operators, QStringLiteral(" \\1 "));
    typeset.replace(QLatin1Char('-'), QChar(0x2212));
    typeset.replace(QLatin1Char('X'), QChar(0x00B7));
    return typeset.simplified();
}
