// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// "pimo --check-school-database": for the account it runs in, one German line for each link of the chain
// from this computer to the school's results: driver, server, TLS, login, schema, rights, last upload.
// Needs no display; stops at the first link that breaks, as nothing behind it can be seen then.
class SchoolCheck
{
public:
    static constexpr int AllWell = 0;
    static constexpr int Problem = 1;
    static constexpr int NotConfigured = 2;

    // recordFile: this account's learning record, for the last upload.
    static int Run(const QString &recordFile, QTextStream &out);
};
