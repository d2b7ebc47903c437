// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactFluency.h"
#include "records/FactTable.h"

#include <QList>

#include <optional>

class Draw;

// The series " Was noch nicht sicher ist" of a menu: its exercises drawn from the child's facts of that
// menu's operations, "übt noch" first, then "richtig", then "neu", and "sicher" only when nothing else is
// left; in a fresh order, never one fact twice in a row.
class FactPractice
{
public:
    enum class Menu { Plus, Minus, Times };

    // The menu whose facts a kind practises, by its generator number; nothing for every other kind.
    static std::optional<Menu> MenuOf(qint16 generator);
    static bool Practises(Menu menu, const Fact &fact);

    static QList<Fact> Choose(const FactTable::Facts &facts, Menu menu, int count, double sureSeconds,
                              Draw &draw);
    // The order in which states are drawn.
    static constexpr FactFluency::State Order[] = {FactFluency::State::Practising, FactFluency::State::Right,
                                                   FactFluency::State::New, FactFluency::State::Sure};
};
