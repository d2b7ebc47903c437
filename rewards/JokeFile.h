// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A joke as read from its file: the bytes after the header in the ANSI character set, record i of
// 50 characters at offset 50 * i, zero bytes kept as QChar(0).
struct JokeText
{
    QString Text;
    qint16 LineCount = 0;
};

// The joke files "witz<N>.dat": the four bytes "RLS\0", then records of 50 bytes in code page 850,
// each a line up to its first zero byte. Read from the user's data directory, else the shipped jokes;
// written to the user's data directory only.
class JokeFile
{
public:
    static constexpr int RecordSize = 50;
    static constexpr int HeaderSize = 4;
    // What the joke editor writes: 9 lines of at most 34 characters, 454 bytes.
    static constexpr int EditorLines = 9;
    static constexpr int EditorLineLength = 34;

    // "witz%d.dat"
    static QString FileName(int number);

    enum class Result { Ok, Missing, Damaged };
    // Missing: the file cannot be opened, or is no regular file (the caller says so). Damaged: no joke to
    // show (too short to hold anything after the header, longer than 64 KiB, or a read error); the caller
    // stays silent.
    static Result Read(const QString &fileName, JokeText &out);
    // Record index up to its first zero, at most 50 characters; empty past the end of the text.
    static QString Line(const JokeText &joke, int index);
    // The editor's lines (the first 9, each cut to 34 characters) as a 454-byte joke file, replacing the
    // file atomically. false when it could not be written; the file on disk is then unchanged.
    static bool Write(const QString &fileName, const QStringList &lines);
};
