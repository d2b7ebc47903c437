// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BackingStore.h"

#include <QWidget>

namespace win {

// A window that draws itself: Paint draws into its backing picture when a part of it is invalid,
// and a client device context may draw into it at any time.
class TWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TWindow(QWidget *parent = nullptr);

    // Runs SetupWindow once, as creating the window did on the original platform.
    void Create();
    void Invalidate(bool erase = true) { backing_.invalidateAll(erase); }
    TDC GetClientDC() { return backing_.clientDC(); }
    // Repaints invalid parts now (the pixels tests look at).
    void UpdateWindow();
    const QImage &BackingImage() const { return backing_.image(); }

protected:
    virtual void SetupWindow() {}
    virtual void Paint(TDC &dc, bool erase, const QRect &rect);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    BackingStore backing_;
    bool created_ = false;
};

} // namespace win
