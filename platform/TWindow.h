// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BackingStore.h"

#include <QWidget>
#include <optional>

namespace win {

// A window that draws itself through Paint. It paints straight onto the screen until something asks for
// its picture: a client device context, which may draw at any time, or a test reading its pixels. From
// then on it keeps a backing picture that Paint draws into when a part of it is invalid.
class TWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TWindow(QWidget *parent = nullptr);

    // Runs SetupWindow once, as creating the window did on the original platform.
    void Create();
    void Invalidate(bool erase = true);
    TDC GetClientDC() { return kept().clientDC(); }
    // Repaints invalid parts now (the pixels tests look at).
    void UpdateWindow();
    const QImage &BackingImage();

protected:
    virtual void SetupWindow() {}
    virtual void Paint(TDC &dc, bool erase, const QRect &rect);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    BackingStore &kept();

    // A window's picture takes as much memory as its area on screen, so most windows, whose Paint draws
    // all of them, keep none.
    std::optional<BackingStore> backing_;
    bool created_ = false;
};

} // namespace win
