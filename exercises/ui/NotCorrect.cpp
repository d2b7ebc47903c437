// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/NotCorrect.h"

#include "exercises/ui/IconButton.h"
#include "platform/colors.h"
#include "platform/core/ResourceScript.h"
#include "resources/ResourceIds.h"

NotCorrect::NotCorrect(QWidget *parent, int templateId)
    : TCenterDialog(parent, templateId),
      FaceBitmap(win::TDib::FromFile(
          win::ResourceScript::application().resourceFile(QStringLiteral("BITMAP"), res::IDB_SAD))),
      RetryButton(new IconButton(this, 1, res::IDI_OK)), SolveButton(new IconButton(this, 2, res::IDI_CANCEL))
{
}

void NotCorrect::Paint(win::TDC &dc, bool erase, const QRect &rect)
{
    TCenterDialog::Paint(dc, erase, rect);
    if (FaceBitmap) {
        // At the left edge, centred in the height of the whole window, frame and caption included.
        const QPoint clientOrigin = geometry().topLeft() - frameGeometry().topLeft();
        const int y = (frameGeometry().height() - FaceBitmap->Height()) / 2;
        const QImage figure = win::MapDialogGrey(FaceBitmap->Image(), palette());
        dc.BitBlt(QPoint(10, y) - clientOrigin, figure, figure.rect());
    }
    // Both buttons draw face and icon in full the next time.
    SolveButton->EvActivate();
    RetryButton->EvActivate();
}
