// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/ModalAnswerer.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

// A derived series dialog on the screen with its own settings, driven by keys as a child drives it.
// Probe is the dialog class with the state the tests look at made public.
template <class Probe> struct SeriesHarness : ::testing::Test
{
    TestDirectories dirs;
    ScreenOverride screen;
    FakeSoundSystem sounds;
    FakeMessageBoxes boxes;
    FakeClock clock{QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30))};
    std::unique_ptr<Inits> settings;
    std::unique_ptr<Probe> dialog;

    static inline const QString Next = QStringLiteral("&Nächste");
    static constexpr int PraiseControl = 4356;

    // [Parameter] with sound on and the reward kind given, then the test's own sections.
    void profile(int rewardKind = 3, const QByteArray &sections = {})
    {
        dirs.writeProfile("[Parameter]\r\nSound=1\r\nBelohnungsart=" + QByteArray::number(rewardKind) +
                          "\r\nWitze=1\r\n" + sections);
    }
    // A picture that is black everywhere in place of the shipped one, whose board may not reach every
    // place that the dialog erases by painting black.
    void blackPicture()
    {
        QImage black(534, 321, QImage::Format_RGB32);
        black.fill(Qt::black);
        ASSERT_TRUE(black.save(dirs.data() + QStringLiteral("/pimo.bmp"), "BMP"));
    }
    void start(qint16 generator, qint16 limit, qint16 count, int title)
    {
        if (!QFile::exists(dirs.profile()))
            profile();
        settings = std::make_unique<Inits>(QStringLiteral("pimo.ini"));
        dialog = std::make_unique<Probe>(QStringLiteral("pimo.bmp"), title, limit, count, generator,
                                         settings.get(), nullptr);
        dialog->Create();
        dialog->show();
        dialog->UpdateWindow();
    }
    void type(const QString &keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(dialog.get(), c.toLatin1());
    }
    void key(Qt::Key k) { QTest::keyClick(dialog.get(), k); }
    void enter() { key(Qt::Key_Return); }
    QString okText() const { return dialog->GetDlgItemText(1); }
    QString praise() const { return dialog->GetDlgItemText(PraiseControl); }
    // Covers and uncovers the dialog: everything is painted anew.
    void repaint()
    {
        dialog->Invalidate();
        dialog->UpdateWindow();
    }
    // What a repaint from scratch shows, with the dialog as it is now.
    QImage repainted()
    {
        repaint();
        return dialog->BackingImage().copy();
    }
};
