// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordWorker.h"

#include <QTimer>

namespace {

// A held file is waited for only briefly: the worker tries again by itself, and a short wait keeps a
// close within its bound.
constexpr int kBusyTimeoutMs = 50;
constexpr int kMaxRetryDelayMs = 60'000;

} // namespace

RecordWorker::RecordWorker(QString path, Reports reports)
    : Path(std::move(path)), ReportTo(std::move(reports)), Soon(new QTimer(this)), Retry(new QTimer(this))
{
    Soon->setSingleShot(true);
    Retry->setSingleShot(true);
    // After a failure only the retry writes, so that a locked file is not hammered by every answer.
    connect(Soon, &QTimer::timeout, this, &RecordWorker::Flush);
    connect(Retry, &QTimer::timeout, this, [this] { Tried(Store().Retry()); });
}

RecordWorker::~RecordWorker() = default;

int RecordWorker::RetryDelayMs(int failures)
{
    const int doublings = std::clamp(failures - 1, 0, 6);
    return std::min(1000 << doublings, kMaxRetryDelayMs);
}

RecordStore &RecordWorker::Store()
{
    if (!LazyStore) {
        LazyStore = std::make_unique<RecordStore>(Path);
        LazyStore->SetBusyTimeout(kBusyTimeoutMs);
    }
    return *LazyStore;
}

void RecordWorker::Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    Store().Keep(series, cards);
    // After a failure the retry writes it; how many wait is told after that try, or to Flush, so that the
    // GUI thread hears nothing at every answer.
    if (!Retry->isActive() && !Soon->isActive())
        Soon->start(0);
}

void RecordWorker::Flush()
{
    Soon->stop();
    if (!Retry->isActive())
        Tried(Store().Retry());
}

void RecordWorker::Tidy()
{
    const bool written = Store().Retry();
    Tried(written);
    // Asked for by a school computer at start: the upload follows, whatever was closed.
    if (written && !Store().WroteClosedSeries() && ReportTo.Saved)
        ReportTo.Saved();
}

QHash<QString, QList<LeitnerCard>> RecordWorker::CardsOf(const QString &childId)
{
    return Store().CardsOf(childId);
}

FactTable::Facts RecordWorker::Facts(const QString &childId)
{
    return Store().Facts(childId);
}

void RecordWorker::Tried(bool written)
{
    if (written) {
        Failures = 0;
        Retry->stop();
        if (Store().WroteClosedSeries() && ReportTo.Saved)
            ReportTo.Saved();
    } else {
        ++Failures;
        // Each failure waits longer, however many series come meanwhile.
        if (!Retry->isActive())
            Retry->start(RetryDelayMs(Failures));
    }
    Report();
}

RecordState RecordWorker::State()
{
    RecordState state;
    if (Retry->isActive()) {
        state.WaitingSeries = Store().PendingSeries();
        state.Cause = Store().Problem();
        state.WaitingSince =
            LastState.WaitingSince.isValid() ? LastState.WaitingSince : QDateTime::currentDateTimeUtc();
    }
    return state;
}

void RecordWorker::Report()
{
    const RecordState state = State();
    if (state == LastState)
        return;
    LastState = state;
    if (ReportTo.StateChanged)
        ReportTo.StateChanged(state);
}

void RecordWorker::Close()
{
    Soon->stop();
    Retry->stop();
    if (LazyStore) {
        LazyStore->SetBusyTimeout(0);
        // A full disk gets its last try here (with the log folded in); what is left waits in the journal.
        if (!LazyStore->Retry())
            (void)LazyStore->KeepInJournal(); // nothing more can be done when the journal fails too
        LazyStore.reset();
    }
}
