// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

// The random draw of one series, seeded once when the series begins. Its generator is the classic one of
// the C library (values 0 to 32767), so that a seed always gives the same exercises and a series can be
// replayed from its seed.
class Draw
{
public:
    explicit Draw(quint32 seed) : State(seed) {}

    // The seed of a series begun at the given time: the low 16 bits of its seconds, unless PIMO_SEED in
    // the environment fixes every seed, so that a test knows the exercises it will be given.
    static quint32 SeriesSeed(qint64 secondsSinceEpoch);

    // The next value of the generator, 0 to 32767.
    int Next();
    // n × r ÷ 32768 with the next value r, in 32-bit arithmetic: 0 to n − 1 for n ≥ 1, 0 for n = 0.
    qint16 operator()(qint16 n);
    // A draw raised to 1 when it is 0: 1 to n − 1 (always 1 for n ≤ 2), 1 twice as likely as the others.
    qint16 AtLeast1(qint16 n);
    // 1 to n in an order shuffled with the generator, each once before any comes again: a table row
    // practised from top to bottom in a new order every round.
    qint16 Deal(qint16 n);

    // Repeats attempt, which draws all its values anew, until it accepts them; gives up after so many
    // attempts that only a limit without any acceptable draw gets there. False when it gave up.
    static bool Until(const std::function<bool()> &attempt);
    static constexpr int MaxAttempts = 10000;

private:
    quint32 State;
    // What is left of the round Deal is in, last card first.
    std::vector<qint16> Deck;
    qint16 DeckSize = 0;
};
