// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestDirectories.h"
#include "platform/core/profile.h"

#include <QFile>

TestDirectories::TestDirectories()
{
    qputenv("PIMO_WINDIR", windows_.path().toLocal8Bit());
    qputenv("PIMO_DATADIR", data_.path().toLocal8Bit());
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
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestDirectories::writeProfile(const QByteArray &content) const
{
    writeFile(profile(), content);
}

QByteArray TestDirectories::readProfile() const
{
    return readFile(profile());
}

std::optional<QString> TestDirectories::profileKey(const QString &section, const QString &key) const
{
    const QString missing = QStringLiteral("\x01missing");
    QString value;
    win::GetPrivateProfileString(section, key, missing, value, 200, profile());
    return value == missing ? std::nullopt : std::optional<QString>(value);
}

bool TestDirectories::writeDataFile(const QString &name, const QByteArray &bytes) const
{
    return writeFile(dataFile(name), bytes);
}

QByteArray TestDirectories::readDataFile(const QString &name) const
{
    return readFile(dataFile(name));
}
