// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

namespace win {

// While it lives, Qt's own per-user settings (QtProject.conf, where the colour dialog keeps its custom
// colours) go to a directory of their own, removed afterwards: all of Pimo's settings live in pimo.ini,
// and a dialog leaves nothing else behind in the user's configuration.
class QtSettingsRedirect
{
public:
    QtSettingsRedirect();
    ~QtSettingsRedirect();
    QtSettingsRedirect(const QtSettingsRedirect &) = delete;
    QtSettingsRedirect &operator=(const QtSettingsRedirect &) = delete;

private:
    QTemporaryDir dir_;
};

} // namespace win
