// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/version.h"

namespace win {

// Copies a module's version information and looks up values in it by a path with backslashes. The
// type of the out pointer picks the VerQueryValue overload: a number for the translation, a text
// for a named string. Both set the pointer to null first and aim it into the caller's block only
// on success.
std::unique_ptr<VersionInfo> GetFileVersionInfo(const ResourceScript &module)
{
    const VersionInfo *info = module.versionInfo();
    return info ? std::make_unique<VersionInfo>(*info) : nullptr;
}

bool VerQueryValue(const VersionInfo &block, const QString &subBlock, const quint32 *&translation)
{
    translation = nullptr;
    if (subBlock.compare(QStringLiteral("\\VarFileInfo\\Translation"), Qt::CaseInsensitive) != 0 ||
        block.translations.isEmpty())
        return false;
    translation = &block.translations.first();
    return true;
}

bool VerQueryValue(const VersionInfo &block, const QString &subBlock, const QString *&text)
{
    text = nullptr;
    // The leading backslash makes the first part empty; without it there are only three parts and
    // the lookup fails.
    const QStringList parts = subBlock.split(QLatin1Char('\\'));
    // "", "StringFileInfo", block, name; names match regardless of case, as on Windows.
    if (parts.size() != 4 || !parts[0].isEmpty() ||
        parts[1].compare(QStringLiteral("StringFileInfo"), Qt::CaseInsensitive) != 0)
        return false;
    for (auto strings = block.strings.cbegin(); strings != block.strings.cend(); ++strings) {
        if (strings.key().compare(parts[2], Qt::CaseInsensitive) != 0)
            continue;
        for (auto value = strings.value().cbegin(); value != strings.value().cend(); ++value) {
            if (value.key().compare(parts[3], Qt::CaseInsensitive) == 0) {
                text = &value.value();
                return true;
            }
        }
        // The first block whose name matches decides; later ones are not searched for the value.
        return false;
    }
    return false;
}

} // namespace win
