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

struct Name
{
    const char *typed;
    const char *stored; // nullptr: refused
};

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
        const std::optional<QString> cleaned = ChildProfiles::CleanName(QString::fromUtf8(name.typed));
        if (name.stored)
            EXPECT_EQ(cleaned, QString::fromUtf8(name.stored)) << name.typed;
        else
            EXPECT_FALSE(cleaned) << name.typed;
    }
}

class ChildProfilesFileTest : public ::testing::Test
{
protected:
    void TearDown() override { Profile::SetActiveChild(0); }
    TestDirectories m_dirs;
};

TEST_F(ChildProfilesFileTest, CreateRenameDeleteKeepsIdsAndReusesSections)
{
    const std::optional<ChildProfile> anna =
        ChildProfiles::Create(QStringLiteral("Anna"), QStringLiteral("katze.bmp"));
    const std::optional<ChildProfile> ben = ChildProfiles::Create(QStringLiteral("Ben"), QString());
    ASSERT_TRUE(anna && ben);
    EXPECT_EQ(anna->number, 1);
    EXPECT_EQ(ben->number, 2);
    EXPECT_NE(anna->id, ben->id);
    EXPECT_EQ(m_dirs.profileKey(QStringLiteral("Kind 1"), QStringLiteral("Name")), QStringLiteral("Anna"));

    ChildProfile renamed = *anna;
    renamed.name = QStringLiteral("Annika");
    ASSERT_TRUE(ChildProfiles::Update(renamed));
    EXPECT_EQ(ChildProfiles::ById(anna->id)->name, QStringLiteral("Annika"));
    EXPECT_EQ(ChildProfiles::ByName(QStringLiteral("annika"))->id, anna->id);

    ASSERT_TRUE(ChildProfiles::Remove(anna->number));
    QList<ChildProfile> all = ChildProfiles::All();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].name, QStringLiteral("Ben"));

    const std::optional<ChildProfile> cara = ChildProfiles::Create(QStringLiteral("Cara"), QString());
    ASSERT_TRUE(cara);
    EXPECT_EQ(cara->number, 1) << "the deleted child's section is used again";
    EXPECT_NE(cara->id, anna->id) << "a new child never gets a deleted child's record";
    EXPECT_TRUE(cara->picture.isEmpty());
}

// pimo.ini is Windows-1252: a letter it lacks is kept escaped, readable in the file, and comes back
// whole, so the next OK takes the name again; names of older files (and of Windows-1252) read as they stand.
TEST_F(ChildProfilesFileTest, NamesKeepEveryLetter)
{
    const struct
    {
        const char *name, *stored;
    } rows[] = {
        {"Łukasz", "\\u0141ukasz"},     {"Jürgen", "Jürgen"},    {"Zoë-Çelik", "Zoë-Çelik"},
        {"Đorđe", "\\u0110or\\u0111e"}, {"Ἀλέξανδρος", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        ASSERT_TRUE(ChildProfiles::CleanName(name));
        const std::optional<ChildProfile> child = ChildProfiles::Create(name, QString());
        ASSERT_TRUE(child);
        const std::optional<QString> stored =
            m_dirs.profileKey(QStringLiteral("Kind %1").arg(child->number), QStringLiteral("Name"));
        if (row.stored) {
            EXPECT_EQ(stored, QString::fromUtf8(row.stored));
        }
        const std::optional<ChildProfile> read = ChildProfiles::ById(child->id);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, name);
        EXPECT_EQ(ChildProfiles::CleanName(read->name), name) << "the stored name is taken again";
        ASSERT_TRUE(ChildProfiles::Remove(child->number));
    }
    m_dirs.writeProfile("[Kind 1]\r\nName=J\xfcrgen\r\nId=x\r\n");
    EXPECT_EQ(ChildProfiles::All().value(0).name, QStringLiteral("Jürgen")) << "an older file";
}

TEST_F(ChildProfilesFileTest, HandWrittenSectionWithoutIdGetsOneThatStays)
{
    m_dirs.writeProfile("[Kind 3]\r\nName=Mia\r\n");
    const QList<ChildProfile> first = ChildProfiles::All();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].number, 3);
    EXPECT_FALSE(first[0].id.isEmpty());
    EXPECT_EQ(ChildProfiles::All()[0].id, first[0].id);
}

// A child's own values are read instead of the shared ones while the child practises, and the shared
// ones are used for what the child has not set; a change while the child practises goes where the
// value came from.
TEST_F(ChildProfilesFileTest, OwnValuesFallBackToTheSharedOnes)
{
    m_dirs.writeProfile(
        "[Parameter]\r\nAufgaben=5\r\nBelohnungsart=2\r\n[Farben]\r\nRed=255\r\nGreen=0\r\nBlue=0\r\n");
    std::optional<ChildProfile> anna = ChildProfiles::Create(QStringLiteral("Anna"), QString());
    ASSERT_TRUE(anna);
    anna->exerciseCount = 10;
    anna->colour = settings::Rgb{0, 0, 255};
    ASSERT_TRUE(ChildProfiles::Update(*anna));
    const std::optional<ChildProfile> ben = ChildProfiles::Create(QStringLiteral("Ben"), QString());

    Inits inits(settings::ProfileName);
    Profile::SetActiveChild(anna->number);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 10);
    EXPECT_EQ(inits.GetRewardKind(), 2);
    EXPECT_EQ(Profile::Read(key::Blue), 255);
    EXPECT_EQ(Profile::Read(key::Red), 0);
    ASSERT_TRUE(inits.SetExerciseCount(7));
    ASSERT_TRUE(inits.SetRewardKind(3));
    EXPECT_EQ(m_dirs.profileKey(QStringLiteral("Kind 1"), QStringLiteral("Aufgaben")), QStringLiteral("7"));
    EXPECT_EQ(m_dirs.profileKey(QStringLiteral("Parameter"), QStringLiteral("Aufgaben")),
              QStringLiteral("5"));
    EXPECT_EQ(m_dirs.profileKey(QStringLiteral("Parameter"), QStringLiteral("Belohnungsart")),
              QStringLiteral("3"));

    Profile::SetActiveChild(ben->number);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 5);
    EXPECT_EQ(inits.GetRewardKind(), 3);
    EXPECT_EQ(Profile::Read(key::Red), 255);

    Profile::SetActiveChild(0);
    inits.ReadChildValues();
    EXPECT_EQ(inits.GetExerciseCount(), 5);
    const std::optional<ChildProfile> stored = ChildProfiles::ById(anna->id);
    EXPECT_EQ(stored->exerciseCount, 7);
    EXPECT_EQ(stored->colour, (settings::Rgb{0, 0, 255}));
    EXPECT_FALSE(stored->rewardKind);
}

} // namespace
