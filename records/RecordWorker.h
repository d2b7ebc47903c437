// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/LeitnerCard.h"
#include "records/RecordState.h"
#include "records/RecordStore.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class QTimer;

// The writer's half that lives on its thread: owns the store, tries again by itself while the file
// refuses (1 s, 2 s, 4 s ... at most 60 s), and reports each change of its state.
class RecordWorker : public QObject
{
public:
    struct Reports
    {
        std::function<void(const RecordState &)> StateChanged; // after every try that changed it
        std::function<void()> Saved;                           // a series no longer open is in the file
    };

    RecordWorker(QString path, Reports reports);
    ~RecordWorker() override;

    // These run on the worker's thread. What is handed over in a burst is written in one transaction.
    void Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards);
    // Writes at once what was handed over and not tried yet.
    void Flush();
    // Writes what an earlier run left (open series, journal) without a series of this run.
    void Tidy();
    QHash<QString, QList<LeitnerCard>> CardsOf(const QString &childId);
    FactTable::Facts Facts(const QString &childId);
    // The last try before the program ends: without waiting for a lock, and what still fails goes to
    // the journal. The store is closed afterwards.
    void Close();

    // What waits and why, as of now.
    RecordState State();

    // The wait before the n-th try again (n from 1): 1 s doubled each time, at most 60 s.
    static int RetryDelayMs(int failures);

private:
    RecordStore &Store();
    void Tried(bool written);
    // Tells the GUI thread what waits, when that changed.
    void Report();

    QString Path;
    Reports ReportTo;
    std::unique_ptr<RecordStore> LazyStore;
    QTimer *Soon;  // writes once the burst handed over has been taken
    QTimer *Retry; // tries again after a failure
    int Failures = 0;
    RecordState LastState; // as last told
};
