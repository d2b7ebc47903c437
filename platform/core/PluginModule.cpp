// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PluginModule.h"

#include <QPluginLoader>

namespace win {

// Construction only stores the path; loading waits for the first instance() call.
PluginModule::PluginModule(const QString &file) : file_(file) {}

QObject *PluginModule::instance()
{
    std::call_once(loaded_, [this] {
        QPluginLoader loader(file_);
        // The root object outlives this local loader, whose destructor does not unload the plugin.
        instance_ = loader.instance();
        if (!instance_)
            qWarning("Pimo: %s ist nicht verfügbar (%s).", qPrintable(file_),
                     qPrintable(loader.errorString()));
    });
    return instance_;
}

} // namespace win
