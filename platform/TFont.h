// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace win {

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// A logical font: a face with a cell height and an average character width in pixels. The QFont it
// becomes is sized so that its line height and average width reach what was asked for; a negative
// height asks for the character height instead of the cell height, as on the original platform.
class TFont
{
public:
    TFont(const QString &face, int height, int width = 0, int weight = FW_NORMAL, bool italic = false);
    // A font of the given point size, as dialog templates and the status bar name them.
    static TFont FromPoints(const QString &face, int points, int weight = FW_NORMAL);

    const QFont &font() const { return font_; }
    operator const QFont &() const { return font_; }

    // How many fonts have been sized in this process so far: each request is sized once.
    static int SizedFonts();

    // The face that fontconfig should be asked for in place of an old platform face name.
    static QString MapFace(const QString &face);

private:
    static QFont Sized(const QString &face, int height, int width, int weight, bool italic);

    QFont font_;
};

} // namespace win
