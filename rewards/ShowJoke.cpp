// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/ShowJoke.h"

#include "platform/TDib.h"
#include "platform/core/Paths.h"
#include "rewards/JokeFile.h"
#include "settings/Profile.h"

namespace {

constexpr QSize kWindowSize(600, 365);
constexpr QPoint kFirstLine(40, 90);
constexpr int kLineGap = 3;
// The picture's leftmost columns stay hidden.
constexpr int kPictureLeft = 10;

QImage loadBackground()
{
    const QString path = win::Paths::findDataFile(QStringLiteral("joke.bmp"));
    const std::unique_ptr<win::TDib> dib = path.isEmpty() ? nullptr : win::TDib::FromFile(path);
    return dib ? dib->Image().convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

ShowJoke::ShowJoke(const JokeText *joke, qint16 lineCount, QWidget *parent, int templateId)
    : TCenterDialog(parent, templateId),
      JokeLineFont(settings::Profile::Read(settings::key::JokeFont), 20, 12, win::FW_NORMAL),
      BackgroundBitmap(loadBackground()), Joke(joke), JokeLineCount(lineCount)
{
}

void ShowJoke::SetupWindow()
{
    // The template's size is only a start; the joke needs the room of the picture.
    setFixedSize(kWindowSize);
    MeasureText = QStringLiteral("WWWW");
    TCenterDialog::SetupWindow();
}

void ShowJoke::Paint(win::TDC &dc, bool, const QRect &)
{
    // The lines are placed in the whole client area, whichever part is being repainted.
    const QRect client = rect();
    dc.FillRect(client, Qt::white);
    if (!BackgroundBitmap.isNull()) {
        const QRect source = QRect(kPictureLeft, 0, BackgroundBitmap.width(), BackgroundBitmap.height())
                                 .intersected(BackgroundBitmap.rect());
        dc.BitBlt(QPoint(0, 0), BackgroundBitmap, source, win::SRCCOPY);
    }
    if (!Joke)
        return;
    dc.SelectFont(JokeLineFont);
    const int lineHeight = dc.GetTextExtent(MeasureText).height();
    dc.SetBkMode(win::TRANSPARENT);
    dc.SetTextColor(Qt::black);
    for (int i = 0; i < JokeLineCount; ++i)
        dc.TextOut(client.left() + kFirstLine.x(), kFirstLine.y() + i * (lineHeight + kLineGap),
                   JokeFile::Line(*Joke, i));
}
