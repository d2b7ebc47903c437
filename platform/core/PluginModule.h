// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <mutex>

namespace win {

// A module of the program (a Qt plugin in the module directory) that is loaded on its first use, so that
// the libraries behind it cost nothing until then. Loading is done once, from whichever thread asks
// first; a module that cannot be loaded is said once on standard error and then stays absent.
class PluginModule
{
public:
    // The module's file, usually in Paths::moduleDirectory().
    explicit PluginModule(const QString &file);

    // The module's root object, or nullptr when the module cannot be loaded.
    QObject *instance();
    template <class Interface> Interface *get() { return qobject_cast<Interface *>(instance()); }

private:
    QString file_;
    std::once_flag loaded_;
    QObject *instance_ = nullptr;
};

} // namespace win
