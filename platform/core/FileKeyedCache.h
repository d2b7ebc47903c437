// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>

namespace win {

// The last few files decoded, each kept as long as the file keeps its inode, size and time of change: a
// series that opens again shows its picture and its button faces without decoding them again, and a file
// replaced on disk is read anew. Value is cheap to copy (implicitly shared); one thread only.
template <class Value> class FileKeyedCache
{
public:
    explicit FileKeyedCache(qsizetype capacity) : capacity_(capacity) {}

    // The value for path, from decode(path) when it is not kept or the file has changed since; a value
    // that is null (a failed decode) is not kept, so the next call tries again. key tells apart
    // several values of one file.
    template <class Decode> Value Get(const QString &path, Decode decode, const QString &key = QString())
    {
        // Asked of the file system directly: a file information object and its local time of change cost
        // more than a series' whole lookup of its picture and button faces.
        struct stat status = {};
        const bool there = ::stat(QFile::encodeName(path).constData(), &status) == 0;
        const Stamp stamp{path,
                          key,
                          there ? qint64(status.st_dev) : -1,
                          there ? qint64(status.st_ino) : -1,
                          there ? qint64(status.st_size) : -1,
                          there ? qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec : 0};
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            if (entries_[i].stamp == stamp) {
                entries_.move(i, 0); // the most recent first, the oldest leaves first
                return entries_.front().value;
            }
        }
        Value value = decode(path);
        if (Decoded(value)) {
            entries_.prepend({stamp, value});
            if (entries_.size() > capacity_)
                entries_.removeLast();
        }
        return value;
    }

private:
    static bool Decoded(const Value &value)
    {
        if constexpr (requires { value.isNull(); })
            return !value.isNull();
        else
            return bool(value);
    }

    struct Stamp
    {
        QString path;
        QString key;
        qint64 device;
        qint64 inode;
        qint64 size;
        qint64 changedNs;
        bool operator==(const Stamp &) const = default;
    };
    struct Entry
    {
        Stamp stamp;
        Value value;
    };
    qsizetype capacity_;
    QList<Entry> entries_;
};

} // namespace win
