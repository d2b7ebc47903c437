// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

RegularFile::Status statusOfFailure(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP ? RegularFile::Status::Missing
                                                                 : RegularFile::Status::Unreadable;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

RegularFile::Contents readResource(const QString &path, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {RegularFile::Status::Missing, {}};
    if (file.size() > maxSize)
        return {RegularFile::Status::TooLarge, {}};
    return {RegularFile::Status::Ok, file.readAll()};
}

} // namespace

RegularFile::Contents RegularFile::Read(const QString &path, qint64 maxSize)
{
    // The program's own resources are built into it: no file system, nothing to fear.
    if (path.startsWith(QLatin1Char(':')))
        return readResource(path, maxSize);
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return {Status::Missing, {}};
    // Looked at before opening: opening a pipe waits for a writer, opening a device may do something.
    struct stat named = {};
    if (::stat(name.constData(), &named) != 0)
        return {statusOfFailure(errno), {}};
    if (!S_ISREG(named.st_mode))
        return {Status::NotRegular, {}};
    if (named.st_size > maxSize)
        return {Status::TooLarge, {}};
    // Non-blocking in case a pipe took the file's place since; the descriptor then tells.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {statusOfFailure(errno), {}};
    struct stat opened = {};
    if (::fstat(fd.get(), &opened) != 0)
        return {Status::Unreadable, {}};
    if (!S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return {Status::NotRegular, {}};
    if (opened.st_size > maxSize)
        return {Status::TooLarge, {}};

    // The file may grow while it is read: one byte past the bound is enough to know it is too large.
    QByteArray bytes(qsizetype(opened.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maxSize)
                return {Status::TooLarge, {}};
            bytes.resize(qsizetype(qMin<qint64>(maxSize + 1, qint64(filled) * 2 + 4096)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Status::Unreadable, {}};
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxSize)
        return {Status::TooLarge, {}};
    bytes.truncate(filled);
    return {Status::Ok, bytes};
}

} // namespace win
