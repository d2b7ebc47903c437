// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/ShowJoke.h"
#include "platform/TFont.h"
#include "rewards/JokeFile.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks the joke dialog by drawing it and reading the pixels. JokeFixture writes a background
// picture whose columns have known colours, jokeOf makes a joke in memory, and paint returns what
// the dialog drew. inkBands then finds the rows that hold dark text, so the tests can count lines
// and measure their places without recognising letters. The colours are chosen to be told apart
// exactly.
const QColor kPaper(250, 240, 200);
const QColor kHiddenColumns(255, 0, 0);
const QColor kFirstShownColumn(0, 0, 255);

// A joke in memory as the reader makes it: nine records of 50 characters.
JokeText jokeOf(const QStringList &lines)
{
    JokeText joke;
    for (int i = 0; i < 9; ++i) {
        // Lines missing from the list become empty records, so the joke has nine records of equal
        // length however few lines a test gives.
        QString record = lines.value(i);
        record.resize(JokeFile::RecordSize, QChar(0));
        joke.Text += record;
    }
    joke.LineCount = 9;
    return joke;
}

struct JokeFixture
{
    TestDirectories Dirs;
    ScreenOverride Screen;

    JokeFixture()
    {
        // Red columns that must stay hidden, then a blue one that must come first.
        QImage picture(620, 370, QImage::Format_RGB32);
        picture.fill(kPaper);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < 10; ++x)
                picture.setPixelColor(x, y, kHiddenColumns);
            picture.setPixelColor(10, y, kFirstShownColumn);
        }
        // BMP keeps the colours without loss, which the exact comparisons of pixels need.
        picture.save(Dirs.Data() + QStringLiteral("/joke.bmp"), "BMP");
    }

    void Profile(const QByteArray &content) const { Dirs.WriteProfile(content); }
};

// The window must exist before it can be brought up to date, and only then does its image hold the
// drawing.
QImage paint(ShowJoke &dialog)
{
    dialog.Create();
    dialog.UpdateWindow();
    return dialog.BackingImage();
}

bool isInk(QRgb pixel)
{
    // Paper adds up to 690 and white to 765, far above the limit. Pure red and pure blue are only
    // 255 and would count as ink, so callers must leave those columns out.
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 300;
}

// The rows that hold text, as runs [first, last].
QList<QPair<int, int>> inkBands(const QImage &image, int *left = nullptr)
{
    QList<QPair<int, int>> bands;
    // Stays at the image's width when there is no ink.
    int leftmost = image.width();
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // Starts past the blue column at the dialog's left edge, which would otherwise make every
        // row look like text.
        for (int x = 11; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                ink = true;
                leftmost = qMin(leftmost, x);
            }
        }
        if (ink && !inBand)
            bands.append({y, y});
        if (ink)
            bands.last().second = y;
        inBand = ink;
    }
    if (left)
        *left = leftmost;
    return bands;
}

int lineHeight()
{
    // Measured at run time, since the system may put another face in the place of Arial; the
    // expected line distance follows it.
    return QFontMetrics(win::TFont(QStringLiteral("Arial"), 20, 12).font()).height();
}

} // namespace

TEST(ShowJoke, Is600By365InTheMiddleOfTheScreen)
{
    JokeFixture f;
    const JokeText joke = jokeOf({QStringLiteral("Hallo")});
    ShowJoke dialog(&joke, joke.LineCount, nullptr);
    dialog.Create();
    EXPECT_EQ(dialog.size(), QSize(600, 365));
    // The corner fits a screen of 640 x 480: (640 - 600) / 2 = 20 and (480 - 365) / 2 = 57,
    // rounded down.
    EXPECT_EQ(dialog.pos(), QPoint(20, 57));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Ich erzähl dir einen Witz"));
    ASSERT_NE(dialog.ControlAs<QPushButton>(1), nullptr);
    EXPECT_EQ(dialog.ControlAs<QPushButton>(1)->text(), QStringLiteral("OK"));
}

