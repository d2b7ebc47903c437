// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/Draw.h"

#include <QString>
#include <utility>

quint32 Draw::SeriesSeed(qint64 secondsSinceEpoch)
{
    bool fixed = false;
    const quint32 fromEnvironment = qEnvironmentVariable("PIMO_SEED").toUInt(&fixed);
    return fixed ? fromEnvironment : quint16(secondsSinceEpoch);
}

int Draw::Next()
{
    State = State * 1103515245u + 12345u;
    return int((State >> 16) & 0x7FFF);
}

qint16 Draw::operator()(qint16 n)
{
    return qint16((qint32(n) * qint32(Next())) / 32768);
}

qint16 Draw::AtLeast1(qint16 n)
{
    const qint16 value = (*this)(n);
    return value == 0 ? qint16(1) : value;
}

qint16 Draw::Deal(qint16 n)
{
    if (n < 1)
        return 0;
    // A new round, also when the size asked for changes.
    if (Deck.empty() || DeckSize != n) {
        DeckSize = n;
        Deck.resize(std::size_t(n));
        for (qint16 card = 1; card <= n; ++card)
            Deck[std::size_t(card - 1)] = card;
        for (std::size_t i = Deck.size() - 1; i > 0; --i)
            std::swap(Deck[i], Deck[std::size_t(Next()) % (i + 1)]);
    }
    const qint16 card = Deck.back();
    Deck.pop_back();
    return card;
}

bool Draw::Until(const std::function<bool()> &attempt)
{
    // Far more than needed: at the smallest limits the rarest kind accepts one draw in 36.
    for (int i = 0; i < MaxAttempts; ++i) {
        if (attempt())
            return true;
    }
    return false;
}
