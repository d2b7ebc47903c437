// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/Fact.h"
#include "records/FactHistory.h"
#include "settings/Keys.h"

#include <QString>

// How sure a child is of a fact, from its last two postings: the one definition every view, export,
// practice draw and test uses.
class FactFluency
{
public:
    enum class State {
        New,        // never posed
        Practising, // wrong at the first try in one of the last two times
        Right,      // right at the first try the last time, but slower or only once
        Sure,       // right at the first try within the bound, each of the last two times
    };
    static constexpr State States[] = {State::Sure, State::Right, State::Practising, State::New};

    // The bound in seconds: [Extras] Sicher, kept within 1 to 60.
    static double SureSeconds(const QString &file = settings::ProfileName);

    static State StateOf(const FactHistory &history, double sureSeconds);
    // "sicher", "richtig", "übt noch", "neu".
    static QString Name(State state);
    // "3 + 4: sicher, 5-mal geübt, zuletzt 1,8 Sekunden", or "3 + 4: neu".
    static QString Describe(const Fact &fact, const FactHistory &history, double sureSeconds);
};