TEST(ShowJoke, PictureFromItsEleventhColumn)
{
    JokeFixture f;
    ShowJoke dialog(nullptr, 0, nullptr);
    const QImage pixels = paint(dialog);
    // Column x of the dialog is column x + 10 of the picture, so blue comes first and red must not
    // appear.
    EXPECT_EQ(pixels.pixelColor(0, 0), kFirstShownColumn);
    EXPECT_EQ(pixels.pixelColor(0, 364), kFirstShownColumn);
    EXPECT_EQ(pixels.pixelColor(1, 100), kPaper);
    EXPECT_EQ(pixels.pixelColor(599, 364), kPaper);
}

TEST(ShowJoke, LinesStartAt40By90OneUnderTheOther)
{
    JokeFixture f;
    // Three lines written by the editor, the middle one empty: six empty records draw nothing.
    const JokeText joke = jokeOf({QStringLiteral("WWWW"), QString(), QStringLiteral("WWWW")});
    ShowJoke dialog(&joke, joke.LineCount, nullptr);
    const QImage pixels = paint(dialog);
    int left = 0;
    const QList<QPair<int, int>> bands = inkBands(pixels, &left);
    ASSERT_EQ(bands.size(), 2);
    // The first letter may begin a pixel or two to the right of its origin.
    EXPECT_GE(left, 40);
    EXPECT_LE(left, 42);
    const int h = lineHeight();
    EXPECT_GE(bands[0].first, 90);
    EXPECT_LT(bands[0].first, 90 + h);
    // The empty line between takes up its full height, so the second band lies two steps below the
    // first, not one.
    EXPECT_EQ(bands[1].first - bands[0].first, 2 * (h + 3)) << "line height of \"WWWW\" plus 3";
    // A W begins at its upper left, so the leftmost column and the first row meet in ink.
    EXPECT_EQ(pixels.pixelColor(left, bands[0].first).lightness() < 128, true) << "black text";
}

TEST(ShowJoke, AsManyLinesAsItIsTold)
{
    JokeFixture f;
    const JokeText joke = jokeOf({QStringLiteral("WWWW"), QStringLiteral("WWWW"), QStringLiteral("WWWW")});
    ShowJoke dialog(&joke, 2, nullptr);
    // Three records hold text, but the count passed to the dialog decides, not the joke's own
    // LineCount.
    EXPECT_EQ(inkBands(paint(dialog)).size(), 2);
}

TEST(ShowJoke, UnreadablePictureLeavesAPlainWhiteBackground)
{
    JokeFixture f;
    QFile damaged(f.Dirs.Data() + QStringLiteral("/joke.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("BM kaputt");
    // Closing writes the bytes out before the dialog reads the file.
    damaged.close();
    const JokeText joke = jokeOf({QStringLiteral("WWWW")});
    ShowJoke dialog(&joke, joke.LineCount, nullptr);
    const QImage pixels = paint(dialog);
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(pixels.pixelColor(599, 364), QColor(Qt::white));
    EXPECT_EQ(inkBands(pixels).size(), 1) << "the joke is still shown";
}

TEST(ShowJoke, DrawsInTheFaceChosenForJokes)
{
    JokeFixture f;
    const JokeText joke = jokeOf({QStringLiteral("Wal und Igel")});
    QList<QImage> drawn;
    for (const char *face : {"Liberation Serif", "Liberation Mono"}) {
        // The profile is written before the dialog is made. Both faces should be installed, or the
        // system could use the same substitute twice and the images would not differ.
        f.Profile(QByteArray("[Fonts]\r\nJokeFont=") + face + "\r\n");
        ShowJoke dialog(&joke, joke.LineCount, nullptr);
        drawn << paint(dialog);
    }
    EXPECT_NE(drawn[0], drawn[1]);
}
