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
    : m_path(std::move(path)), m_reports(std::move(reports)), m_soon(new QTimer(this)),
      m_retry(new QTimer(this))
{
    m_soon->setSingleShot(true);
    m_retry->setSingleShot(true);
    // After a failure only the retry writes, so that a locked file is not hammered by every answer.
    connect(m_soon, &QTimer::timeout, this, &RecordWorker::Flush);
    connect(m_retry, &QTimer::timeout, this, [this] { tried(store().Retry()); });
}

RecordWorker::~RecordWorker() = default;

int RecordWorker::RetryDelayMs(int failures)
{
    const int doublings = std::clamp(failures - 1, 0, 6);
    return std::min(1000 << doublings, kMaxRetryDelayMs);
}

RecordStore &RecordWorker::store()
{
    if (!m_store) {
        m_store = std::make_unique<RecordStore>(m_path);
        m_store->SetBusyTimeout(kBusyTimeoutMs);
    }
    return *m_store;
}

void RecordWorker::Submit(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    store().Keep(series, cards);
    // After a failure the retry writes it; how many wait is told after that try, or to Flush, so that the
    // GUI thread hears nothing at every answer.
    if (!m_retry->isActive() && !m_soon->isActive())
        m_soon->start(0);
}

void RecordWorker::Flush()
{
    m_soon->stop();
    if (!m_retry->isActive())
        tried(store().Retry());
}

void RecordWorker::Tidy()
{
    const bool written = store().Retry();
    tried(written);
    // Asked for by a school computer at start: the upload follows, whatever was closed.
    if (written && !store().WroteClosedSeries() && m_reports.saved)
        m_reports.saved();
}

QHash<QString, QList<LeitnerCard>> RecordWorker::CardsOf(const QString &childId)
{
    return store().CardsOf(childId);
}

FactTable::Facts RecordWorker::Facts(const QString &childId)
{
    return store().Facts(childId);
}

void RecordWorker::tried(bool written)
{
    if (written) {
        m_failures = 0;
        m_retry->stop();
        if (store().WroteClosedSeries() && m_reports.saved)
            m_reports.saved();
    } else {
        ++m_failures;
        // Each failure waits longer, however many series come meanwhile.
        if (!m_retry->isActive())
            m_retry->start(RetryDelayMs(m_failures));
    }
    report();
}

RecordState RecordWorker::State()
{
    RecordState state;
    if (m_retry->isActive()) {
        state.waitingSeries = store().PendingSeries();
        state.problem = store().Problem();
        state.waitingSince =
            m_state.waitingSince.isValid() ? m_state.waitingSince : QDateTime::currentDateTimeUtc();
    }
    return state;
}

void RecordWorker::report()
{
    const RecordState state = State();
    if (state == m_state)
        return;
    m_state = state;
    if (m_reports.state)
        m_reports.state(state);
}

void RecordWorker::Close()
{
    m_soon->stop();
    m_retry->stop();
    if (m_store) {
        m_store->SetBusyTimeout(0);
        // A full disk gets its last try here (with the log folded in); what is left waits in the journal.
        if (!m_store->Retry())
            (void)m_store->KeepInJournal(); // nothing more can be done when the journal fails too
        m_store.reset();
    }
}
