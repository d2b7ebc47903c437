// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScript.h"

#include "platform/core/ResourceScriptParser.h"

#include <QFile>

namespace win {

// Script text goes through the parser once, and lookups then read the finished tables. Menus,
// accelerators, dialogs and version information are returned as pointers into the script object,
// null when absent, so they must not outlive it.
ResourceScript ResourceScript::parse(const QByteArray &text, const QString &name, const QString &baseDir)
{
    return ResourceScriptParser(text, name, baseDir).run();
}

const ResourceScript &ResourceScript::application()
{
    static const ResourceScript script = [] {
        QFile file(QStringLiteral(":/pimo.rc"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The built-in resource script :/pimo.rc is missing");
        try {
            return parse(file.readAll(), QStringLiteral("pimo.rc"), QStringLiteral(":/"));
        } catch (const ResourceScriptError &error) {
            // qFatal does not return, so this path needs no script to hand back.
            qFatal("Broken built-in resource script: %s", error.what());
        }
    }();
    return script;
}

const QList<MenuItem> *ResourceScript::menu(int id) const
{
    const auto it = menus_.constFind(id);
    return it == menus_.cend() ? nullptr : &*it;
}

const QList<Accelerator> *ResourceScript::accelerators(int id) const
{
    const auto it = accelerators_.constFind(id);
    return it == accelerators_.cend() ? nullptr : &*it;
}

const DialogTemplate *ResourceScript::dialog(int id) const
{
    const auto it = dialogs_.constFind(id);
    return it == dialogs_.cend() ? nullptr : &*it;
}

// An absent id gives nullopt, which keeps it apart from a string that is stored empty.
std::optional<QString> ResourceScript::string(int id) const
{
    const auto it = strings_.constFind(id);
    if (it == strings_.cend())
        return std::nullopt;
    return *it;
}

const VersionInfo *ResourceScript::versionInfo() const
{
    return versionInfo_ ? &*versionInfo_ : nullptr;
}

QString ResourceScript::resourceFile(const QString &type, int id) const
{
    // Upper-casing lets "bitmap" find what is stored under "BITMAP"; an unknown type yields an
    // empty inner table, so the second lookup still works.
    return files_.value(type.toUpper()).value(id);
}

} // namespace win
