// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestDirectories.h"
#include "platform/core/profile.h"

#include <QFile>

// Points the program at two temporary directories through environment variables and gives tests
// access to the files there. The directories are members, so they exist before the constructor
// exports their paths and are removed only after the destructor has unset the variables. The
// variables belong to the whole process, so only one object should live at a time.
TestDirectories::TestDirectories()
{
    qputenv("PIMO_WINDIR", WindowsDir.path().toLocal8Bit());
    qputenv("PIMO_DATADIR", DataDir.path().toLocal8Bit());
}

TestDirectories::~TestDirectories()
{
    qunsetenv("PIMO_WINDIR");
    qunsetenv("PIMO_DATADIR");
}

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opened without text mode, so line ends reach the file as given; a short write counts as
    // failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestDirectories::WriteProfile(const QByteArray &content) const
{
    writeFile(Profile(), content);
}

QByteArray TestDirectories::ReadProfile() const
{
    return readFile(Profile());
}

std::optional<QString> TestDirectories::ProfileKey(const QString &section, const QString &key) const
{
    // Returned as the default when the key is absent. The leading control character keeps it
    // distinct from ordinary values, so a key that is present but empty still gives an empty
    // string.
    const QString missing = QStringLiteral("\x01missing");
    QString value;
    win::GetPrivateProfileString(section, key, missing, value, 200, Profile());
    return value == missing ? std::nullopt : std::optional<QString>(value);
}

bool TestDirectories::WriteDataFile(const QString &name, const QByteArray &bytes) const
{
    return writeFile(DataFile(name), bytes);
}

QByteArray TestDirectories::ReadDataFile(const QString &name) const
{
    return readFile(DataFile(name));
}
