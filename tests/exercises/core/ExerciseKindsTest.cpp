// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise kinds of the menus: each has a name of its own, a command of its own and a generator that
// makes exercises.
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

// Walks the whole table of kinds and follows each entry to its lookups and its generator, so a new
// kind is checked without touching this test. The second test works the other way: it starts from
// a fixed list of names and looks up what the table holds for them. A changed name, command or
// line layout therefore fails there even when the table still agrees with itself.
TEST(ExerciseKinds, NamesAndCommandsAreUniqueAndFindTheirKind)
{
    QSet<QString> names;
    QSet<int> commands;
    // Accepts "plus-6" but not "Plus-6", "plus--6" or a hyphen at either end.
    const QRegularExpression shortName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        SCOPED_TRACE(kind.Name);
        EXPECT_TRUE(shortName.match(kind.ShortName()).hasMatch()) << "lower case words parted by '-'";
        // Asked before the inserts below; afterwards each kind would find itself.
        EXPECT_FALSE(names.contains(kind.ShortName()));
        EXPECT_FALSE(commands.contains(kind.Command));
        names.insert(kind.ShortName());
        commands.insert(kind.Command);
        // Compares addresses: the lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(ExerciseKinds::ByName(kind.ShortName()), &kind);
        EXPECT_EQ(ExerciseKinds::ByCommand(kind.Command), &kind);
        const GeneratorTable::Generator *generator = GeneratorTable::Find(kind.Generator);
        // Fatal, because the pointer is dereferenced next.
        ASSERT_NE(generator, nullptr);
        EXPECT_NE(generator->Make, nullptr);
        if (!kind.AsksLimit()) {
            // A fixed limit must reach the generator's smallest one; where that is 1 or less, a
            // limit of 0 passes too.
            EXPECT_GE(kind.Limit, generator->SmallestLimit > 1 ? generator->SmallestLimit : 0);
        }
    }
    // The start of a name such as "plus-6" finds nothing; names match whole.
    EXPECT_EQ(ExerciseKinds::ByName(u"plus"), nullptr);
    EXPECT_EQ(ExerciseKinds::ByCommand(6001), nullptr);
}

TEST(ExerciseKinds, NamesOthersRelyOn)
{
    // Worksheets, the learning record and the command line store these names: they never change.
    struct Row
    {
        const char *Name;
        int Command;
        Exercise::Line Series;
    };
    const Row rows[] = {
        {"plus-6", 5034, Exercise::Line::One},
        {"plus-10", 5033, Exercise::Line::One},
        {"plus-limit", 5032, Exercise::Line::One},
        {"successor-10", 5031, Exercise::Line::One},
        {"predecessor-limit", 5012, Exercise::Line::One},
        {"plus-two-unknowns", 5027, Exercise::Line::Two},
        {"minus-equation", 5007, Exercise::Line::Two},
        {"compare-two-sums", 5002, Exercise::Line::Comparison},
        {"compare-sum-difference", 5001, Exercise::Line::Comparison},
        {"times-row", 5035, Exercise::Line::One},
        {"times-mixed", 5036, Exercise::Line::One},
        {"divide-by", 5037, Exercise::Line::One},
        {"divide-mixed", 5038, Exercise::Line::One},
        {"times-or-divide", 5039, Exercise::Line::One},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        const ExerciseKind *kind = ExerciseKinds::ByName(QString::fromLatin1(row.Name));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->Command, row.Command);
        EXPECT_EQ(kind->Series(), row.Series);
    }
}
