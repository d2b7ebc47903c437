// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureLoader.h"

#include "platform/MessageBoxes.h"
#include "platform/core/Paths.h"

namespace win {

const QString &PictureLoader::CannotOpenMessage()
{
    static const QString message = QStringLiteral("Kann Bitmap-Datei nicht öffnen");
    return message;
}

std::unique_ptr<TDib> PictureLoader::Load(const QString &fileName, QWidget *parent)
{
    const QString path = Paths::findDataFile(fileName);
    std::unique_ptr<TDib> dib = path.isEmpty() ? nullptr : TDib::FromFile(path);
    if (!dib)
        MessageBox(parent, CannotOpenMessage(), ApplicationName(), MB_OK);
    return dib;
}

} // namespace win
