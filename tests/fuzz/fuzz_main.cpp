// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry of one reader; PIMO_FUZZ_READER names it.
#include "fuzz/readers.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The profile reader writes a file per input; in memory that costs no disk flushes.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (qEnvironmentVariableIsEmpty("TMPDIR") && shm.isDir() && shm.isWritable())
        qputenv("TMPDIR", "/dev/shm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fault = PIMO_FUZZ_READER(QByteArrayView(data, qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "reader fault: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
