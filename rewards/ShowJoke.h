// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCenterDialog.h"
#include "platform/TFont.h"
#include "resources/ResourceIds.h"

#include <QImage>

struct JokeText;

// The joke reward: the lines of a joke in black over the picture "joke.bmp", 600 x 365 pixels in the
// middle of the screen. The joke text is borrowed; the caller keeps it until the dialog is gone.
class ShowJoke : public TCenterDialog
{
    Q_OBJECT

public:
    ShowJoke(const JokeText *joke, qint16 lineCount, QWidget *parent, int templateId = res::IDD_JOKE);

protected:
    void SetupWindow() override;
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;

private:
    win::TFont JokeLineFont;
    // Without a readable "joke.bmp" the joke stands on white.
    QImage BackgroundBitmap;
    QString MeasureText;
    const JokeText *Joke;
    qint16 JokeLineCount;
};
