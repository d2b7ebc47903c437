// SPDX-License-Identifier: GPL-3.0-or-later
// Hundreds of series of every kind played as a child plays them, through the keys, over the main window:
// right and wrong answers, another try and the solution, rewards of every kind answered, series
// cancelled. Memory must not grow with them: nothing may be lost (the leak sanitizer), and nothing may
// pile up (the heap the program holds and the resident size at the end against those after a warm-up).
//
// PIMO_SOAK_SERIES sets the number of series (default 500).
#include "app/AppHarness.h"
#include "app/SeriesDialogs.h"
#include "app/pimoApp.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/ModalAnswerer.h"
#include "platform/TDecoratedFrame.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// The allocator's own count of the bytes the program holds; g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

// AddressSanitizer holds freed memory back in a quarantine of 256 MB by default before it is used
// again, so the resident size would climb by that much over a long run whatever the program does. A
// quarantine of 16 MB still catches a use after free within a series, and is full after the warm-up.
// Options given in ASAN_OPTIONS still win.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

namespace {

constexpr qint16 kExercises = 4;
constexpr int kDefaultSeries = 500;

// The references are taken after one round of every kind: by then fonts, glyphs, pictures and every
// dialog have been made once, and the sanitizer's quarantine is full.
//
// The heap the program holds may move by this much after the warm-up (sanitizer builds, which count it;
// over 500 series it moves by some 30 kB): anything kept per series, even a string per exercise, adds
// more than that.
constexpr long kHeapMarginKb = 256;
// The resident size may move by this much after the warm-up. Without sanitizers it goes back and forth
// between two values 1.3 MB apart over 500 series, as the C library keeps a large freed block or hands it
// back. Under the sanitizers it also holds their own bookkeeping, which grows by some 13 kB per series
// while the program's heap stays flat, and the large blocks in the quarantine, which come and go by a few
// MB; hence a fixed 4 MB and, under them, 32 kB per series. A dialog, a picture or a backing store kept
// per series adds at least 700 kB each time.
constexpr long kResidentMarginKb = 4 * 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr long kSanitizerResidentPerSeriesKb = 32;
#else
constexpr long kSanitizerResidentPerSeriesKb = 0;
#endif

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// -1 where the allocator does not count.
long heapKb()
{
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return -1;
#endif
}

int seriesCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("PIMO_SOAK_SERIES", &ok);
    return ok && count > 0 ? count : kDefaultSeries;
}

// The answers a child could give in a series dialog of any of the three classes.
QString rightAnswer(const LearnDialog &series, bool comparison)
{
    return comparison ? QString(series.Series().Current().Solution == 1 ? u'>' : u'<')
                      : QString::number(series.Series().Current().Solution);
}

QString wrongAnswer(const LearnDialog &series, bool comparison)
{
    // "=" is never right: the two sides of a comparison always differ.
    return comparison ? QStringLiteral("=")
                      : QString(series.Series().Current().AnswerLength,
                                series.Series().Current().Solution == 0 ? u'1' : u'0');
}

// What happens in one series, chosen by its number so that every kind meets every ending.
struct Plan
{
    int RewardKind;  // 0 picture, 1 joke, 2 either, 3 none
    bool SolveThird; // the third exercise ends with "&Lösen": no reward
    bool CancelAfterSecond;
};

struct Outcome
{
    QStringList Dialogs; // the class names of the dialogs that opened over the series
    qint16 RightCount;
    bool StillShown;
};

struct Soak : AppHarness
{
    Soak()
    {
        Dirs.WriteProfile(
            "[Parameter]\r\nAufgaben=4\r\nWitze=20\r\nSound=1\r\nBelohnungsart=0\r\n"
            "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima gerechnet!\r\nLob3=Super!\r\n"
            "[Bilder]\r\nAnzahl=3\r\nBild1=rakete.bmp\r\nBild2=pokal.bmp\r\nBild3=katze.bmp\r\n");
        Start();
    }

    SeriesDialogs Dialogs;

    // Each series in the dialog the program would open for it: kept between series, as the exercise
    // commands keep them.
    Outcome Play(const ExerciseKind &kind, qint16 limit, const Plan &plan)
    {
        EXPECT_TRUE(App->GetSettings()->SetRewardKind(qint16(plan.RewardKind)));
        LearnDialog &series = Dialogs.Open(kind, limit, kExercises, App->GetSettings(), App->GetMainWindow());
        series.Prepare();
        series.show();
        series.UpdateWindow();
        const bool comparison = kind.Series() == Exercise::Line::Comparison;
        ModalAnswerer modals(&series);
        const auto type = [&series](const QString &keys) {
            for (const QChar c : keys)
                QTest::keyClick(&series, c.toLatin1());
        };
        const auto key = [&series](Qt::Key k) { QTest::keyClick(&series, k); };

        // Right at once, then taken back and typed again, which a right answer still allows.
        type(rightAnswer(series, comparison));
        key(Qt::Key_Return);
        key(Qt::Key_Backspace);
        type(rightAnswer(series, comparison));
        key(Qt::Key_Return);

        // Wrong, "&Nochmal" by its mnemonic, the answer removed and the right one typed.
        type(wrongAnswer(series, comparison));
        modals.ThenKey(Qt::Key_N);
        key(Qt::Key_Return);
        for (int i = 0; i < series.Series().Current().AnswerLength; ++i)
            key(Qt::Key_Backspace);
        type(rightAnswer(series, comparison));
        key(Qt::Key_Return);
        if (plan.CancelAfterSecond) {
            key(Qt::Key_Escape);
            return {modals.Seen, series.Series().RightCount(), series.isVisible()};
        }
        key(Qt::Key_Return);

        if (plan.SolveThird) {
            type(wrongAnswer(series, comparison));
            modals.ThenKey(Qt::Key_L);
            key(Qt::Key_Return);
            type(rightAnswer(series, comparison)); // ignored while the solution is shown
        } else {
            type(rightAnswer(series, comparison));
            key(Qt::Key_Return);
        }
        key(Qt::Key_Return);

        type(rightAnswer(series, comparison));
        key(Qt::Key_Return);
        modals.ThenKey(Qt::Key_Return); // the reward's OK
        key(Qt::Key_Return);
        return {modals.Seen, series.Series().RightCount(), series.isVisible()};
    }
};

