// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectRCVersion.h"

#include "platform/core/version.h"

// Reads the version block of a resource script once and answers the queries from it. The
// constructor keeps the block only if its translation value is found, so a set VersionData means
// that Translation may be read; the queries rely on that.
ProjectRCVersion::ProjectRCVersion(const win::ResourceScript &module)
    : VersionData(win::GetFileVersionInfo(module))
{
    // Without a translation table no string block can be named.
    if (VersionData &&
        !win::VerQueryValue(*VersionData, QStringLiteral("\\VarFileInfo\\Translation"), Translation))
        VersionData.reset();
}

ProjectRCVersion::~ProjectRCVersion() = default;

bool ProjectRCVersion::QueryProductName(const QString *&text) const
{
    return QueryString("ProductName", text);
}

bool ProjectRCVersion::QueryProductVersion(const QString *&text) const
{
    return QueryString("ProductVersion", text);
}

bool ProjectRCVersion::QueryLegalCopyright(const QString *&text) const
{
    return QueryString("LegalCopyright", text);
}

bool ProjectRCVersion::QuerySpecialBuild(const QString *&text) const
{
    return QueryString("SpecialBuild", text);
}

bool ProjectRCVersion::QueryString(const char *name, const QString *&text) const
{
    // Cleared first, so a caller gets null and not an old pointer when there is no version block.
    text = nullptr;
    if (!VersionData)
        return false;
    // The translation value becomes eight hex digits, padded with zeros: 0x040704b0 and
    // "ProductName" give \StringFileInfo\040704b0\ProductName.
    const QString path =
        QString::asprintf("\\StringFileInfo\\%08lx\\%s", static_cast<unsigned long>(*Translation), name);
    return win::VerQueryValue(*VersionData, path, text);
}
