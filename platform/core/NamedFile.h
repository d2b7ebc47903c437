// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace win {

// What every writer that writes a file whole or not at all returns: nothing when the file is in place,
// else why not, in German words for the person who asked for it.
using WriteFailure = std::optional<QString>;

// A file a person asked for by name, written piece by piece and put in place whole or not at all: a
// long table never has to be held in memory. The reasons are German words for that person, never the
// system's English. Only a regular file (through links) is replaced, or a new one made where nothing is.
class NamedFile
{
public:
    explicit NamedFile(const QString &path);
    // A file opened and never committed is removed, the old one left as it was.
    ~NamedFile();
    NamedFile(const NamedFile &) = delete;
    NamedFile &operator=(const NamedFile &) = delete;

    // Nothing when the file could be begun, else why not.
    [[nodiscard]] WriteFailure Open();
    // False once a write failed; Commit then says why.
    bool Write(const QByteArray &bytes);
    // Nothing when the whole file is in place.
    [[nodiscard]] WriteFailure Commit();

private:
    static constexpr qsizetype kPiece = 256 * 1024;
    bool flush();

    QSaveFile m_file;
    QByteArray m_pending;
    bool m_open = false;
    int m_error = 0;
};

} // namespace win
