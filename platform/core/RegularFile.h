// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace win {

// Reading a file named from outside (a setting, a link, the user's directories) that may be something
// else: a pipe would block the program on open, a device or an endless file would fill the memory. Only a
// regular file, reached through links or not, or a resource built into the program is opened, and only
// when it is no larger than the reader allows; the open descriptor is checked again, so that a file
// swapped in between is not read either.
class RegularFile
{
public:
    enum class Status {
        Ok,
        Missing,    // nothing there, or a link to nothing
        NotRegular, // a directory, pipe, socket or device
        Unreadable, // there, but it may not or cannot be read
        TooLarge,   // larger than the reader's bound
    };

    struct Contents
    {
        Status status = Status::Missing;
        QByteArray bytes; // the whole file when status is Ok, else empty
    };

    static Contents Read(const QString &path, qint64 maxSize);
};

} // namespace win
