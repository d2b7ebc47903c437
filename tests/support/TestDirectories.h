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

    QString Windows() const { return WindowsDir.path(); }
    QString Data() const { return DataDir.path(); }
    QString Profile() const { return Windows() + QStringLiteral("/pimo.ini"); }
    // Writes the profile as given (bytes, CRLF and all).
    void WriteProfile(const QByteArray &content) const;
    QByteArray ReadProfile() const;
    // A key of the profile as the file has it; nullopt when the file has no such key.
    std::optional<QString> ProfileKey(const QString &section, const QString &key) const;

    // A file of the user data directory.
    QString DataFile(const QString &name) const { return Data() + QLatin1Char('/') + name; }
    // Writes the bytes as given into that file; false when it cannot be written.
    [[nodiscard]] bool WriteDataFile(const QString &name, const QByteArray &bytes) const;
    // The bytes of that file; empty when it cannot be read.
    QByteArray ReadDataFile(const QString &name) const;

private:
    QTemporaryDir WindowsDir;
    QTemporaryDir DataDir;
};
