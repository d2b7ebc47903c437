// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursor.h"

#include "platform/core/ResourceScript.h"

#include <QGuiApplication>
#include <QPixmap>

namespace win {

std::unique_ptr<QCursor> LoadCursor(int id)
{
    const QPixmap picture(ResourceScript::application().resourceFile(QStringLiteral("CURSOR"), id));
    if (picture.isNull())
        return nullptr;
    // The hot spot of the program's cursors is their top left corner.
    return std::make_unique<QCursor>(picture, 0, 0);
}

void SetCursor(const QCursor *cursor)
{
    if (!cursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(*cursor);
    else
        QGuiApplication::setOverrideCursor(*cursor);
}

} // namespace win
