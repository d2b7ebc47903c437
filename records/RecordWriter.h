// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/LeitnerCard.h"
#include "records/RecordStore.h"
#include "records/SeriesRecord.h"

#include <QObject>
#include <QThread>

#include <memory>

// The learning record written off the GUI thread, so that a slow or locked file never delays the child:
// a finished series is handed over and written by a thread of its own, in the order handed over.
class RecordWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecordWriter(QString path = RecordStore::DefaultPath());
    // Writes what was handed over before it goes.
    ~RecordWriter() override;

    // Returns at once; the series is written (or kept in memory) by the writer's thread.
    void Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards);
    // The cards of one child and kind, after everything handed over before.
    QList<LeitnerCard> Cards(const QString &childId, const QString &kind);
    // One child's basic facts, after everything handed over before.
    FactTable::Facts Facts(const QString &childId);
    // Waits until everything handed over has been written or kept.
    void Flush();

Q_SIGNALS:
    // Once per run, on the GUI thread: the German message that progress cannot be saved.
    void Problem(const QString &message);

private:
    // Runs work on the writer's thread and waits for it.
    void runAndWait(const std::function<void()> &work);
    RecordStore &store();

    QString m_path;
    QThread m_thread;
    QObject *m_worker;                    // lives on m_thread
    std::unique_ptr<RecordStore> m_store; // made and used on m_thread only
};
