// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressStatistics.h"

#include "records/RecordStore.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <vector>

namespace {

// The trend counts only when both fortnights have at least this many exercises, and a change of less
// than this share is no change.
constexpr int kTrendMinimum = 5;
constexpr double kTrendStep = 0.05;

// Collects one kind's raw figures while the record is visited; the seconds and the fortnight
// counts become median and trend only once every row has been seen.
struct KindTally
{
    ProgressStatistics::Kind kind;
    int command = 0;
    std::vector<double> seconds;
    int recent = 0, recentRight = 0, earlier = 0, earlierRight = 0;
};

QString shortText(const QString &text)
{
    // "7 + 5 = " becomes "7 + 5", while a comparison such as "7 ? 3" has no equals sign at its end
    // and stays as it is.
    QString shortened = text.trimmed();
    if (shortened.endsWith(QLatin1Char('=')))
        shortened.chop(1);
    return shortened.trimmed();
}

double median(std::vector<double> &values)
{
    if (values.empty())
        return 0;
    const size_t middle = values.size() / 2;
    // Puts the upper middle value in its place with nothing greater before it, which is cheaper
    // than a full sort but reorders the caller's vector. For 4, 1, 3, 2 the upper middle is 3, the
    // largest value before it is 2, and the median is 2.5.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2)
        return values[middle];
    const double upper = values[middle];
    return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2;
}

ProgressStatistics::Trend trendOf(const KindTally &tally)
{
    if (tally.recent < kTrendMinimum || tally.earlier < kTrendMinimum)
        return ProgressStatistics::Trend::Unknown;
    // Both counts are above zero after the check before. With 8 of 10 right lately and 6 of 10
    // earlier the change is 0.2, which is Better.
    const double change =
        double(tally.recentRight) / tally.recent - double(tally.earlierRight) / tally.earlier;
    if (change >= kTrendStep)
        return ProgressStatistics::Trend::Better;
    if (change <= -kTrendStep)
        return ProgressStatistics::Trend::Worse;
    return ProgressStatistics::Trend::Same;
}

} // namespace

ProgressStatistics ProgressStatistics::Compute(RecordStore &store, const RecordFilter &filter,
                                               const QDate &today)
{
    ProgressStatistics result;
    QHash<QString, KindTally> kinds;
    QMap<QDate, Day> days;
    QHash<QString, int> wrong;
    // The 1 makes today count as a day of each span. If today is 28 June, the recent fortnight
    // runs from 15 to 28 June and the earlier one from 1 to 14 June.
    const QDate chartStart = today.addDays(1 - ChartDays);
    const QDate recentStart = today.addDays(1 - TrendDays);
    const QDate earlierStart = today.addDays(1 - 2 * TrendDays);

    result.complete =
        store.VisitSummaries(filter, [&](const SeriesRecord &series, const QString &text,
                                         ExerciseOutcome outcome, double seconds, const QDate &day) {
            if (outcome == ExerciseOutcome::Cancelled)
                return;
            const bool right = outcome == ExerciseOutcome::FirstTry;
            ++result.total;
            result.firstTry += right;

            KindTally &tally = kinds[series.kind];
            tally.kind.kind = series.kind;
            // Overwritten on each visit, so the title and command of the series visited last
            // remain.
            tally.kind.title = series.title;
            tally.command = series.command;
            ++tally.kind.count;
            tally.kind.firstTry += right;
            tally.seconds.push_back(seconds);

            // Days as the child lived them, in local time.
            if (day >= recentStart && day <= today) {
                ++tally.recent;
                tally.recentRight += right;
            } else if (day >= earlierStart && day < recentStart) {
                ++tally.earlier;
                tally.earlierRight += right;
            }
            if (day >= chartStart && day <= today) {
                Day &entry = days[day];
                entry.day = day;
                ++entry.count;
                entry.firstTry += right;
            }
            if (!right)
                ++wrong[shortText(text)];
        });

    // The pointers stay valid because no kind is added to the hash from here on.
    QList<KindTally *> ordered;
    for (KindTally &tally : kinds)
        ordered.append(&tally);
    std::sort(ordered.begin(), ordered.end(), [](const KindTally *a, const KindTally *b) {
        return a->command != b->command ? a->command > b->command : a->kind.kind < b->kind.kind;
    });
    for (KindTally *tally : ordered) {
        tally->kind.medianSeconds = median(tally->seconds);
        tally->kind.trend = trendOf(*tally);
        result.kinds.append(tally->kind);
    }
    // QMap returns its values by ascending date; a day without counted exercises has no entry.
    result.days = days.values();
    for (auto it = wrong.cbegin(); it != wrong.cend(); ++it)
        result.mostWrong.append({it.key(), it.value()});
    // The hash has no fixed order, so equal counts are ordered by text to give the same list each
    // time, also at the cut below.
    std::sort(result.mostWrong.begin(), result.mostWrong.end(), [](const Wrong &a, const Wrong &b) {
        return a.count != b.count ? a.count > b.count : a.text < b.text;
    });
    if (result.mostWrong.size() > MostWrongShown)
        result.mostWrong.resize(MostWrongShown);
    return result;
}
