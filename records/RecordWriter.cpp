// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordWriter.h"

#include <QMetaObject>

RecordWriter::RecordWriter(QString path) : m_path(std::move(path)), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("pimo-record"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

RecordWriter::~RecordWriter()
{
    // The store's connection belongs to the writer's thread, so it is closed there.
    runAndWait([this] { m_store.reset(); });
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

RecordStore &RecordWriter::store()
{
    if (!m_store)
        m_store = std::make_unique<RecordStore>(m_path);
    return *m_store;
}

void RecordWriter::runAndWait(const std::function<void()> &work)
{
    QMetaObject::invokeMethod(m_worker, work, Qt::BlockingQueuedConnection);
}

void RecordWriter::Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    QMetaObject::invokeMethod(
        m_worker,
        [this, series, cards] {
            // A failure keeps the series in memory; the store tries again with the next one.
            (void)store().Save(series, cards);
            const QString problem = store().TakeNewProblem();
            if (!problem.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, problem] { Q_EMIT Problem(problem); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

QList<LeitnerCard> RecordWriter::Cards(const QString &childId, const QString &kind)
{
    QList<LeitnerCard> cards;
    runAndWait([&] { cards = store().Cards(childId, kind); });
    return cards;
}

FactTable::Facts RecordWriter::Facts(const QString &childId)
{
    FactTable::Facts facts;
    runAndWait([&] { facts = store().Facts(childId); });
    return facts;
}

void RecordWriter::Flush()
{
    runAndWait([] {});
}
