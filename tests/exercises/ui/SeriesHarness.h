// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/ui/ModalAnswerer.h"
#include "settings/Inits.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QImage>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A derived series dialog on the screen with its own settings, driven by keys as a child drives it.
// Probe is the dialog class with the state the tests look at made public.
template <class Probe> struct SeriesHarness : ::testing::Test
{
    TestDirectories Dirs;
    ScreenOverride Screen;
    FakeSoundSystem Sounds;
    FakeMessageBoxes Boxes;
    FakeClock Clock{QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30))};
    std::unique_ptr<Inits> Settings;
    std::unique_ptr<Probe> Dialog;

    static inline const QString Next = QStringLiteral("&Nächste");
    static constexpr int PraiseControl = 4356;

    // [Parameter] with the reward kind, sound switch and joke count given, then the test's own sections.
    void Profile(int rewardKind = 3, const QByteArray &sections = {}, int sound = 1, int jokes = 1)
    {
        Dirs.WriteProfile("[Parameter]\r\nSound=" + QByteArray::number(sound) +
                          "\r\nBelohnungsart=" + QByteArray::number(rewardKind) +
                          "\r\nWitze=" + QByteArray::number(jokes) + "\r\n" + sections);
    }
    // A picture that is black everywhere in place of the shipped one, whose board may not reach every
    // place that the dialog erases by painting black.
    void BlackPicture()
    {
        QImage black(534, 321, QImage::Format_RGB32);
        black.fill(Qt::black);
        ASSERT_TRUE(black.save(Dirs.Data() + QStringLiteral("/pimo.bmp"), "BMP"));
    }
    void Start(qint16 generator, qint16 limit, qint16 count, int title,
               const QString &picture = QStringLiteral("pimo.bmp"))
    {
        if (!QFile::exists(Dirs.Profile()))
            Profile();
        Settings = std::make_unique<Inits>(QStringLiteral("pimo.ini"));
        Dialog = std::make_unique<Probe>(picture, title, limit, count, generator, Settings.get(), nullptr);
        Dialog->Create();
        Dialog->show();
        Dialog->UpdateWindow();
    }
    void Type(const QString &keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(Dialog.get(), c.toLatin1());
    }
    void Key(Qt::Key k) { QTest::keyClick(Dialog.get(), k); }
    void Enter() { Key(Qt::Key_Return); }
    QString OkText() const { return Dialog->GetDlgItemText(1); }
    QString Praise() const { return Dialog->GetDlgItemText(PraiseControl); }

    // For the series whose answer is a number at the end of the line: the solution, a number of its length
    // that is not the solution, and what the line shows of the answer.
    QString Right() const { return QString::number(Dialog->Series().Current().Solution); }
    QString Wrong() const
    {
        return QString(Dialog->Series().Current().AnswerLength,
                       Dialog->Series().Current().Solution == 0 ? u'1' : u'0');
    }
    QString AnswerPart() const { return Dialog->DisplayText.right(Dialog->Series().Current().AnswerLength); }

    // Covers and uncovers the dialog: everything is painted anew.
    void Repaint()
    {
        Dialog->Invalidate();
        Dialog->UpdateWindow();
    }
    // What a repaint from scratch shows, with the dialog as it is now.
    QImage Repainted()
    {
        Repaint();
        return Dialog->BackingImage().copy();
    }
    // Covers and uncovers the dialog a few times, the praise staying as it was; returns that praise.
    QString PraiseKeptOverRepaints()
    {
        const QString shown = Praise();
        for (int cover = 0; cover < 4; ++cover) {
            Repaint();
            Dialog->repaint();
        }
        EXPECT_EQ(Praise(), shown) << "a repaint changed the praise";
        return shown;
    }
    // The smallest rectangle around the pixels of image in rows fromY to toY (excluded) that isInk accepts;
    // an empty rectangle when there are none.
    static QRect InkBounds(const QImage &image, const std::function<bool(const QColor &)> &isInk,
                           int fromY = 0, int toY = INT_MAX)
    {
        QRect bounds;
        for (int y = fromY; y < qMin(toY, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isInk(image.pixelColor(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // The exercise colour set to pure blue, and how the tests find it again.
    static inline const QByteArray BlueExercises = "[Farben]\r\nRed=0\r\nGreen=0\r\nBlue=255\r\n";
    static bool IsBlue(const QColor &c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
};
