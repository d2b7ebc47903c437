// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ChildProfiles.h"
#include "settings/Inits.h"
#include "settings/Profile.h"
#include "support/TestDirectories.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace key = settings::key;
using settings::Profile;

namespace {

// A name as typed and what CleanName makes of it. Blanks around it are dropped, those inside are
// not.
struct Name
{
    const char *Typed;
    const char *Stored; // nullptr: refused
};

// The two long rows stand on either side of the limit: 26 capitals with abcd make 30 characters
// and pass, one letter more is refused. A hyphen or one space may stand between letters, but not a
// hyphen in front or two spaces in a row.
const Name names[] = {
    {"Anna", "Anna"},
    {"  Jürgen ", "Jürgen"},
    {"Anna-Lena", "Anna-Lena"},
    {"Marie Luise", "Marie Luise"},
    {"Ömer", "Ömer"},
    {"Zoë", "Zoë"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"Tom2", nullptr},
    {"-Tom", nullptr},
    {"Tom  Tim", nullptr},
    {"Tom;", nullptr},
    {"[Kind 1]", nullptr},
};

TEST(ChildProfilesTest, NamesAreLettersOfOneToThirtyCharacters)
{
    for (const Name &name : names) {
        const std::optional<QString> cleaned = ChildProfiles::CleanName(QString::fromUtf8(name.Typed));
        if (name.Stored)
            EXPECT_EQ(cleaned, QString::fromUtf8(name.Stored)) << name.Typed;
        else
            EXPECT_FALSE(cleaned) << name.Typed;
    }
}

class ChildProfilesFileTest : public ::testing::Test
{
protected:
    // The active child is static state and would carry over into the next test; 0 selects no
    // child. This runs while Dirs still exists, also after an ASSERT has ended the test early.
    void TearDown() override { Profile::SetActiveChild(0); }
    TestDirectories Dirs;
};

TEST_F(ChildProfilesFileTest, CreateRenameDeleteKeepsIdsAndReusesSections)
{
    const std::optional<ChildProfile> anna =
        ChildProfiles::Create(QStringLiteral("Anna"), QStringLiteral("katze.bmp"));
    const std::optional<ChildProfile> ben = ChildProfiles::Create(QStringLiteral("Ben"), QString());
    ASSERT_TRUE(anna && ben);
    EXPECT_EQ(anna->Number, 1);
    EXPECT_EQ(ben->Number, 2);
    EXPECT_NE(anna->Id, ben->Id);
    EXPECT_EQ(Dirs.ProfileKey(QStringLiteral("Kind 1"), QStringLiteral("Name")), QStringLiteral("Anna"));

    // The copy keeps Number and Id, so Update changes the existing child and adds no second one.
    ChildProfile renamed = *anna;
    renamed.Name = QStringLiteral("Annika");
    ASSERT_TRUE(ChildProfiles::Update(renamed));
    EXPECT_EQ(ChildProfiles::ById(anna->Id)->Name, QStringLiteral("Annika"));
    // The lookup by name ignores case: annika finds Annika.
    EXPECT_EQ(ChildProfiles::ByName(QStringLiteral("annika"))->Id, anna->Id);

    // Remove goes by Number, which becomes free again; only the Id stays tied to one child.
    ASSERT_TRUE(ChildProfiles::Remove(anna->Number));
    QList<ChildProfile> all = ChildProfiles::All();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].Name, QStringLiteral("Ben"));

    const std::optional<ChildProfile> cara = ChildProfiles::Create(QStringLiteral("Cara"), QString());
    ASSERT_TRUE(cara);
    EXPECT_EQ(cara->Number, 1) << "the deleted child's section is used again";
    EXPECT_NE(cara->Id, anna->Id) << "a new child never gets a deleted child's record";
    // Section Kind 1 held Anna's katze.bmp, so a value left behind by Remove would show here.
    EXPECT_TRUE(cara->Picture.isEmpty());
}

