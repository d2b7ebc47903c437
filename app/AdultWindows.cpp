// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AdultWindows.h"

#include "platform/MessageBoxes.h"
#include "platform/core/Paths.h"
#include "platform/core/PluginModule.h"

#include <QCoreApplication>

namespace {

// Loads the module that implements the adults' windows and hands out its root object as an
// AdultWindows, or else a substitute whose windows show only an error message. The choice falls
// once, at the first call of real(), and holds for the rest of the process. Callers need no check
// of their own, because both outcomes answer the same interface.
constexpr auto kModuleFile = "/pimo_windows.so";

// Stands in for the windows of a broken installation: the adult learns why nothing opens.
class MissingWindows : public AdultWindows
{
public:
    std::optional<PractiseRequest> ShowProgress(RecordStore &, const QString &, const QString &,
                                                const std::optional<QString> &, QWidget *parent) override
    {
        Tell(parent);
        // No value means no practice request, so the caller has no series to start.
        return std::nullopt;
    }
    void ShowClasses(QWidget *parent, std::function<void(bool)>) override { Tell(parent); }
    void ShowWorksheets(QWidget *parent, std::function<void(bool)>) override { Tell(parent); }

private:
    static void Tell(QWidget *parent)
    {
        win::MessageBox(parent,
                        QStringLiteral("Dieses Fenster lässt sich nicht öffnen: Ein Teil von Pimo fehlt "
                                       "(pimo_windows.so). Bitte installieren Sie Pimo neu."),
                        QStringLiteral("Pimo"), win::MB_OK | win::MB_ICONEXCLAMATION);
    }
};

} // namespace

AdultWindows &AdultWindows::real()
{
    static win::PluginModule module(win::Paths::moduleDirectory() + QLatin1String(kModuleFile));
    static AdultWindows *const windows = [] {
        QObject *instance = module.instance();
        // Gives null both for a missing instance and for an object that declares another interface
        // string, so a module with a different version part ends at the substitute as well.
        auto *loaded = qobject_cast<AdultWindows *>(instance);
        // Static, because the reference that real() returns outlives this lambda.
        static MissingWindows missing;
        if (!loaded)
            return static_cast<AdultWindows *>(&missing);
        // The module's root object goes with the application, as every window does.
        instance->setParent(QCoreApplication::instance());
        return loaded;
    }();
    return *windows;
}
