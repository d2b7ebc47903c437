// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/readers.h"

#include "platform/core/ResourceScript.h"
#include "resources/ResourceIds.h"

namespace fuzz {

// Parses the bytes as a resource script and makes a few look-ups whose results are dropped. Either
// all of it returns, or a ResourceScriptError is thrown whose line and text are then checked; an
// exception of another type is not caught here.
QString ReadResourceScript(QByteArrayView input)
{
    const QByteArray text = input.toByteArray();
    try {
        const win::ResourceScript script =
            win::ResourceScript::parse(text, QStringLiteral("fuzz.rc"), QStringLiteral(":/"));
        // The look-ups the program makes at start.
        script.menu(res::IDM_MAIN);
        script.accelerators(100);
        script.dialog(3030);
        script.string(3300);
        script.versionInfo();
        script.resourceFile(QStringLiteral("bitmap"), 2675);
    } catch (const win::ResourceScriptError &error) {
        // One more than the line breaks: "a\n" counts as 2 lines, so an error reported at the very
        // end, after the last break, is still inside.
        const int lines = int(text.count('\n')) + 1;
        if (error.line() < 1 || error.line() > lines)
            return QStringLiteral("error in line %1 of a script of %2 lines: %3")
                .arg(error.line())
                .arg(lines)
                .arg(QString::fromUtf8(error.what()));
        if (!QByteArrayView(error.what()).startsWith("fuzz.rc:"))
            return QStringLiteral("error without the script's name: %1").arg(QString::fromUtf8(error.what()));
    }
    return {};
}

} // namespace fuzz
