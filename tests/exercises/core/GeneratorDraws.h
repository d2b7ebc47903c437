// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The thousands of draws by which a generator is judged, and the helpers of the generator tests' tables.
struct GeneratorDraws
{
    // The values from low to high, both included.
    struct Range
    {
        int Low;
        int High;
    };

    // A generator at a limit; the limit tests name the cases where nothing can be posed.
    struct AtLimit
    {
        const char *Name;
        qint16 Generator;
        qint16 Limit;
    };

    // Has the generator pose 4000 exercises from each of three seeds and calls check with each one; stops
    // at the first fatal failure.
    template <class Check> static void EveryDraw(qint16 generator, qint16 limit, const Check &check)
    {
        for (const quint32 seed : {1u, 4711u, 65535u}) {
            Draw draw(seed);
            for (int i = 0; i < 4000; ++i) {
                check(GeneratorTable::Make(generator, limit, draw));
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    // The name of a test's row, as the name of its case.
    template <class Row> static std::string NameOf(const ::testing::TestParamInfo<Row> &info)
    {
        return info.param.Name;
    }
    // The numbers the match captured, in their order.
    static std::vector<int> Numbers(const QRegularExpressionMatch &match)
    {
        std::vector<int> captured;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            captured.push_back(match.captured(i).toInt());
        return captured;
    }
};
