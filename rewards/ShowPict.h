// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDialog.h"
#include "platform/TDib.h"
#include "platform/TScroller.h"
#include "resources/ResourceIds.h"

#include <QColor>
#include <QImage>
#include <memory>

// The picture reward: a window without title bar that shows a bitmap file unscaled in its top left
// corner, the window colour right of it and below it, and an "OK" button. On a display with square
// pixels the window takes the picture's size, though never more than the screen has room for: a larger
// picture scrolls, so that "OK" stays in reach. It opens in the middle of the screen.
class ShowPict : public win::TDialog
{
    Q_OBJECT

public:
    ShowPict(const QString &fileName, QWidget *parent, int templateId = res::IDD_PICTURE);

    bool IsPictureLoaded() const { return PictureLoaded; }

protected:
    void SetupWindow() override;
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool LoadPicture();
    void SetPicture(std::unique_ptr<win::TDib> dib);
    void UpdatePalette();
    void AdjustScroller();

    QString PictureFile;
    std::unique_ptr<win::TDib> Picture;
    QImage PictureBitmap;
    QColor BackgroundBrush;
    win::TScroller *Scroller;
    quint32 RasterOp;
    qint16 PictureWidth = 0;
    qint16 PictureHeight = 0;
    bool PictureLoaded = false;
};
