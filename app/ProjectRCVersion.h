// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScript.h"

#include <memory>

// The program's version information as the about box shows it: product name, version, copyright line
// and special build, looked up in the string block of the first translation.
class ProjectRCVersion
{
public:
    explicit ProjectRCVersion(const win::ResourceScript &module);
    virtual ~ProjectRCVersion();

    // Each gives a text that lives as long as this object; false when it is not there.
    bool QueryProductName(const QString *&text) const;
    bool QueryProductVersion(const QString *&text) const;
    bool QueryLegalCopyright(const QString *&text) const;
    bool QuerySpecialBuild(const QString *&text) const;

private:
    bool QueryString(const char *name, const QString *&text) const;

    const quint32 *Translation = nullptr;
    std::unique_ptr<win::VersionInfo> VersionData;
};
