// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDib.h"

#include <QString>
#include <memory>

class QWidget;

namespace win {

// A picture file as the background, the series and the picture reward load it: looked up among the data
// files and read; when that fails the user is told, over parent, that it cannot be opened.
class PictureLoader
{
public:
    static const QString &CannotOpenMessage();
    // nullptr, after the message, when the file is missing or no readable picture.
    static std::unique_ptr<TDib> Load(const QString &fileName, QWidget *parent);
};

} // namespace win
