// SPDX-License-Identifier: GPL-3.0-or-later
// The jokes and pictures that come with the program, as a child meets them.
#include "platform/TDib.h"
#include "platform/core/Paths.h"
#include "rewards/JokeFile.h"
#include "rewards/ShowPict.h"
#include "settings/Profile.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString shippedProfile()
{
    return win::Paths::shippedDataDirectory() + QStringLiteral("/pimo.ini");
}

QStringList shippedPictures()
{
    QStringList names;
    const int count = settings::Profile::Read(settings::key::PictureCount, shippedProfile());
    for (int k = 1; k <= count; ++k)
        names << settings::Profile::Read(settings::key::Picture, k, 0, shippedProfile());
    return names;
}

} // namespace

TEST(ShippedRewards, EveryListedPictureOpensInThePictureWindow)
{
    TestDirectories dirs;
    FakeMessageBoxes boxes;
    ScreenOverride screen;
    const QStringList pictures = shippedPictures();
    EXPECT_GE(pictures.size(), 8);
    for (const QString &name : pictures) {
        SCOPED_TRACE(name.toStdString());
        ShowPict window(name, nullptr);
        window.Create();
        EXPECT_TRUE(window.IsPictureLoaded());
        // Sized to the picture on a screen of square pixels: the picture must fit the smallest screen
        // and leave the OK button on it.
        EXPECT_LE(window.width(), 640);
        EXPECT_LE(window.height(), 480);
        EXPECT_TRUE(window.rect().contains(window.Control(1)->geometry()));
    }
    EXPECT_TRUE(boxes.Displayed.empty());
}

TEST(ShippedRewards, JokeBackgroundCoversTheDialogAndIsLightWhereTheTextGoes)
{
    const std::unique_ptr<win::TDib> picture =
        win::TDib::FromFile(win::Paths::shippedDataDirectory() + QStringLiteral("/joke.bmp"));
    ASSERT_NE(picture, nullptr);
    // The dialog is 600 x 365 and shows the picture from its eleventh column.
    EXPECT_GE(picture->Width(), 610);
    EXPECT_GE(picture->Height(), 365);
    // Nine lines of 34 characters of the joke font from (40, 90), seen at x + 10 in the picture.
    const QRect text(50, 90, 34 * 12, 9 * 26);
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            dark += qGray(picture->Image().pixel(x, y)) < 180;
    EXPECT_LT(dark, text.width() * text.height() / 100) << "black text must read well";
}

TEST(ShippedRewards, EveryJokeInUseIsAnEditorFileOfReadableLines)
{
    TestDirectories dirs;
    const int count = settings::key::JokeCount.DefaultValue;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const QString name = JokeFile::FileName(n);
        EXPECT_EQ(QFileInfo(win::Paths::shippedDataDirectory() + QLatin1Char('/') + name).size(), 454);
        JokeText joke;
        ASSERT_EQ(JokeFile::Read(name, joke), JokeFile::Result::Ok);
        ASSERT_EQ(joke.LineCount, 9);
        int filled = 0;
        for (int i = 0; i < joke.LineCount; ++i) {
            const QString line = JokeFile::Line(joke, i);
            EXPECT_LE(line.size(), 34);
            for (const QChar c : line)
                EXPECT_TRUE(c.isPrint()) << "line " << i;
            filled += !line.trimmed().isEmpty();
        }
        EXPECT_GE(filled, 2);
    }
}