// pimo.ini is Windows-1252: a letter it lacks is kept escaped, readable in the file, and comes back
// whole, so the next OK takes the name again; names of older files (and of Windows-1252) read as they stand.
TEST_F(ChildProfilesFileTest, NamesKeepEveryLetter)
{
    const struct
    {
        const char *Given, *Stored;
    } rows[] = {
        {"Łukasz", "\\u0141ukasz"},     {"Jürgen", "Jürgen"},    {"Zoë-Çelik", "Zoë-Çelik"},
        {"Đorđe", "\\u0110or\\u0111e"}, {"Ἀλέξανδρος", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Given);
        const QString name = QString::fromUtf8(row.Given);
        ASSERT_TRUE(ChildProfiles::CleanName(name));
        const std::optional<ChildProfile> child = ChildProfiles::Create(name, QString());
        ASSERT_TRUE(child);
        const std::optional<QString> stored =
            Dirs.ProfileKey(QStringLiteral("Kind %1").arg(child->Number), QStringLiteral("Name"));
        if (row.Stored) {
            EXPECT_EQ(stored, QString::fromUtf8(row.Stored));
        }
        const std::optional<ChildProfile> read = ChildProfiles::ById(child->Id);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Name, name);
        EXPECT_EQ(ChildProfiles::CleanName(read->Name), name) << "the stored name is taken again";
        // Leaves no child behind for the next row.
        ASSERT_TRUE(ChildProfiles::Remove(child->Number));
    }
    // The byte fc is ü in Windows-1252 and would be invalid as UTF-8. The escape ends before the
    // r, which is no hex digit.
    Dirs.WriteProfile("[Kind 1]\r\nName=J\xfcrgen\r\nId=x\r\n");
    EXPECT_EQ(ChildProfiles::All().value(0).Name, QStringLiteral("Jürgen")) << "an older file";
}

TEST_F(ChildProfilesFileTest, HandWrittenSectionWithoutIdGetsOneThatStays)
{
    // The number is taken from the section name, so it is 3 although there is no Kind 1 or Kind 2.
    Dirs.WriteProfile("[Kind 3]\r\nName=Mia\r\n");
    const QList<ChildProfile> first = ChildProfiles::All();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].Number, 3);
    EXPECT_FALSE(first[0].Id.isEmpty());
    // An Id made up anew on each read would differ here.
    EXPECT_EQ(ChildProfiles::All()[0].Id, first[0].Id);
}

// A child's own values are read instead of the shared ones while the child practises, and the shared
// ones are used for what the child has not set; a change while the child practises goes where the
// value came from.
TEST_F(ChildProfilesFileTest, OwnValuesFallBackToTheSharedOnes)
{
    Dirs.WriteProfile(
        "[Parameter]\r\nAufgaben=5\r\nBelohnungsart=2\r\n[Farben]\r\nRed=255\r\nGreen=0\r\nBlue=0\r\n");
    std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna);
    // Anna gets her own count and colour; her reward kind stays unset and has to come from the
    // shared section. Ben gets no values of his own.
    anna->ExerciseCount = 10;
    anna->Colour = settings::Rgb{0, 0, 255};
    ASSERT_TRUE(ChildProfiles::Update(*anna));
    const std::optional<ChildProfile> ben = ChildProfiles::Create(QStringLiteral("Ben"), QString());

    // One Inits serves all three switches below, so each SetActiveChild is followed by
    // ReadChildValues.
    Inits inits(settings::ProfileName);
    Profile::SetActiveChild(anna->Number);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 10);
    EXPECT_EQ(inits.GetRewardKind(), 2);
    // Blue and red tell the two colours apart: Anna's is 0, 0, 255 and the shared one 255, 0, 0.
    // Green is 0 in both and would prove nothing.
    EXPECT_EQ(Profile::Read(key::Blue), 255);
    EXPECT_EQ(Profile::Read(key::Red), 0);
    ASSERT_TRUE(inits.SetExerciseCount(7));
    // Anna has no reward kind, so the 3 goes to Parameter, while the 7 above replaces her own 10
    // and leaves the shared 5 alone.
    ASSERT_TRUE(inits.SetRewardKind(3));
    EXPECT_EQ(Dirs.ProfileKey(QStringLiteral("Kind 1"), QStringLiteral("Aufgaben")), QStringLiteral("7"));
    EXPECT_EQ(Dirs.ProfileKey(QStringLiteral("Parameter"), QStringLiteral("Aufgaben")), QStringLiteral("5"));
    EXPECT_EQ(Dirs.ProfileKey(QStringLiteral("Parameter"), QStringLiteral("Belohnungsart")),
              QStringLiteral("3"));

    Profile::SetActiveChild(ben->Number);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 5);
    // Ben sees the shared value that was changed while Anna was active.
    EXPECT_EQ(inits.GetRewardKind(), 3);
    EXPECT_EQ(Profile::Read(key::Red), 255);

    // Without a child the shared count is still 5, and Anna's 7 is found only in her profile.
    Profile::SetActiveChild(0);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 5);
    const std::optional<ChildProfile> stored = ChildProfiles::ById(anna->Id);
    EXPECT_EQ(stored->ExerciseCount, 7);
    // The extra parentheses keep the preprocessor from splitting the braces at their commas.
    EXPECT_EQ(stored->Colour, (settings::Rgb{0, 0, 255}));
    // Reading or changing the shared reward kind must not give Anna a value of her own.
    EXPECT_FALSE(stored->RewardKind);
}

} // namespace
