// SPDX-License-Identifier: GPL-3.0-or-later
// Hundreds of series played as a child plays them, through the keys, over the main window: right and
// wrong answers, another try and the solution, rewards of every kind answered, series cancelled. Memory
// must not grow with them: the leak sanitizer reports what is lost (the test build runs with
// detect_leaks=1), and the resident size at the end shows what is kept.
//
// PIMO_SOAK_SERIES sets the number of series (default 500).
#include "app/ExerciseCommands.h"
#include "app/pimoApp.h"
#include "exercises/ModalAnswerer.h"
#include "exercises/SeriesProbe.h"
#include "platform/TDecoratedFrame.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The allocator's own count of the bytes the program holds; g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

// AddressSanitizer holds freed memory back in a quarantine of 256 MB by default before it is used
// again, so the resident size would climb by that much in a long run whatever the program does. A
// quarantine of 16 MB still catches a use after free within a series and lets the resident size
// settle after the first few series. Options given in ASAN_OPTIONS still win.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace {

constexpr qint16 kExercises = 4;
constexpr int kDefaultSeries = 500;
// Series played before the resident size is taken as the reference: one round of every kind, so that
// fonts, glyphs, pictures and every dialog have been made once and the quarantine is full.
constexpr int kWarmUpRounds = 1;
// How far the resident size may stand above the reference at the end. The series allocate and free
// some 2 MB each (the backing picture of each dialog alone is 0.7 MB); a dialog, a picture or a
// backing store kept per series would add at least 0.7 MB each time, hundreds of MB over the run. What
// moves by itself is the allocator's free lists and the glyph and pixmap caches: well under 8 MB.
constexpr long kResidentMarginKb = 8 * 1024;
// The heap the program holds (sanitizer builds only, quarantine excluded) may move by this much.
constexpr long kLiveHeapMarginKb = 1024;

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

long liveHeapKb()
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

// One kind as the menu offers it, with the limit the child typed for the open ones.
struct Kind
{
    const ExerciseCommands::Kind *kind;
    qint16 limit;
};

// What happens in one series, chosen by its number so that every kind meets every ending.
struct Plan
{
    int rewardKind; // 0 picture, 1 joke, 2 either, 3 none
    bool solveThird; // the third exercise ends with "&Lösen": no reward
    bool cancelAfterSecond;
};

struct Soak : ::testing::Test
{
    TestDirectories dirs;
    ScreenOverride screen;
    FakeSoundSystem sounds;
    FakeMessageBoxes boxes;
    FakeHelpSystem help;
    std::unique_ptr<pimoApp> app;
    std::unique_ptr<SeriesProbe> series;

    Soak()
    {
        dirs.writeProfile("[Parameter]\r\nAufgaben=4\r\nWitze=20\r\nSound=1\r\nBelohnungsart=0\r\n"
                          "[Lobe]\r\nAnzahl=3\r\nLob1=Toll!\r\nLob2=Prima gerechnet!\r\nLob3=Super!\r\n"
                          "[Bilder]\r\nAnzahl=3\r\nBild1=rakete.bmp\r\nBild2=pokal.bmp\r\nBild3=katze.bmp\r\n");
        app = std::make_unique<pimoApp>();
        app->Start();
    }

