// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ResourceScriptError.h"

#include <QByteArray>
#include <QKeyCombination>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace win {

// Style names of a window, dialog or control: those the script (or the keyword's defaults) sets and
// those it clears with NOT. A NOT wins over every setting, wherever it stands.
struct StyleSet
{
    QStringList set;
    QStringList cleared;

    bool has(const QString &name) const { return set.contains(name) && !cleared.contains(name); }
};

struct MenuItem
{
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    QString text;
    int id = 0;            // command number; 0 for separators and popups
    StyleSet options;      // CHECKED, GRAYED, INACTIVE, MENUBREAK, MENUBARBREAK, HELP
    QList<MenuItem> items; // a popup's items
};

struct Accelerator
{
    QKeyCombination key;
    int command = 0;
};

struct DialogControl
{
    QString keyword;   // as the script names it, upper case: "PUSHBUTTON", "LTEXT", "CONTROL", ...
    QString className; // "BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX", "SCROLLBAR" or a class of its own
    QString text;      // for an icon given by number, that number in decimal
    int id = 0;
    StyleSet style; // WS_CHILD and WS_VISIBLE, the keyword's defaults, then what the script adds
    QRect rect;     // dialog units
};

struct DialogTemplate
{
    int id = 0;
    QRect rect; // dialog units
    QString caption;
    bool hasCaption = false;
    QString fontFace; // empty without FONT: the system font
    int fontPoints = 0;
    QString className; // CLASS, empty when the dialog has none
    StyleSet style;
    QList<DialogControl> controls;
};

struct VersionInfo
{
    QList<quint32> translations;                   // language << 16 | code page, e.g. 0x040704E4
    QMap<QString, QMap<QString, QString>> strings; // string block as written ("040704E4") -> key -> value
    QString fileVersion;                           // "1.75.0.0"
    QString productVersion;
};

// The program's resources, read from a script in a subset of the Windows resource-script syntax:
// menus, accelerator tables, string tables, dialog templates, the version block and files
// (bitmaps, icons, cursors, waves) by number.
class ResourceScript
{
public:
    // baseDir is where the file names of the script are resolved (":/" for the built-in script).
    // Throws ResourceScriptError naming the line of the first fault.
    static ResourceScript parse(const QByteArray &text, const QString &name, const QString &baseDir);
    // The script compiled into the program, parsed on first use.
    static const ResourceScript &application();

    const QList<MenuItem> *menu(int id) const;
    const QList<Accelerator> *accelerators(int id) const;
    const DialogTemplate *dialog(int id) const;
    std::optional<QString> string(int id) const;
    const VersionInfo *versionInfo() const;
    // The resolved path of a file resource; type is "BITMAP", "ICON", "CURSOR" or "WAVE" (any case).
    // Empty when there is none.
    QString resourceFile(const QString &type, int id) const;

private:
    friend class ResourceScriptParser;

    QMap<int, QList<MenuItem>> menus_;
    QMap<int, QList<Accelerator>> accelerators_;
    QMap<int, DialogTemplate> dialogs_;
    QMap<int, QString> strings_;
    std::optional<VersionInfo> versionInfo_;
    QMap<QString, QMap<int, QString>> files_; // type -> id -> path
};

} // namespace win
