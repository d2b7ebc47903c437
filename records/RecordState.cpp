// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordState.h"

#include "records/GermanText.h"

QString RecordState::Reason(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Locked:
        return QStringLiteral("die Datei ist gesperrt");
    case Problem::ReadOnly:
        return QStringLiteral("die Datei ist schreibgeschützt");
    case Problem::Full:
        return QStringLiteral("der Speicher ist voll");
    case Problem::Damaged:
        return QStringLiteral("die Datei ist beschädigt");
    case Problem::NoDriver:
        return QStringLiteral("Pimo läuft ohne SQLite-Treiber");
    case Problem::Newer:
        return QStringLiteral("die Datei stammt von einer neueren Pimo-Version");
    }
    return {};
}

QString RecordState::ParentLine() const
{
    if (WaitingSeries <= 0)
        return {};
    const QString waiting =
        german::Count(WaitingSeries, QStringLiteral("Reihe wartet"), QStringLiteral("Reihen warten"));
    const QString reason = Reason(Cause);
    return QStringLiteral("Nicht gespeichert: ") + waiting +
           (reason.isEmpty() ? QString() : QStringLiteral(" – ") + reason);
}
