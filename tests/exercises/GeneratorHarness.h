// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/random.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Settings of the test's own for series dialogs that are made but never shown, and the thousands of draws
// by which their generators are judged.
struct GeneratorHarness
{
    // The values from low to high, both included.
    struct Range
    {
        int low;
        int high;
    };

    // A generator at a limit; the limit tests name the cases where nothing can be posed.
    struct AtLimit
    {
        const char *name;
        qint16 generator;
        qint16 limit;
    };

    TestDirectories dirs;
    FakeMessageBoxes boxes;
    Inits settings{QStringLiteral("pimo.ini")};

    // Has the dialog pose 4000 exercises from each of three seeds and calls check after each one; stops at
    // the first fatal failure.
    template <class Dialog, class Check> static void everyDraw(Dialog &dialog, const Check &check)
    {
        for (const unsigned seed : {1u, 4711u, 65535u}) {
            win::srand(seed);
            for (int draw = 0; draw < 4000; ++draw) {
                dialog.GenerateExercise();
                check();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    // The name of a test's row, as the name of its case.
    template <class Row> static std::string nameOf(const ::testing::TestParamInfo<Row> &info)
    {
        return info.param.name;
    }
    // The numbers the match captured, in their order.
    static std::vector<int> numbers(const QRegularExpressionMatch &match)
    {
        std::vector<int> captured;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            captured.push_back(match.captured(i).toInt());
        return captured;
    }
};
