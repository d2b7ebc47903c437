// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDC.h"

#include <QAbstractButton>
#include <QFont>
#include <QImage>

namespace win {
class TDialog;
}

// The big push button of the series dialogs: a light grey face with a three-dimensional edge, an icon at the
// left and the text to the right of it, red while the button has the focus. It takes the place of an
// owner-drawn control of the dialog's template and draws itself as the owner-draw requests came: in full, on
// a change of the pressed state, on a change of focus. Nothing is erased in between; what was drawn stays in
// the button's picture until drawn over.
class IconButton : public QAbstractButton
{
    Q_OBJECT

public:
    // Takes over the dialog's control of that number; a click gives the dialog the control's command.
    IconButton(win::TDialog *dialog, int controlId, int iconId);

    // The messages the series dialogs send their buttons directly from their paint handlers. A focus
    // message draws the focused or unfocused look and makes the next full redraw leave face and icon
    // alone; the activation message makes it draw them again.
    void EvSetFocus();
    void EvKillFocus();
    void EvActivate();
    // Asks for a full redraw, as an invalidated window got one.
    void Invalidate();
    // As just made, for a dialog used again: nothing drawn but the grey face, laid out for its text now.
    void Reset();

    // The button's picture as it shows now (what tests look at).
    QImage Render();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum Action { ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS };
    static constexpr unsigned ODS_SELECTED = 0x0001;
    static constexpr unsigned ODS_FOCUS = 0x0010;

    void SetupWindow();
    // Places icon and text for the current size and text.
    void Layout();
    // Carries out the redraws that size, text or pressed state have asked for since the last one.
    void CatchUp();
    void DrawItem(Action action);
    void ODADrawEntire(win::TDC &dc, unsigned state);
    void ODASelect(win::TDC &dc, unsigned state);
    void ODAFocus(win::TDC &dc, unsigned state);
    // A one-pixel outline of the rectangle from (l, t) to (r, b), right and bottom exclusive.
    static void Frame(win::TDC &dc, int l, int t, int r, int b, const QColor &brush);
    static void Fill(win::TDC &dc, int l, int t, int r, int b, const QColor &brush);
    QString ShownText() const;

    QImage Icon;
    const QColor FaceBrush{192, 192, 192};
    const QColor FrameBrush{0, 0, 0};
    const QColor HighlightBrush{255, 255, 255};
    const QColor ShadowBrush{128, 128, 128};
    QPoint IconPos;
    QPoint TextPos;
    QFont TextFont; // the button's font, or a smaller one where its text would not fit
    bool SkipFace = false;

    QImage Surface;
    QString LaidOutText;
    bool Focused = false;
    bool DrawnDown = false;
    bool EntireDue = true;
};
