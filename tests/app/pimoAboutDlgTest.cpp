// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pimoAboutDlg.h"
#include "support/ScreenOverride.h"

#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Feeds the About dialog version resources of different completeness and reads back what its
// labels show. Each row supplies a script, or takes the application's own resources, and a new
// dialog is created from it. The text is then fetched by control number through label and compared
// with the row. Whatever the version block lacks must leave its label empty, or at the bare word
// "Version".
constexpr int kAboutTemplate = 22000;

// Parses the script from memory, so each case can stand here in full and needs no resource file.
win::ResourceScript script(const char *text)
{
    return win::ResourceScript::parse(QByteArray(text), QStringLiteral("test.rc"), QString());
}

const char *const NoVersionBlock = "STRINGTABLE\nBEGIN\n 1, \"x\"\nEND\n";

// Name and version are present, but without a Translation value nothing points to their block, so
// the dialog must show the same as with no version block.
const char *const NoTranslation = R"(VS_VERSION_INFO VERSIONINFO
FILEVERSION 1, 0, 0, 0
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040704E4"
        BEGIN
            VALUE "ProductName", "Pimo"
            VALUE "ProductVersion", "1.75"
        END
    END
END
)";

// The translation table names the block that counts; another block is never read.
const char *const EnglishWithSpecialBuild = R"(VS_VERSION_INFO VERSIONINFO
FILEVERSION 2, 0, 0, 0
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040704E4"
        BEGIN
            VALUE "ProductName", "Falsch"
            VALUE "ProductVersion", "0"
        END
        BLOCK "040904e4"
        BEGIN
            VALUE "ProductName", "Pimo"
            VALUE "ProductVersion", "2.0"
            VALUE "LegalCopyright", "(c) Test"
            VALUE "SpecialBuild", "Probe"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x0409, 1252
    END
END
)";

const char *const NameWithoutVersion = R"(VS_VERSION_INFO VERSIONINFO
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040704E4"
        BEGIN
            VALUE "ProductName", "Pimo"
            VALUE "LegalCopyright", "(c) Test"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x0407, 1252
    END
END
)";

// The marker keeps a control that doesn't exist apart from an empty label, which several rows
// expect.
QString label(const pimoAboutDlg &dialog, int id)
{
    const auto *control = dialog.ControlAs<QLabel>(id);
    return control ? control->text() : QStringLiteral("<missing>");
}

} // namespace

TEST(pimoAboutDlg, ShowsProductVersionAndCopyrightFromTheVersionBlock)
{
    struct Row
    {
        const char *Name;
        const char *Script; // null: the program's own resources
        QString Version;
        QString Copyright;
        QString Build;
    };
    const Row rows[] = {
        {"the program's own", nullptr, QStringLiteral("Pimo Version 1.75"),
         QStringLiteral("© 2026 Pimo-Team"), QString()},
        {"no version block", NoVersionBlock, QStringLiteral("Version"), QString(), QString()},
        {"no translation table", NoTranslation, QStringLiteral("Version"), QString(), QString()},
        {"block of the translation", EnglishWithSpecialBuild, QStringLiteral("Pimo Version 2.0"),
         QStringLiteral("(c) Test"), QStringLiteral("Probe")},
        {"name without version", NameWithoutVersion, QStringLiteral("Version"), QStringLiteral("(c) Test"),
         QString()},
    };
    ScreenOverride screen;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Declared before the dialog and therefore destroyed after it, so the resources outlast
        // the dialog that was given them.
        const win::ResourceScript module =
            row.Script ? script(row.Script) : win::ResourceScript::application();
        pimoAboutDlg dialog(nullptr, kAboutTemplate, module);
        dialog.Create();
        // Title and program name must be the same in every row, whatever the version block says.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Pimo"));
        // Searched by text among all labels, so the check doesn't depend on a control number.
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *l) {
            return l->text() == QStringLiteral("Pimo für Windows");
        }));
        EXPECT_EQ(label(dialog, 22001), row.Version);
        EXPECT_EQ(label(dialog, 22002), row.Copyright);
        EXPECT_EQ(label(dialog, 22003), row.Build);
    }
}
