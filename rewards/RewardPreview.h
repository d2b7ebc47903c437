// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// Shows one reward without playing a series, for screenshots and tests:
//   --show-joke N        the joke dialog with joke file N
//   --show-picture FILE  the picture window with that bitmap file
class RewardPreview
{
public:
    // The exit code once the reward was shown (or could not be), nullopt when the arguments ask for none.
    static std::optional<int> Run(const QStringList &arguments);

private:
    static int ShowJokeFile(const QString &number);
    static int ShowPicture(const QString &fileName);
};
