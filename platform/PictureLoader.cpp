// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureLoader.h"

#include "platform/MessageBoxes.h"
#include "platform/core/FileKeyedCache.h"
#include "platform/core/Paths.h"

namespace win {

// Load turns a picture name into a TDib by way of Paths::findDataFile; both ways to fail end in
// one message and a null result.
const QString &PictureLoader::CannotOpenMessage()
{
    static const QString message = QStringLiteral("Kann Bitmap-Datei nicht öffnen");
    return message;
}

std::unique_ptr<TDib> PictureLoader::Load(const QString &fileName, QWidget *parent)
{
    // Decoded once: the series' picture is the same at every series, a reward's picture often too.
    static FileKeyedCache<std::shared_ptr<const TDib>> decoded(4);
    const QString path = Paths::findDataFile(fileName);
    const std::shared_ptr<const TDib> dib =
        path.isEmpty() ? nullptr : decoded.Get(path, [](const QString &file) {
            return std::shared_ptr<const TDib>(TDib::FromFile(file));
        });
    if (!dib) {
        MessageBox(parent, CannotOpenMessage(), ApplicationName(), MB_OK);
        return nullptr;
    }
    return std::make_unique<TDib>(*dib); // the copy shares the decoded pixels
}

} // namespace win
