// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDib.h"
#include "platform/TWindow.h"

#include <QColor>
#include <QImage>
#include <QVector>
#include <memory>
#include <optional>

// The main window's client: a picture at its natural size in the top left corner, the window colour
// right of it and below it.
class TBmpViewWindow : public win::TWindow
{
    Q_OBJECT

public:
    explicit TBmpViewWindow(const QString &fileName);

    void SetPictureName(const QString &fileName);
    QString GetPictureName() const { return PictureFile; }
    bool LoadPicture();
    void UsePicture(std::unique_ptr<win::TDib> dib);
    bool RealizeViewPalette(bool repaint);
    quint32 GetRasterOp() const { return RasterOp; }

protected:
    void SetupWindow() override;
    void Paint(win::TDC &dc, bool erase, const QRect &rect) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QString PictureFile;
    std::unique_ptr<win::TDib> PictureDib;
    QImage PictureBitmap;
    std::optional<QVector<QRgb>> PicturePalette;
    QColor BackBrush;
    quint32 RasterOp;
    qint16 PictureWidth = 0;
    qint16 PictureHeight = 0;
    qint16 ColorCount = 0;
};
