// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// What this computer's learning record says about its uploads to the school: when rows last went up,
// since when some wait, and how many could not go. One reading and one wording for the administrator's check
// and the record window.
class SchoolUploadState
{
public:
    // From the record file, read only; a file that is missing or unreadable reads as nothing recorded.
    static SchoolUploadState Read(const QString &recordFile);

    // "Schule: zuletzt hochgeladen 02.01.2027 21:54", or with the problem of the last try (German, empty:
    // none) "Schule: nichts hochgeladen seit 02.01.2027 – <problem>". Local time.
    QString Line(const QString &problem) const;

    // "12 Zeilen des Lernstands sind nicht hochladbar und bleiben auf diesem Rechner. Zuletzt: <reason>";
    // empty when none are set aside.
    QString SetAsideLine() const;

    QDateTime LastUpload;   // invalid: nothing confirmed by a server yet
    int Waiting = 0;        // series no server has confirmed (not those set aside)
    QDateTime WaitingSince; // when the oldest of them began
    qint64 SetAside = 0;    // rows set aside as "nicht hochladbar", series and exercises
    QString SetAsideReason; // the reason of the last of them
};
