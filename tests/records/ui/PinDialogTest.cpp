// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PinDialog.h"
#include "records/ui/ParentLock.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace key = settings::key;

namespace {

TEST(PinHashTest, OnlyASaltedSlowHashIsStored)
{
    const QString stored = PinHash::Make(QStringLiteral("4711"));
    EXPECT_FALSE(stored.contains(QStringLiteral("4711")));
    const QStringList parts = stored.split(QLatin1Char('$'));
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
    const QStringList parts = good.split(QLatin1Char('$'));
    const QString damaged[] = {
        QStringLiteral("1234"),
        QString(),
        QStringLiteral("md5$1$a$b"),
        parts[0] + QStringLiteral("$0$") + parts[2] + QLatin1Char('$') + parts[3],
        parts[0] + QStringLiteral("$999999999$") + parts[2] + QLatin1Char('$') + parts[3],
        parts[0] + QLatin1Char('$') + parts[1] + QStringLiteral("$$") + parts[3],
        parts[0] + QLatin1Char('$') + parts[1] + QLatin1Char('$') + parts[2] + QStringLiteral("$AAAA"),
    };
    for (const QString &value : damaged)
        EXPECT_FALSE(PinHash::Matches(QStringLiteral("1234"), value)) << value.toStdString();
}

TEST(PinHashTest, PinsAreFourToEightDigits)
{
    for (const char *pin : {"1234", "12345678", "0000"})
        EXPECT_TRUE(PinHash::IsValidPin(QString::fromLatin1(pin))) << pin;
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
    // Types the PIN and presses OK; whether the dialog accepted it.
    static bool enter(PinDialog &dialog, const QString &pin)
    {
        dialog.PinField()->setText(pin);
        dialog.OkButton()->click();
        return dialog.result() == QDialog::Accepted;
    }

    TestDirectories m_dirs;
    qint64 m_now = 1000;
    ParentLock m_lock{[this] { return m_now; }};
};

TEST_F(PinDialogTest, RightPinOpens)
{
    EXPECT_TRUE(ParentLock::IsSet());
    PinDialog dialog(m_lock, nullptr);
    EXPECT_TRUE(enter(dialog, QStringLiteral("2468")));
}

TEST_F(PinDialogTest, ThreeWrongTriesLockForThirtySeconds)
{
    {
        PinDialog dialog(m_lock, nullptr);
        EXPECT_FALSE(enter(dialog, QStringLiteral("1111")));
        EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch 2 Versuche."));
        EXPECT_TRUE(dialog.PinField()->text().isEmpty());
        EXPECT_FALSE(enter(dialog, QStringLiteral("2222")));
        EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch ein Versuch."));
        EXPECT_FALSE(enter(dialog, QStringLiteral("3333")));
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        EXPECT_FALSE(dialog.PinField()->isEnabled());
        EXPECT_TRUE(dialog.StatusLabel()->text().contains(QStringLiteral("30 Sekunden")));
    }
    // The lock holds for the run, not for one dialog; even the right PIN does not open it.
    m_now += 29'000;
    EXPECT_EQ(m_lock.Try(QStringLiteral("2468")), ParentLock::Result::Locked);
    {
        PinDialog dialog(m_lock, nullptr);
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        EXPECT_TRUE(dialog.StatusLabel()->text().contains(QStringLiteral("1 Sekunden")));
    }
    m_now += 1'000;
    PinDialog dialog(m_lock, nullptr);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(enter(dialog, QStringLiteral("1111")));
    EXPECT_EQ(dialog.StatusLabel()->text(), QStringLiteral("Die PIN stimmt nicht. Noch 2 Versuche."))
        << "three new tries after the lock";
    EXPECT_TRUE(enter(dialog, QStringLiteral("2468")));
}

TEST_F(PinDialogTest, RemovingTheKeyRemovesTheLock)
{
    ASSERT_TRUE(settings::Profile::Write(key::Pin, QString()));
    EXPECT_FALSE(ParentLock::IsSet());
    EXPECT_TRUE(m_lock.Ask(nullptr)) << "no question without a PIN";
}

} // namespace
