// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A Windows directory and a user data directory of the test's own, in place for its lifetime.
class TestDirectories
{
public:
    TestDirectories();
    ~TestDirectories();

    QString windows() const { return windows_.path(); }
    QString data() const { return data_.path(); }
    QString profile() const { return windows() + QStringLiteral("/pimo.ini"); }
    // Writes the profile as given (bytes, CRLF and all).
    void writeProfile(const QByteArray &content) const;
    QByteArray readProfile() const;

private:
    QTemporaryDir windows_;
    QTemporaryDir data_;
};
