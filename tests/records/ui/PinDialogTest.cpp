// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PinDialog.h"
#include "records/ui/ParentLock.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace key = settings::key;

namespace {

// Checks the parents' PIN from its stored hash up to the dialog: PinHash makes and compares
// hashes, ParentLock counts wrong tries and measures the waiting time, and PinDialog shows both
// while the check runs in the background. The fixture stores the PIN 2468 before each of its tests
// and gives the lock a clock that reads Now, so adding milliseconds to Now passes the time. The
// state belongs to the lock and is kept in the profile, so it outlasts a dialog and also a
// ParentLock object.
TEST(PinHashTest, OnlyASaltedSlowHashIsStored)
{
    const QString stored = PinHash::Make(QStringLiteral("4711"));
    EXPECT_FALSE(stored.contains(QStringLiteral("4711")));
    const QStringList parts = stored.split(QLatin1Char('$'));
    // The scheme and the number of rounds are stored in front, so a PIN can be checked with the
    // rounds it was hashed with.
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0], QStringLiteral("pbkdf2-sha256"));
    EXPECT_GE(parts[1].toInt(), 100000);
    EXPECT_NE(PinHash::Make(QStringLiteral("4711")), stored) << "each hash has its own salt";
    EXPECT_TRUE(PinHash::Matches(QStringLiteral("4711"), stored));
    EXPECT_FALSE(PinHash::Matches(QStringLiteral("4712"), stored));
    EXPECT_FALSE(PinHash::Matches(QString(), stored));
}

// The published vectors of PBKDF2-HMAC-SHA256 (RFC 7914, section 11).
TEST(PinHashTest, DerivationMatchesThePublishedVectors)
{
    // The arguments are password, salt, rounds and length in bytes. 64 bytes are two blocks of
    // SHA-256, so joining the blocks is checked as well as a single one.
    EXPECT_EQ(
        PinHash::Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
        QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b3"
                   "9d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_EQ(
        PinHash::Pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
        QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b"
                   "51c9b3176a272bdebba1d078478f62b397f33c8d"));
}

TEST(PinHashTest, DamagedValuesMatchNoPin)
{
    const QString good = PinHash::Make(QStringLiteral("1234"));
    // A good value is taken apart, so that each of the later entries differs from it in one part
    // only and is refused because of that part.
    const QStringList parts = good.split(QLatin1Char('$'));
    const QString damaged[] = {
        QStringLiteral("1234"),
        QString(),
        QStringLiteral("md5$1$a$b"),
        parts[0] + QStringLiteral("$0$") + parts[2] + QLatin1Char('$') + parts[3],
        parts[0] + QStringLiteral("$999999999$") + parts[2] + QLatin1Char('$') + parts[3],
        // A count that would freeze every check for seconds is damaged, too.
        parts[0] + QStringLiteral("$1000001$") + parts[2] + QLatin1Char('$') + parts[3],
        parts[0] + QLatin1Char('$') + parts[1] + QStringLiteral("$$") + parts[3],
        parts[0] + QLatin1Char('$') + parts[1] + QLatin1Char('$') + parts[2] + QStringLiteral("$AAAA"),
    };
    for (const QString &value : damaged)
        EXPECT_FALSE(PinHash::Matches(QStringLiteral("1234"), value)) << value.toStdString();
}

TEST(PinHashTest, PinsAreFourToEightDigits)
{
    // "0000" counts because a PIN is a text of digits and not a number; its leading zeros matter.
    for (const char *pin : {"1234", "12345678", "0000"})
        EXPECT_TRUE(PinHash::IsValidPin(QString::fromLatin1(pin))) << pin;
    // The last one consists of Arabic digits: Unicode calls them digits, but only 0 to 9 are
    // taken. A space in front is not cut off either.
    for (const char *pin : {"123", "123456789", "12a4", "", " 1234", "١٢٣٤"})
        EXPECT_FALSE(PinHash::IsValidPin(QString::fromUtf8(pin))) << pin;
}

class PinDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings::Profile::Write(key::Pin, PinHash::Make(QStringLiteral("2468"))));
    }
    // Types the PIN, presses OK and waits for the check that runs off the GUI thread; whether the dialog
    // accepted it.
    static bool Enter(PinDialog &dialog, const QString &pin)
    {
        dialog.PinField()->setText(pin);
        // Listens before the click, so that the end of the check cannot be missed.
        QSignalSpy checked(&dialog, &PinDialog::Checked);
        dialog.OkButton()->click();
        // A click that starts no check leaves nothing to wait for, and the result is read at once.
        if (dialog.IsChecking()) {
            EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "no second check while one runs";
            EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN wird geprüft …"));
            EXPECT_TRUE(checked.wait(10000)) << "the check never ended";
        }
        // After a wrong PIN the dialog stays open and its result is still not Accepted, so the
        // same dialog can be tried again.
        return dialog.result() == QDialog::Accepted;
    }
    static void MissThreeTimes(ParentLock &lock)
    {
        // Record takes the outcome of a check directly, so no PIN has to be hashed for each miss.
        for (int i = 0; i < ParentLock::MaxTries; ++i)
            (void)lock.Record(false);
    }

    TestDirectories Dirs;
    qint64 Now = 1'800'000'000'000;
    // The clock reads Now through this, so it follows each change a test makes. Now is declared
    // before the lock and thus has its value when the lock is built. SetUp writes the PIN only
    // after that, so the lock has to read it when asked and not when built.
    ParentLock Lock{[this] { return Now; }};
};

TEST_F(PinDialogTest, RightPinOpens)
{
    EXPECT_TRUE(ParentLock::IsSet());
    PinDialog dialog(Lock, nullptr);
    EXPECT_TRUE(Enter(dialog, QStringLiteral("2468")));
}

TEST_F(PinDialogTest, ThreeWrongTriesLockForThirtySeconds)
{
    {
        PinDialog dialog(Lock, nullptr);
        EXPECT_FALSE(Enter(dialog, QStringLiteral("1111")));
        EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch 2 Versuche."));
        EXPECT_TRUE(dialog.PinField()->text().isEmpty());
        EXPECT_FALSE(Enter(dialog, QStringLiteral("2222")));
        EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch ein Versuch."));
        EXPECT_FALSE(Enter(dialog, QStringLiteral("3333")));
        // The third miss in a row locks the open dialog, too: neither field nor button can be
        // used.
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        EXPECT_FALSE(dialog.PinField()->isEnabled());
        EXPECT_EQ(dialog.StatusLabel()->text(),
                  QStringLiteral("Zu viele falsche Versuche. Die PIN kann in 30 Sekunden wieder eingegeben "
                                 "werden."));
        // The whole message fits: the label is as high as its wrapped text needs.
        dialog.show();
        QLabel *status = dialog.StatusLabel();
        EXPECT_GE(status->height(), status->heightForWidth(status->width()));
        // It counts down.
        Now += 1'000;
        // The remaining time comes from Now, but the dialog renews its text by real time, so the
        // test really waits a little over a second. One of 30 seconds has passed, which leaves 29.
        QTest::qWait(1100);
        EXPECT_TRUE(status->text().contains(QStringLiteral("29 Sekunden"))) << status->text().toStdString();
    }
    // The lock holds for the run, not for one dialog; even the right PIN does not open it.
    Now += 28'000;
    // 1 and 28 seconds make 29 of 30, so the lock still holds for one second.
    EXPECT_EQ(Lock.Try(QStringLiteral("2468")), ParentLock::Result::Locked);
    {
        PinDialog dialog(Lock, nullptr);
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        // The spaces around it make sure that it is neither "Sekunden" nor a number ending in 1,
        // such as 21.
        EXPECT_TRUE(dialog.StatusLabel()->text().contains(QStringLiteral(" 1 Sekunde ")));
    }
    Now += 1'000;
    PinDialog dialog(Lock, nullptr);
    // The full 30 seconds have passed, and the lock ends exactly then and not a moment later.
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(Enter(dialog, QStringLiteral("1111")));
    EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch 2 Versuche."))
        << "three new tries after the lock";
    EXPECT_TRUE(Enter(dialog, QStringLiteral("2468")));
}

// Each further run of three wrong tries locks twice as long, up to 15 minutes; the right PIN starts over.
TEST_F(PinDialogTest, EachFurtherRunLocksTwiceAsLong)
{
    // 480 doubled would be 960 seconds, which is cut to 900; the second 900 shows that it stays
    // there.
    for (const int seconds : {30, 60, 120, 240, 480, 900, 900}) {
        MissThreeTimes(Lock);
        EXPECT_EQ(Lock.SecondsLocked(), seconds);
        // Goes exactly to the end of the lock, so the next three misses count as a new run.
        Now += seconds * 1000LL;
    }
    EXPECT_EQ(Lock.Try(QStringLiteral("2468")), ParentLock::Result::Right);
    MissThreeTimes(Lock);
    EXPECT_EQ(Lock.SecondsLocked(), 30);
}

