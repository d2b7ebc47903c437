// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace win {

// One profile (INI) file as it is on disk, indexed by section and key names regardless of case; the first
// of duplicate sections or keys is the one that counts. Lines are kept as their raw bytes, so a write
// reproduces every line it does not change exactly, whatever bytes they hold.
class ProfileFile
{
public:
    // The one instance for path, shared by all callers so that the file is parsed again only after it
    // changed on disk.
    static ProfileFile &at(const QString &path);

    explicit ProfileFile(const QString &path);

    // The value of the key without surrounding blanks, as the file on disk has it now.
    std::optional<QString> value(const QString &section, const QString &key);
    // Replaces the value of the key, or adds the key at the end of its section, creating section, file
    // and directory when missing; the file is replaced atomically. Returns false, with nothing changed,
    // when the names or the value cannot be stored as one line, the file is there but cannot be read
    // (not a regular file, too large, no permission), or it cannot be written.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    // What identifies one version of the file on disk.
    struct Stamp
    {
        bool exists = false;
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;

        static Stamp of(const QByteArray &encodedPath);
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    struct Section
    {
        QByteArray header;              // the "[name]" line; empty for the lines before the first section
        QList<QByteArray> lines;        // the lines after the header, without their line ends
        QHash<QString, qsizetype> keys; // index name of a key -> its first line
    };

    void refresh();
    void parse(QByteArrayView bytes);
    void remember(const Stamp &stamp, QByteArrayView bytes, qint64 readStartNs);
    void apply(const QString &section, const QString &key, const QString &value);
    QByteArray serialized() const;
    bool save(const QByteArray &bytes) const;

    QString path_;
    QByteArray encodedPath_;                 // as the file system takes it, for the stat of every read
    QList<Section> sections_{Section{}};     // [0] holds the lines before the first section
    QHash<QString, qsizetype> firstSection_; // index name of a section -> its first occurrence
    Stamp stamp_;
    size_t contentHash_ = 0;
    // False until the file was read, and while it is so new that a change of the same size could still
    // carry the same time stamp.
    bool settled_ = false;
    // False while the file is there but could not be read: it then reads as empty and takes no write.
    bool readable_ = true;
};

} // namespace win
