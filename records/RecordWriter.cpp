// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordWriter.h"

#include "records/RecordWorker.h"
#include "records/WriterWait.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace {

constexpr int kCloseLimitMs = 2000;

} // namespace

RecordWriter::RecordWriter(QString path) : Thread(new QThread)
{
    // The reports come back as events of this object, which drops them once it is gone.
    RecordWorker::Reports reports{
        [this](const RecordState &state) {
            QMetaObject::invokeMethod(
                this,
                [this, state] {
                    Reported = state;
                    Q_EMIT StateChanged(state);
                },
                Qt::QueuedConnection);
        },
        [this] { QMetaObject::invokeMethod(this, &RecordWriter::Saved, Qt::QueuedConnection); },
    };
    Worker = new RecordWorker(std::move(path), std::move(reports));
    Thread->setObjectName(QStringLiteral("pimo-record"));
    Worker->moveToThread(Thread);
    Thread->start(QThread::LowPriority);
}

RecordWriter::~RecordWriter()
{
    Close();
}

void RecordWriter::Post(std::function<void(RecordWorker &)> work)
{
    QMetaObject::invokeMethod(
        Worker, [worker = Worker, work = std::move(work)] { work(*worker); }, Qt::QueuedConnection);
}

void RecordWriter::Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    CardsByChild[series.ChildId].insert(series.Kind, cards);
    HandedOver[series.ChildId].insert(series.Kind, ++Clock);
    Post([series, cards](RecordWorker &worker) { worker.Submit(series, cards); });
    // What the series changed of the child's facts comes back for the next series.
    if (series.Status != SeriesRecord::State::Open)
        FetchAhead(series.ChildId);
}

QList<LeitnerCard> RecordWriter::Cards(const QString &childId, const QString &kind) const
{
    return CardsByChild.value(childId).value(kind);
}

FactTable::Facts RecordWriter::Facts(const QString &childId) const
{
    return FactsByChild.value(childId);
}

void RecordWriter::FetchAhead(const QString &childId)
{
    const quint64 asked = ++Clock;
    Post([this, childId, asked](RecordWorker &worker) {
        const QHash<QString, QList<LeitnerCard>> cards = worker.CardsOf(childId);
        const FactTable::Facts facts = worker.Facts(childId);
        QMetaObject::invokeMethod(
            this, [this, childId, asked, cards, facts] { Fetched(childId, asked, cards, facts); },
            Qt::QueuedConnection);
    });
}

void RecordWriter::Fetched(const QString &childId, quint64 asked,
                           const QHash<QString, QList<LeitnerCard>> &cards, const FactTable::Facts &facts)
{
    // Facts are handed over only through the file, so the newest fetch is the newest.
    FactsByChild.insert(childId, facts);
    QHash<QString, QList<LeitnerCard>> &known = CardsByChild[childId];
    const QHash<QString, quint64> &handedOver = HandedOver[childId];
    for (auto kind = cards.cbegin(); kind != cards.cend(); ++kind) {
        if (handedOver.value(kind.key()) < asked)
            known.insert(kind.key(), kind.value());
    }
    Q_EMIT Arrived(childId);
}

void RecordWriter::Tidy()
{
    Post([](RecordWorker &worker) { worker.Tidy(); });
}

bool RecordWriter::Flush(int limitMs)
{
    const auto done = std::make_shared<QSemaphore>();
    const auto state = std::make_shared<RecordState>();
    Post([done, state](RecordWorker &worker) {
        worker.Flush();
        *state = worker.State();
        done->release();
    });
    const bool flushed = WriterWait::current().Wait(*done, limitMs, "flush");
    // What the writer's thread reported meanwhile (its state, fetched cards and facts) is taken now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (flushed)
        Reported = *state;
    return flushed;
}

void RecordWriter::Close()
{
    if (Closed)
        return;
    Closed = true;
    const auto done = std::make_shared<QSemaphore>();
    Post([done](RecordWorker &worker) {
        worker.Close();
        done->release();
    });
    if (!WriterWait::current().Wait(*done, kCloseLimitMs, "close")) {
        // The disk does not answer: the thread is left to itself rather than the program held up, and
        // what it holds is lost only if it never finishes. Its objects must outlive it.
        Thread->quit();
        return;
    }
    Thread->quit();
    Thread->wait();
    delete Worker;
    delete Thread;
}
