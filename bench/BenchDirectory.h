// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// The benchmark's own directory, made once and used as the program's data and Windows directory; on a
// RAM disk when there is one, as writing the generated record is not what is measured.
inline QTemporaryDir &BenchDirectory()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto made = QDir(QStringLiteral("/dev/shm")).exists()
                        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/pimo-bench-XXXXXX"))
                        : std::make_unique<QTemporaryDir>();
        qputenv("PIMO_DATADIR", made->path().toLocal8Bit());
        qputenv("PIMO_WINDIR", made->path().toLocal8Bit());
        return made;
    }();
    return *dir;
}
