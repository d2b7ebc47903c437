// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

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
    // A key of the profile as the file has it; nullopt when the file has no such key.
    std::optional<QString> profileKey(const QString &section, const QString &key) const;

    // A file of the user data directory.
    QString dataFile(const QString &name) const { return data() + QLatin1Char('/') + name; }
    // Writes the bytes as given into that file; false when it cannot be written.
    [[nodiscard]] bool writeDataFile(const QString &name, const QByteArray &bytes) const;
    // The bytes of that file; empty when it cannot be read.
    QByteArray readDataFile(const QString &name) const;

private:
    QTemporaryDir windows_;
    QTemporaryDir data_;
};