// The dialogs a series with this plan opens: the wrong-answer dialog for "&Nochmal" in the second
// exercise and for "&Lösen" in the third, then the reward, which kind 2 draws.
bool expectedDialogs(const Plan &plan, const QStringList &seen)
{
    const bool ended = !plan.CancelAfterSecond;
    QStringList wrong(1 + (ended && plan.SolveThird), QStringLiteral("NotCorrect"));
    if (!ended || plan.SolveThird || plan.RewardKind == 3)
        return seen == wrong;
    const QString picture = QStringLiteral("ShowPict");
    const QString joke = QStringLiteral("ShowJoke");
    switch (plan.RewardKind) {
    case 0:
        return seen == wrong + QStringList{picture};
    case 1:
        return seen == wrong + QStringList{joke};
    default:
        return seen == wrong + QStringList{picture} || seen == wrong + QStringList{joke};
    }
}

} // namespace

TEST_F(Soak, ManySeriesOfEveryKindKeepMemoryFlat)
{
    struct Entry
    {
        const ExerciseKind *Kind;
        qint16 Limit;
    };
    std::vector<Entry> kinds;
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        ASSERT_TRUE(App->HandlesCommand(kind.Command)) << kind.Command;
        // The open kinds get limits from their smallest up to 99, in turn, as a child might type them.
        const qint16 smallest = GeneratorTable::SmallestLimit(kind.Generator);
        const qint16 typed = qint16(smallest + (kinds.size() * 13) % (100 - smallest));
        kinds.push_back({&kind, kind.AsksLimit() ? typed : kind.Limit});
    }
    const int count = seriesCount();
    // The reward kinds (picture, joke, either, none), one round of kinds each.
    constexpr int kRewardKinds = 4;
    // The baseline is taken after a whole cycle, when every kind has met every reward kind: what is decoded
    // once and kept (pictures, jokes, the texts a window shows) is in its cache by then, whichever pictures
    // the first round happened to draw.
    const int warmUp = std::min<int>(count, int(kinds.size()) * kRewardKinds);
    long residentAfterFirst = -1;
    long residentAfterWarmUp = -1;
    long heapAfterWarmUp = -1;
    for (int number = 0; number < count && !HasFailure(); ++number) {
        const Entry &entry = kinds[number % kinds.size()];
        // The reward kind changes once per round of kinds, so that every kind meets every reward.
        const Plan plan{int(number / kinds.size()) % kRewardKinds, number % 5 == 4, number % 9 == 8};
        SCOPED_TRACE(testing::Message() << "series " << number << ", command " << entry.Kind->Command);
        Sounds.Played.clear();
        const Outcome outcome = Play(*entry.Kind, entry.Limit, plan);
        EXPECT_FALSE(outcome.StillShown) << "the series ended";
        EXPECT_EQ(outcome.RightCount, plan.CancelAfterSecond ? 2 : plan.SolveThird ? 3 : 4);
        EXPECT_TRUE(expectedDialogs(plan, outcome.Dialogs)) << testing::PrintToString(outcome.Dialogs);
        EXPECT_TRUE(Boxes.Displayed.empty()) << Boxes.Displayed.front().Text.toStdString();

        if (number == 0)
            residentAfterFirst = residentKb();
        if (number + 1 == warmUp) {
            residentAfterWarmUp = residentKb();
            heapAfterWarmUp = heapKb();
        }
    }
    const long residentAtEnd = residentKb();
    const long heapAtEnd = heapKb();
    std::printf("soak: %d series; resident after the first %ld kB, after %d %ld kB, at the end %ld kB; "
                "heap held after %d %ld kB, at the end %ld kB\n",
                count, residentAfterFirst, warmUp, residentAfterWarmUp, residentAtEnd, warmUp,
                heapAfterWarmUp, heapAtEnd);
    ASSERT_GT(residentAfterWarmUp, 0);
    EXPECT_LE(residentAtEnd - residentAfterWarmUp,
              kResidentMarginKb + kSanitizerResidentPerSeriesKb * (count - warmUp));
    if (heapAtEnd >= 0) {
        EXPECT_LE(heapAtEnd - heapAfterWarmUp, kHeapMarginKb);
    }
#if defined(__SANITIZE_ADDRESS__)
    // Reported here rather than only at exit, so that a leak fails this test by name; it finds nothing
    // when the test runs with detect_leaks=0.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the leak sanitizer found memory lost";
#endif
}
