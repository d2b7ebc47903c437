// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestDirectories.h"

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

void TestDirectories::writeProfile(const QByteArray &content) const
{
    QFile file(profile());
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray TestDirectories::readProfile() const
{
    QFile file(profile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
