// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactGrid.h"

namespace {

using Op = Fact::Operation;

// The sums of the first school years, 0 + 0 to 10 + 10, come first; sums with a number from 11 to 20 are
// a grid of their own, shown once a child meets them.
const FactGrid kGrids[] = {
    {"Plus bis 20", Op::Plus, 0, 10, 0, 10, false, nullptr},
    {"Plus mit Zahlen von 11 bis 20", Op::Plus, 0, 20, 0, 20, true, &kGrids[0]},
    {"Minus bis 20", Op::Minus, 0, 20, 0, 20, false, nullptr},
    {"Einmaleins", Op::Times, 1, 10, 1, 10, false, nullptr},
    {"Geteilt", Op::Divide, 1, 10, 1, 10, false, nullptr},
};

} // namespace

std::optional<Fact> FactGrid::At(int row, int column) const
{
    const Fact fact{Operation, FirstRow + row, FirstColumn + column};
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns() || !Holds(fact))
        return std::nullopt;
    return fact;
}

bool FactGrid::Holds(const Fact &fact) const
{
    return fact.Operator == Operation && fact.A >= FirstRow && fact.A <= LastRow && fact.B >= FirstColumn &&
           fact.B <= LastColumn && Fact::IsFact(fact.Operator, fact.A, fact.B) &&
           !(Continues && Continues->Holds(fact));
}

int FactGrid::FactCount() const
{
    int count = 0;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column)
            count += At(row, column).has_value();
    }
    return count;
}

std::span<const FactGrid> FactGrid::All()
{
    return kGrids;
}