// Neither a restart nor a clock set back opens the lock early; the PIN itself is never stored with it.
TEST_F(PinDialogTest, LockSurvivesARestart)
{
    // The three locks of this test have only the profile in common, so what a later one knows was
    // stored by an earlier one.
    ParentLock first([this] { return Now; });
    (void)first.Try(QStringLiteral("1111"));
    (void)first.Try(QStringLiteral("1111"));
    ParentLock restarted([this] { return Now; });
    EXPECT_EQ(restarted.TriesLeft(), 1) << "the wrong tries count across a restart";
    // The try that uses up the last chance already answers Locked and not that the PIN was wrong.
    EXPECT_EQ(restarted.Try(QStringLiteral("1111")), ParentLock::Result::Locked);
    ParentLock again([this] { return Now; });
    EXPECT_EQ(again.SecondsLocked(), 30);
    Now -= 3'600'000;
    // The clock is now an hour early. Measured by the end of the lock alone, 3630 seconds would be
    // left; the wait stays at 30.
    EXPECT_EQ(again.SecondsLocked(), 30) << "a clock set back makes the lock no longer";
    const std::optional<QString> kept =
        Dirs.ProfileKey(QStringLiteral("Extras"), QStringLiteral("PIN-Sperre"));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->contains(QStringLiteral("1111")));
}

TEST_F(PinDialogTest, LockedTextSaysTheWholeTime)
{
    // Whole minutes leave out the seconds and a single one takes the singular: 61 is one minute
    // and one second, 899 is 14 times 60 plus 59.
    const struct
    {
        int Seconds;
        const char *Text;
    } rows[] = {
        {1, "1 Sekunde"},    {30, "30 Sekunden"},
        {60, "1 Minute"},    {61, "1 Minute und 1 Sekunde"},
        {900, "15 Minuten"}, {899, "14 Minuten und 59 Sekunden"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(PinDialog::LockedText(row.Seconds),
                  QStringLiteral("Zu viele falsche Versuche. Die PIN kann in %1 wieder eingegeben werden.")
                      .arg(QString::fromUtf8(row.Text)))
            << row.Seconds;
}

// After the right PIN the settings stay open for ten minutes from the last parents' command.
TEST_F(PinDialogTest, SettingsStayOpenForTenMinutes)
{
    int asked = 0;
    const auto answer = [&asked](const char *pin) {
        // Ask blocks while its dialog is open, so the answer has to be queued before it and runs
        // in the dialog's own event loop.
        QTimer::singleShot(0, qApp, [&asked, pin] {
            auto *dialog = qobject_cast<PinDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++asked;
            // A wrong PIN leaves the dialog open; without reject, Ask would not return.
            if (!Enter(*dialog, QString::fromLatin1(pin)))
                dialog->reject();
        });
    };
    answer("2468");
    EXPECT_TRUE(Lock.Ask(nullptr));
    EXPECT_EQ(asked, 1);
    Now += 9 * 60'000;
    EXPECT_TRUE(Lock.Ask(nullptr)) << "open: no question";
    // 18 minutes have passed since the PIN was entered, more than the ten allowed. It is open only
    // because the Ask in between started the time anew.
    Now += 9 * 60'000;
    EXPECT_TRUE(Lock.Ask(nullptr)) << "each command keeps it open for another ten minutes";
    EXPECT_EQ(asked, 1);
    // One millisecond beyond the ten minutes since the last Ask.
    Now += ParentLock::OpenSeconds * 1000LL + 1;
    EXPECT_FALSE(Lock.IsOpen());
    answer("1111");
    EXPECT_FALSE(Lock.Ask(nullptr));
    EXPECT_EQ(asked, 2);
    Lock.Close();
    EXPECT_FALSE(Lock.IsOpen());
}

TEST_F(PinDialogTest, RemovingTheKeyRemovesTheLock)
{
    // Writing a null text takes the stored PIN away.
    ASSERT_TRUE(settings::Profile::Write(key::Pin, QString()));
    EXPECT_FALSE(ParentLock::IsSet());
    // No answer is queued here, so a dialog that opened all the same would keep the test waiting.
    EXPECT_TRUE(Lock.Ask(nullptr)) << "no question without a PIN";
}

} // namespace