    void type(const QString &digits)
    {
        for (const QChar c : digits)
            QTest::keyClick(series.get(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(series.get(), k); }
    QString right() const { return QString::number(series->Solution); }
    QString wrong() const { return QString(series->AnswerLength, series->Solution == 0 ? u'1' : u'0'); }

    // Plays one series to its end; returns the names of the dialogs that opened over it.
    QStringList play(const Kind &kind, const Plan &plan)
    {
        app->GetSettings()->SetRewardKind(qint16(plan.rewardKind));
        series = std::make_unique<SeriesProbe>(QStringLiteral("pimo.bmp"), kind.kind->title, kind.limit,
                                               kExercises, kind.kind->generator, app->GetSettings(),
                                               app->GetMainWindow());
        series->Create();
        series->show();
        series->UpdateWindow();
        ModalAnswerer modals(series.get());

        // Right at once, then changed back and forth, which a right answer still allows.
        type(right());
        key(Qt::Key_Return);
        key(Qt::Key_Backspace);
        type(right());
        key(Qt::Key_Return);

        // Wrong, "&Nochmal" by its mnemonic, the digits removed and the right answer typed.
        type(wrong());
        modals.thenKey(Qt::Key_N);
        key(Qt::Key_Return);
        for (int i = 0; i < series->AnswerLength; ++i)
            key(Qt::Key_Backspace);
        type(right());
        key(Qt::Key_Return);
        if (plan.cancelAfterSecond) {
            key(Qt::Key_Escape);
            return modals.seen;
        }
        key(Qt::Key_Return);

        if (plan.solveThird) {
            type(wrong());
            modals.thenKey(Qt::Key_L);
            key(Qt::Key_Return);
            type(right()); // ignored while the solution is shown
        } else {
            type(right());
            key(Qt::Key_Return);
        }
        key(Qt::Key_Return);

        type(right());
        key(Qt::Key_Return);
        modals.thenKey(Qt::Key_Return); // the reward's OK
        key(Qt::Key_Return);
        return modals.seen;
    }
};

} // namespace

TEST_F(Soak, ManySeriesOfMixedKindsKeepMemoryFlat)
{
    std::vector<Kind> kinds;
    for (const ExerciseCommands::Kind &kind : ExerciseCommands::Kinds) {
        if (kind.series != ExerciseCommands::Series::Learn || !app->HandlesCommand(kind.command))
            continue;
        const qint16 smallest = LearnDialog::SmallestLimit(kind.generator);
        // The open kinds get limits from their smallest up to 99, in turn.
        kinds.push_back({&kind, kind.limit == ExerciseCommands::AskedLimit
                                    ? qint16(smallest + (kinds.size() * 13) % (100 - smallest))
                                    : kind.limit});
    }
    ASSERT_FALSE(kinds.empty());
    const int count = seriesCount();
    const int warmUp = std::min(count, int(kinds.size()) * kWarmUpRounds);
    long residentAfterFirst = -1;
    long residentAfterWarmUp = -1;
    long heapAfterWarmUp = -1;
    int rewards = 0;
    for (int number = 0; number < count && !HasFailure(); ++number) {
        const Kind &kind = kinds[number % kinds.size()];
        // The reward kind changes once per round of kinds, so every kind meets every reward.
        const Plan plan{int(number / kinds.size()) % 4, number % 5 == 4, number % 9 == 8};
        SCOPED_TRACE(testing::Message() << "series " << number << ", title " << kind.kind->title);
        sounds.played.clear();
        const QStringList seen = play(kind, plan);

        EXPECT_FALSE(series->isVisible()) << "the series ended";
        const bool ended = !plan.cancelAfterSecond;
        EXPECT_EQ(series->RightCount, ended ? (plan.solveThird ? 3 : 4) : 2);
        // "&Nochmal" in the second exercise, "&Lösen" in the third.
        QStringList expected(1 + (ended && plan.solveThird), QStringLiteral("NotCorrect"));
        if (ended && !plan.solveThird && plan.rewardKind != 3) {
            EXPECT_EQ(seen.size(), expected.size() + 1) << seen.join(u' ').toStdString();
            if (seen.size() == expected.size() + 1) {
                const QString reward = seen.last();
                EXPECT_TRUE(plan.rewardKind == 0   ? reward == QStringLiteral("ShowPict")
                            : plan.rewardKind == 1 ? reward == QStringLiteral("ShowJoke")
                                                   : reward == QStringLiteral("ShowPict") ||
                                                         reward == QStringLiteral("ShowJoke"))
                    << reward.toStdString();
                expected << reward;
                ++rewards;
            }
        }
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
        series.reset();

        if (number == 0)
            residentAfterFirst = residentKb();
        if (qEnvironmentVariableIsSet("SOAK_DEBUG") && number % 10 == 0)
            std::printf("%d %ld %ld\n", number, residentKb(), liveHeapKb());
        if (qEnvironmentVariableIsSet("SOAK_DEBUG") && (number + 1 == warmUp || number + 1 == count))
            std::system(qPrintable(QStringLiteral("cat /proc/%1/smaps > /tmp/smaps.%2").arg(getpid()).arg(number)));
        if (number + 1 == warmUp) {
            residentAfterWarmUp = residentKb();
            heapAfterWarmUp = liveHeapKb();
        }
    }
    const long residentAtEnd = residentKb();
    const long heapAtEnd = liveHeapKb();
    std::printf("soak: %d series, %d rewards; resident after the first %ld kB, after %d series %ld kB, "
                "at the end %ld kB; live heap after %d series %ld kB, at the end %ld kB\n",
                count, rewards, residentAfterFirst, warmUp, residentAfterWarmUp, residentAtEnd, warmUp,
                heapAfterWarmUp, heapAtEnd);
    ASSERT_GT(residentAfterWarmUp, 0);
    EXPECT_LE(residentAtEnd - residentAfterWarmUp, kResidentMarginKb);
    if (heapAtEnd >= 0) {
        EXPECT_LE(heapAtEnd - heapAfterWarmUp, kLiveHeapMarginKb);
    }
}
