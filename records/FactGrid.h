// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/Fact.h"

#include <QString>

#include <optional>
#include <span>

// One grid of facts as "Auf einen Blick" shows it: a row per first number, a column per second, each
// cell one fact or none. Plus: first and second summand; Minus: minuend and subtrahend; Einmaleins: the
// two factors; Geteilt: quotient and divisor.
struct FactGrid
{
    const char *Title; // UTF-8
    Fact::Operation Operation;
    int FirstRow, LastRow, FirstColumn, LastColumn;
    // Shown only once any of its facts was posed.
    bool OnlyWhenPosed;
    // The first grid of the operation it continues, whose cells it leaves out.
    const FactGrid *Continues;

    int Rows() const { return LastRow - FirstRow + 1; }
    int Columns() const { return LastColumn - FirstColumn + 1; }
    // The fact of the cell, by position from 0; nothing where the grid has none.
    std::optional<Fact> At(int row, int column) const;
    bool Holds(const Fact &fact) const;
    // How many cells hold a fact.
    int FactCount() const;
    QString TitleText() const { return QString::fromUtf8(Title); }

    // "Plus bis 20", "Plus bis 20 mit 11 bis 20", "Minus bis 20", "Einmaleins", "Geteilt".
    static std::span<const FactGrid> All();
};
