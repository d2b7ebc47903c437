// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressStatistics.h"

#include "records/RecordStore.h"
#include "records/RecordedText.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <vector>

namespace {

// The trend counts only when both fortnights have at least this many exercises, and a change of less
// than this share is no change.
constexpr int kTrendMinimum = 5;
constexpr double kTrendStep = 0.05;

// The running sums of one kind while Scan goes over the rows. Summary is filled in place and
// becomes the result once its median and trend are known.
struct KindTally
{
    ProgressStatistics::Kind Summary;
    int Command = 0;
    // Every single time is kept, because a median can't be worked out from a running sum.
    std::vector<double> Seconds;
    // Exercises of the last two weeks and of the two weeks before, each with how many were right
    // at the first try.
    int Recent = 0, RecentRight = 0, Earlier = 0, EarlierRight = 0;
};

// Reorders values while it searches, so the caller must not rely on their order afterwards. No
// values give 0.
double median(std::vector<double> &values)
{
    if (values.empty())
        return 0;
    const size_t middle = values.size() / 2;
    // Puts only the middle value in its sorted place, with nothing larger before it, which is
    // cheaper than a full sort.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2)
        return values[middle];
    const double upper = values[middle];
    // For an even count the other middle value is the largest of the front part: 4, 1, 3, 2 has 3
    // at place 2 and 2 as the largest before it, which gives 2.5.
    return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2;
}

// The median of the seconds counted in tenths, as median() finds it of the values themselves.
double median(const QMap<int, int> &tenths)
{
    int total = 0;
    for (const int count : tenths)
        total += count;
    if (total == 0)
        return 0;
    // The values at places lower and upper (from 0) of the sorted seconds.
    const int upper = total / 2;
    // Four values have their middle at places 1 and 2, while five have both at place 2, so the
    // average below is then the value itself.
    const int lower = total % 2 ? upper : upper - 1;
    double lowerValue = 0;
    int seen = 0;
    for (auto it = tenths.cbegin(); it != tenths.cend(); ++it) {
        // The values of this tenth fill the places from seen up to, but not including, next. With
        // two at 2.0 s and two at 3.0 s, place 1 falls into the first run and place 2 into the
        // second, which gives 2.5.
        const int next = seen + it.value();
        if (lower >= seen && lower < next)
            lowerValue = it.key() / 10.0;
        // lower is never beyond upper, so lowerValue is already set when this place is found.
        if (upper >= seen && upper < next)
            return (lowerValue + it.key() / 10.0) / 2;
        seen = next;
    }
    return lowerValue;
}

ProgressStatistics::Trend trendOf(int recent, int recentRight, int earlier, int earlierRight)
{
    // Also keeps the divisions below from dividing by zero.
    if (recent < kTrendMinimum || earlier < kTrendMinimum)
        return ProgressStatistics::Trend::Unknown;
    // A difference in percentage points, not a relative change: 9 of 10 after 16 of 20 is 0.9 -
    // 0.8 = 0.1 and counts as Better.
    const double change = double(recentRight) / recent - double(earlierRight) / earlier;
    if (change >= kTrendStep)
        return ProgressStatistics::Trend::Better;
    if (change <= -kTrendStep)
        return ProgressStatistics::Trend::Worse;
    return ProgressStatistics::Trend::Same;
}

// The higher command number comes first, and the kind's name decides between equal ones. Compute
// and Scan both sort with it, so the kinds stand in the same order whichever way they were
// counted.
bool menuOrder(int commandA, const QString &kindA, int commandB, const QString &kindB)
{
    return commandA != commandB ? commandA > commandB : kindA < kindB;
}

// What was typed wrong for each of the most missed, and its solution, from the latest misses; an
// exercise not among them shows without (a comparison then finds its sign from its two sides).
bool addTyped(RecordStore &store, const RecordFilter &filter, QList<ProgressStatistics::Wrong> &mostWrong)
{
    struct Typed
    {
        QString Solution;
        QHash<QString, int> Answers;
    };
    QHash<QString, Typed> typed;
    // Entering the texts beforehand turns the lookup below into the filter: a miss of any other
    // exercise finds no entry and is passed over.
    for (const ProgressStatistics::Wrong &wrong : std::as_const(mostWrong))
        typed.insert(wrong.Text, {});
    const bool complete = store.VisitMissed(
        filter,
        [&typed](const QString &text, const QString &solution, const QStringList &answers) {
            // The row's text has to go through MissedText first, since the misses are counted
            // under that form.
            const auto entry = typed.find(RunningTotals::MissedText(text));
            if (entry == typed.end())
                return;
            entry->Solution = solution;
            for (const QString &answer : answers) {
                // The answers of a missed exercise can end with the right one, typed on a retry;
                // only the others count as typed wrong.
                if (answer != solution)
                    ++entry->Answers[answer];
            }
        },
        ProgressStatistics::TypedFromLatest);
    for (ProgressStatistics::Wrong &wrong : mostWrong) {
        // Looked up before Text is replaced below, as the text is still the key here.
        const Typed &entry = typed[wrong.Text];
        QList<std::pair<QString, int>> answers(entry.Answers.keyValueBegin(), entry.Answers.keyValueEnd());
        // The most frequent first and equal ones by their text, so the order of the hash never
        // shows.
        std::sort(answers.begin(), answers.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        QStringList shown;
        for (qsizetype i = 0; i < answers.size() && i < ProgressStatistics::TypedShown; ++i)
            shown.append(answers[i].first);
        wrong.Text = recorded::Missed(wrong.Text, entry.Solution, shown);
    }
    return complete;
}

// "Alle Kinder": each child's line, from the totals of that child (or, without them, from every row).
QList<ProgressStatistics::Child> childrenOf(RecordStore &store, const QDate &today,
                                            const std::optional<RunningTotals::Window> &window)
{
    QList<ProgressStatistics::Child> children;
    for (const RecordStore::Practiser &practiser : store.Practisers()) {
        // An empty id stands for practice without a name and needs its own filter.
        const RecordFilter one =
            practiser.ChildId.isEmpty() ? RecordFilter::NoName() : RecordFilter::ChildId(practiser.ChildId);
        int total = 0, firstTry = 0;
        // Without a window the totals are not asked at all, so a result that came from the rows
        // gets its children from the rows, too.
        if (const std::optional<RunningTotals::Figures> totals =
                window ? store.Totals(one, *window) : std::nullopt) {
            for (const RunningTotals::Kind &kind : totals->Kinds) {
                total += kind.Count;
                firstTry += kind.FirstTry;
            }
        } else {
            // This can't go on without end: Scan works out children only for the filter All, and
            // one is never that.
            const ProgressStatistics figures = ProgressStatistics::Scan(store, one, today);
            total = figures.Total;
            firstTry = figures.FirstTry;
        }
        // A child whose exercises were all cancelled, or who has none, gets no line.
        if (total == 0)
            continue;
        children.append(
            {practiser.ChildId.isEmpty() ? QString() : practiser.ChildName, total, firstTry, practiser.Last});
    }
    std::sort(children.begin(), children.end(),
              [](const ProgressStatistics::Child &a, const ProgressStatistics::Child &b) {
                  // When just one of the two has no name, the named one goes first.
                  if (a.Name.isEmpty() != b.Name.isEmpty())
                      return b.Name.isEmpty();
                  return a.Name.localeAwareCompare(b.Name) < 0;
              });
    return children;
}

} // namespace

// Takes the figures from the running totals and leaves everything to Scan when the store has none
// for this filter.
ProgressStatistics ProgressStatistics::Compute(RecordStore &store, const RecordFilter &filter,
                                               const QDate &today)
{
    // Each span includes today, hence the 1. With today the 28th, the last two weeks start on the
    // 15th and the two before on the 1st, so they meet without overlap.
    const RunningTotals::Window window{today.addDays(1 - 2 * TrendDays), today.addDays(1 - TrendDays),
                                       today.addDays(1 - ChartDays), today, MostWrongShown};
    std::optional<RunningTotals::Figures> totals = store.Totals(filter, window);
    if (!totals)
        return Scan(store, filter, today);
    ProgressStatistics result;
    std::sort(totals->Kinds.begin(), totals->Kinds.end(),
              [](const RunningTotals::Kind &a, const RunningTotals::Kind &b) {
                  return menuOrder(a.Command, a.ShortName, b.Command, b.ShortName);
              });
    for (const RunningTotals::Kind &kind : std::as_const(totals->Kinds)) {
        result.Total += kind.Count;
        result.FirstTry += kind.FirstTry;
        // The totals hold the times as counts per tenth of a second, so this median is exact only
        // to that step.
        result.Kinds.append({kind.ShortName, kind.Title, kind.Count, kind.FirstTry,
                             median(kind.AnswersByTenths),
                             trendOf(kind.Recent, kind.RecentRight, kind.Earlier, kind.EarlierRight)});
    }
    for (const RunningTotals::Day &day : std::as_const(totals->Days))
        result.Days.append({day.Date, day.Count, day.FirstTry});
    for (const auto &[text, count] : std::as_const(totals->MostMissed))
        result.MostWrong.append({text, count});
    // Must follow the loop above, as it looks up the texts just added and rewrites them for
    // display.
    result.Complete = addTyped(store, filter, result.MostWrong);
    if (filter.Whose == RecordFilter::Who::All)
        result.Children = childrenOf(store, today, window);
    return result;
}

ProgressStatistics ProgressStatistics::Scan(RecordStore &store, const RecordFilter &filter,
                                            const QDate &today)
{
    ProgressStatistics result;
    QHash<QString, KindTally> kinds;
    // Sorted by date, which gives the chart its days oldest first. Days without exercises get no
    // entry.
    QMap<QDate, Day> days;
    QHash<QString, int> wrong;
    const QDate chartStart = today.addDays(1 - ChartDays);
    const QDate recentStart = today.addDays(1 - TrendDays);
    const QDate earlierStart = today.addDays(1 - 2 * TrendDays);

    result.Complete =
        store.VisitSummaries(filter, [&](const SeriesRecord &series, const QString &text,
                                         ExerciseOutcome outcome, double seconds, const QDate &day) {
            if (outcome == ExerciseOutcome::Cancelled)
                return;
            const bool right = outcome == ExerciseOutcome::FirstTry;
            ++result.Total;
            // A bool adds 1 or 0, so this counts the right ones.
            result.FirstTry += right;

            KindTally &tally = kinds[series.Kind];
            // Written again for every row, so the title and command of the last row visited
            // remain.
            tally.Summary.ShortName = series.Kind;
            tally.Summary.Title = series.Title;
            tally.Command = series.Command;
            ++tally.Summary.Count;
            tally.Summary.FirstTry += right;
            tally.Seconds.push_back(seconds);

            // Days as the child lived them, in local time.
            if (day >= recentStart && day <= today) {
                ++tally.Recent;
                tally.RecentRight += right;
            } else if (day >= earlierStart && day < recentStart) {
                ++tally.Earlier;
                tally.EarlierRight += right;
            }
            if (day >= chartStart && day <= today) {
                Day &entry = days[day];
                entry.Date = day;
                ++entry.Count;
                entry.FirstTry += right;
            }
            if (!right)
                ++wrong[RunningTotals::MissedText(text)];
        });

    // Pointers spare copying each kind's list of seconds while sorting. They point into kinds,
    // which must not gain or lose entries until the loop below is done.
    QList<KindTally *> ordered;
    for (KindTally &tally : kinds)
        ordered.append(&tally);
    std::sort(ordered.begin(), ordered.end(), [](const KindTally *a, const KindTally *b) {
        return menuOrder(a->Command, a->Summary.ShortName, b->Command, b->Summary.ShortName);
    });
    for (KindTally *tally : ordered) {
        tally->Summary.MedianSeconds = median(tally->Seconds);
        tally->Summary.Direction =
            trendOf(tally->Recent, tally->RecentRight, tally->Earlier, tally->EarlierRight);
        result.Kinds.append(tally->Summary);
    }
    result.Days = days.values();
    for (auto it = wrong.cbegin(); it != wrong.cend(); ++it)
        result.MostWrong.append({it.key(), it.value()});
    // Equal counts go by text, so it doesn't depend on the hash order which of them make the cut
    // below.
    std::sort(result.MostWrong.begin(), result.MostWrong.end(), [](const Wrong &a, const Wrong &b) {
        return a.Count != b.Count ? a.Count > b.Count : a.Text < b.Text;
    });
    // Cut before addTyped, so typed answers are gathered only for what is shown.
    if (result.MostWrong.size() > MostWrongShown)
        result.MostWrong.resize(MostWrongShown);
    // addTyped stands first because && would skip it after an incomplete pass, and the texts would
    // then stay without their typed answers.
    result.Complete = addTyped(store, filter, result.MostWrong) && result.Complete;
    if (filter.Whose == RecordFilter::Who::All)
        result.Children = childrenOf(store, today, std::nullopt);
    return result;
}
