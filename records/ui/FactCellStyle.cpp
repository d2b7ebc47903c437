// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/FactCellStyle.h"

#include <QLocale>

// Turns the state of a fact, or the share of children who are sure of it, into colours and texts,
// without keeping any state of its own. Colour() and Mark() decide by state, and the other
// functions build on them. Background() and Text() take the same flag for several children and
// must be given the same value, or colour and text of a cell would tell different things. A cell
// without content comes out white and empty.
QColor FactCellStyle::Colour(FactFluency::State state)
{
    // Light enough for black text; green, yellow and orange differ in brightness as well.
    switch (state) {
    case FactFluency::State::Sure:
        return QColor(0x7c, 0xc6, 0x7c);
    case FactFluency::State::Right:
        return QColor(0xf5, 0xe2, 0x7a);
    case FactFluency::State::Practising:
        return QColor(0xf2, 0x9e, 0x5c);
    case FactFluency::State::New:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

QString FactCellStyle::Mark(FactFluency::State state)
{
    switch (state) {
    case FactFluency::State::Sure:
        return QStringLiteral("\u25CF");
    case FactFluency::State::Right:
        return QStringLiteral("\u25CB");
    case FactFluency::State::Practising:
        return QStringLiteral("\u25B2");
    case FactFluency::State::New:
        break;
    }
    return {};
}

QColor FactCellStyle::ShareColour(double share)
{
    const QColor none = Colour(FactFluency::State::New);
    const QColor all = Colour(FactFluency::State::Sure);
    // Adding 0.5 rounds to the nearest step: half way, red goes from 238 towards 124 and gives
    // 181. The share must lie between 0 and 1, or the parts can leave the range of a colour.
    const auto mix = [share](int from, int to) { return int(from + (to - from) * share + 0.5); };
    return QColor(mix(none.red(), all.red()), mix(none.green(), all.green()), mix(none.blue(), all.blue()));
}

QColor FactCellStyle::Background(const FactOverview::Cell &cell, bool several)
{
    if (!cell.Content)
        return Qt::white;
    return several ? ShareColour(cell.SureShare()) : Colour(cell.State);
}

QString FactCellStyle::Text(const FactOverview::Cell &cell, bool several)
{
    if (!cell.Content)
        return {};
    if (several) {
        const QLocale german(QLocale::German, QLocale::Germany);
        return cell.Content->Text() + u'\n' + german.toString(qRound(cell.SureShare() * 100)) +
               QStringLiteral(" %");
    }
    return cell.Content->Text() + u'\n' + Mark(cell.State);
}

QString FactCellStyle::LegendText(FactFluency::State state)
{
    const QString mark = Mark(state);
    // Without a mark the name stands alone, with no space in front.
    return mark.isEmpty() ? FactFluency::Name(state) : mark + u' ' + FactFluency::Name(state);
}
