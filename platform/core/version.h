// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScript.h"

#include <memory>

namespace win {

// The version information of a module (its resource script's version block), read into a block of the
// caller's own. Null when the module has none.
std::unique_ptr<VersionInfo> GetFileVersionInfo(const ResourceScript &module);

// Looks up a value of the block by path. "\VarFileInfo\Translation" gives the first translation number
// (language in the high 16 bits, code page in the low ones); "\StringFileInfo\<eight hex digits>\<name>"
// gives a string value, the hex digits of the string block in either case. The result points into the
// block and lives as long as it does.
bool VerQueryValue(const VersionInfo &block, const QString &subBlock, const quint32 *&translation);
bool VerQueryValue(const VersionInfo &block, const QString &subBlock, const QString *&text);

} // namespace win
