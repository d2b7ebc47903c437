// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/LeitnerCard.h"
#include "records/RecordState.h"
#include "records/RecordStore.h"
#include "records/SeriesRecord.h"

#include <QHash>
#include <QObject>

class QThread;
class RecordWorker;

// The learning record written off the GUI thread, so that a slow, locked or full file never delays the
// child: what is handed over is written by a thread of its own, in that order, and tried again there
// while the file refuses it. Nothing here waits for that thread but Flush and the close, both bounded.
class RecordWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecordWriter(QString path = RecordStore::DefaultPath());
    // Closes (see Close).
    ~RecordWriter() override;

    // Returns at once: the series as far as it has come (the exercises not handed over before) and the
    // child's cards of its kind.
    void Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards);
    // The cards of one child and kind as last fetched or handed over; never waits, and is empty when they
    // have not come yet.
    QList<LeitnerCard> Cards(const QString &childId, const QString &kind) const;
    // One child's basic facts as last fetched; never waits, and is empty when they have not come yet.
    FactTable::Facts Facts(const QString &childId) const;
    // Fetches every card and fact of a child ahead, for the series to come; again at each series' end.
    void FetchAhead(const QString &childId);
    // Closes what an earlier run left open and merges its journal, without a series of this run.
    void Tidy();
    // As last reported by the writer's thread.
    const RecordState &State() const { return Reported; }
    // Waits at most limitMs until everything handed over has been tried once; false when it had not.
    bool Flush(int limitMs = 2000);
    // Tries a last time what waits, else keeps it in the journal beside the record; waits at most 2 s.
    void Close();

Q_SIGNALS:
    // A series that is no longer open is in the file (for an upload to the school).
    void Saved();
    void StateChanged(const RecordState &state);
    // A child's cards and facts have come.
    void Arrived(const QString &childId);

private:
    // Runs work on the writer's thread; returns at once.
    void Post(std::function<void(RecordWorker &)> work);
    void Fetched(const QString &childId, quint64 asked, const QHash<QString, QList<LeitnerCard>> &cards,
                 const FactTable::Facts &facts);

    QThread *Thread;
    RecordWorker *Worker; // lives on m_thread
    RecordState Reported;
    QHash<QString, QHash<QString, QList<LeitnerCard>>> CardsByChild; // by child, then kind
    QHash<QString, FactTable::Facts> FactsByChild;                   // by child
    // When each child's kind was last handed over, so that an older fetch does not replace it.
    QHash<QString, QHash<QString, quint64>> HandedOver;
    quint64 Clock = 0;
    bool Closed = false;
};
