// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/LeitnerCard.h"
#include "records/SeriesRecord.h"

#include <QList>
#include <QString>

#include <optional>

// What the learning record could not take when Pimo closed: a small file beside it, replaced whole, read
// and merged at the next start and then removed.
class RecordJournal
{
public:
    struct Contents
    {
        QList<SeriesRecord> Series;
        QList<KindCards> Cards;
    };

    // The journal beside the record at recordPath.
    explicit RecordJournal(const QString &recordPath);

    const QString &Path() const { return JournalPath; }
    // False when the file could not be written; an older journal then stays as it was.
    [[nodiscard]] bool Write(const Contents &contents) const;
    // Nothing when there is no journal; a damaged one is moved aside (".unlesbar") so that it is neither
    // lost nor read again at every start.
    std::optional<Contents> Read() const;
    void Remove() const;

private:
    QString JournalPath;
};
