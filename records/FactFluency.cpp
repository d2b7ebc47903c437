// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactFluency.h"

#include "settings/Profile.h"

#include <QLocale>

#include <algorithm>

namespace {

// Rates a fact by its last two postings and puts the rating into German words. StateOf looks for a
// recent mistake before it looks at speed, so a quick answer never hides one; Describe builds its
// line from StateOf and Name.
constexpr int kFewestSeconds = 1;
constexpr int kMostSeconds = 60;

bool quick(const std::optional<FactHistory::Posting> &posting, double sureSeconds)
{
    // A missing posting is not quick, so a fact posed once cannot be Sure.
    return posting && posting->FirstTry && posting->Seconds <= sureSeconds;
}

} // namespace

double FactFluency::SureSeconds(const QString &file)
{
    return std::clamp(settings::Profile::Read(settings::key::Sure, file), kFewestSeconds, kMostSeconds);
}

FactFluency::State FactFluency::StateOf(const FactHistory &history, double sureSeconds)
{
    if (!history.Last)
        return State::New;
    if (!history.Last->FirstTry || (history.Previous && !history.Previous->FirstTry))
        return State::Practising;
    // With a bound of 3 seconds, first tries of 2.5 and 3.0 seconds are Sure, 2.5 and 3.1 only
    // Right.
    if (quick(history.Last, sureSeconds) && quick(history.Previous, sureSeconds))
        return State::Sure;
    return State::Right;
}

QString FactFluency::Name(State state)
{
    switch (state) {
    case State::Sure:
        return QStringLiteral("sicher");
    case State::Right:
        return QStringLiteral("richtig");
    case State::Practising:
        return QStringLiteral("übt noch");
    case State::New:
        break;
    }
    return QStringLiteral("neu");
}

QString FactFluency::Describe(const Fact &fact, const FactHistory &history, double sureSeconds)
{
    const QString head = fact.Text() + QStringLiteral(": ") + Name(StateOf(history, sureSeconds));
    // Last is read below, so a fact without postings has to leave here.
    if (!history.Last)
        return head;
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("%1, %2-mal geübt, zuletzt %3 Sekunden")
        .arg(head, german.toString(history.Posed), german.toString(history.Last->Seconds, 'f', 1));
}
