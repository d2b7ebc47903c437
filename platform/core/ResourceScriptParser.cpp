// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScriptParser.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace win {

namespace {

using Names = std::initializer_list<const char *>;

// Kinds that share the low bits of a style: naming one replaces another of its group, as when
// PUSHBUTTON ... BS_OWNERDRAW makes an owner-drawn button.
const std::array<Names, 5> exclusiveGroups = {{
    {"BS_PUSHBUTTON", "BS_DEFPUSHBUTTON", "BS_CHECKBOX", "BS_AUTOCHECKBOX", "BS_RADIOBUTTON", "BS_3STATE",
     "BS_AUTO3STATE", "BS_GROUPBOX", "BS_USERBUTTON", "BS_AUTORADIOBUTTON", "BS_PUSHBOX", "BS_OWNERDRAW"},
    {"SS_LEFT", "SS_CENTER", "SS_RIGHT", "SS_ICON", "SS_BLACKRECT", "SS_GRAYRECT", "SS_WHITERECT",
     "SS_BLACKFRAME", "SS_GRAYFRAME", "SS_WHITEFRAME", "SS_USERITEM", "SS_SIMPLE", "SS_LEFTNOWORDWRAP",
     "SS_OWNERDRAW", "SS_BITMAP", "SS_ENHMETAFILE", "SS_ETCHEDHORZ", "SS_ETCHEDVERT", "SS_ETCHEDFRAME"},
    {"ES_LEFT", "ES_CENTER", "ES_RIGHT"},
    {"CBS_SIMPLE", "CBS_DROPDOWN", "CBS_DROPDOWNLIST"},
    {"SBS_HORZ", "SBS_VERT"},
}};

// Styles that combine freely with the rest.
const std::array<Names, 8> flagStyles = {{
    {"WS_OVERLAPPED", "WS_POPUP", "WS_CHILD", "WS_MINIMIZE", "WS_VISIBLE", "WS_DISABLED", "WS_CLIPSIBLINGS",
     "WS_CLIPCHILDREN", "WS_MAXIMIZE", "WS_BORDER", "WS_DLGFRAME", "WS_VSCROLL", "WS_HSCROLL", "WS_SYSMENU",
     "WS_THICKFRAME", "WS_GROUP", "WS_TABSTOP", "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"},
    {"DS_ABSALIGN", "DS_SYSMODAL", "DS_LOCALEDIT", "DS_SETFONT", "DS_MODALFRAME", "DS_NOIDLEMSG",
     "DS_SETFOREGROUND", "DS_3DLOOK", "DS_FIXEDSYS", "DS_NOFAILCREATE", "DS_CONTROL", "DS_CENTER",
     "DS_CENTERMOUSE", "DS_CONTEXTHELP"},
    {"BS_LEFTTEXT", "BS_TEXT", "BS_ICON", "BS_BITMAP", "BS_LEFT", "BS_RIGHT", "BS_CENTER", "BS_TOP",
     "BS_BOTTOM", "BS_VCENTER", "BS_PUSHLIKE", "BS_MULTILINE", "BS_NOTIFY", "BS_FLAT", "BS_RIGHTBUTTON"},
    {"SS_NOPREFIX", "SS_NOTIFY", "SS_CENTERIMAGE", "SS_RIGHTJUST", "SS_REALSIZEIMAGE", "SS_SUNKEN",
     "SS_ENDELLIPSIS", "SS_PATHELLIPSIS", "SS_WORDELLIPSIS"},
    {"ES_MULTILINE", "ES_UPPERCASE", "ES_LOWERCASE", "ES_PASSWORD", "ES_AUTOVSCROLL", "ES_AUTOHSCROLL",
     "ES_NOHIDESEL", "ES_OEMCONVERT", "ES_READONLY", "ES_WANTRETURN", "ES_NUMBER"},
    {"LBS_NOTIFY", "LBS_SORT", "LBS_NOREDRAW", "LBS_MULTIPLESEL", "LBS_OWNERDRAWFIXED",
     "LBS_OWNERDRAWVARIABLE", "LBS_HASSTRINGS", "LBS_USETABSTOPS", "LBS_NOINTEGRALHEIGHT", "LBS_MULTICOLUMN",
     "LBS_WANTKEYBOARDINPUT", "LBS_EXTENDEDSEL", "LBS_DISABLENOSCROLL", "LBS_NODATA", "LBS_NOSEL"},
    {"CBS_OWNERDRAWFIXED", "CBS_OWNERDRAWVARIABLE", "CBS_AUTOHSCROLL", "CBS_OEMCONVERT", "CBS_SORT",
     "CBS_HASSTRINGS", "CBS_NOINTEGRALHEIGHT", "CBS_DISABLENOSCROLL", "CBS_UPPERCASE", "CBS_LOWERCASE"},
    {"SBS_TOPALIGN", "SBS_LEFTALIGN", "SBS_BOTTOMALIGN", "SBS_RIGHTALIGN", "SBS_SIZEBOXTOPLEFTALIGN",
     "SBS_SIZEBOXBOTTOMRIGHTALIGN", "SBS_SIZEBOX", "SBS_SIZEGRIP"},
}};

// Names that stand for several styles; each brings its parts along, so has("WS_BORDER") holds
// for a WS_CAPTION window.
struct CompositeStyle
{
    const char *name;
    // Added and cleared one level deep only, so a part that is itself composite needs its own
    // parts listed beside it, as WS_CAPTION has in WS_OVERLAPPEDWINDOW.
    Names parts;
};
const std::array<CompositeStyle, 9> compositeStyles = {{
    {"WS_CAPTION", {"WS_BORDER", "WS_DLGFRAME"}},
    {"WS_POPUPWINDOW", {"WS_POPUP", "WS_BORDER", "WS_SYSMENU"}},
    {"WS_OVERLAPPEDWINDOW",
     {"WS_OVERLAPPED", "WS_CAPTION", "WS_BORDER", "WS_DLGFRAME", "WS_SYSMENU", "WS_THICKFRAME",
      "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"}},
    {"WS_TILEDWINDOW",
     {"WS_OVERLAPPED", "WS_CAPTION", "WS_BORDER", "WS_DLGFRAME", "WS_SYSMENU", "WS_THICKFRAME",
      "WS_MINIMIZEBOX", "WS_MAXIMIZEBOX"}},
    {"WS_CHILDWINDOW", {"WS_CHILD"}},
    {"WS_TILED", {"WS_OVERLAPPED"}},
    {"WS_ICONIC", {"WS_MINIMIZE"}},
    {"WS_SIZEBOX", {"WS_THICKFRAME"}},
    {"LBS_STANDARD", {"LBS_NOTIFY", "LBS_SORT", "WS_VSCROLL", "WS_BORDER"}},
}};

// Returns an entry of the static table, or null for a name that stands only for itself. The
// comparison is case-sensitive.
const CompositeStyle *findComposite(const QString &name)
{
    for (const CompositeStyle &composite : compositeStyles) {
        if (name == QLatin1StringView(composite.name))
            return &composite;
    }
    return nullptr;
}

// Compares exactly; callers that accept any case pass the name in upper case. Passing Names by
// value copies no strings, only a view of the static list.
bool contains(Names names, const QString &name)
{
    for (const char *n : names) {
        if (name == QLatin1StringView(n))
            return true;
    }
    return false;
}

// A name found in none of the three tables makes styleExpression() reject the script, so a new
// style must be entered in one of them.
bool isKnownStyle(const QString &name)
{
    // A generic lambda, because the two arrays differ in size and so in type.
    const auto inAny = [&](const auto &groups) {
        return std::any_of(groups.begin(), groups.end(), [&](Names group) { return contains(group, name); });
    };
    return findComposite(name) || inAny(flagStyles) || inAny(exclusiveGroups);
}

void appendOnce(QStringList &list, const QString &name)
{
    if (!list.contains(name))
        list.append(name);
}

// Adds a name after removing the others of its exclusive group. With BS_PUSHBUTTON and WS_TABSTOP
// set, adding BS_OWNERDRAW leaves WS_TABSTOP and BS_OWNERDRAW. The cleared list is not touched, so
// an earlier NOT still wins.
void addStyle(StyleSet &style, const QString &name)
{
    for (Names group : exclusiveGroups) {
        // The name itself is spared, so that naming it again keeps its place in the list.
        if (contains(group, name))
            style.set.removeIf([&](const QString &n) { return n != name && contains(group, n); });
    }
    appendOnce(style.set, name);
    // The parts skip the group check above; none of those in the table belongs to an exclusive
    // group.
    if (const CompositeStyle *composite = findComposite(name)) {
        for (const char *part : composite->parts)
            appendOnce(style.set, QString::fromLatin1(part));
    }
}

// Only records the name as cleared and leaves it in the set list; StyleSet::has() weighs the two.
// NOT WS_CAPTION clears WS_BORDER and WS_DLGFRAME as well, even if another style brought them in.
void clearStyle(StyleSet &style, const QString &name)
{
    appendOnce(style.cleared, name);
    if (const CompositeStyle *composite = findComposite(name)) {
        for (const char *part : composite->parts)
            appendOnce(style.cleared, QString::fromLatin1(part));
    }
}

// Adds the names in order, so of two from one exclusive group the later one stays.
StyleSet styleOf(Names names)
{
    StyleSet style;
    for (const char *name : names)
        addStyle(style, QString::fromLatin1(name));
    return style;
}

// How the shorthand control statements are written and what they stand for.
enum class ControlForm {
    TextFirst, // keyword text, id, x, y, w, h [, style]
    IdFirst,   // keyword id, x, y, w, h [, style]
    Icon,      // ICON text, id, x, y [, w, h [, style]]
    Generic,   // CONTROL text, id, class, style, x, y, w, h
};
// One row per control keyword: the form decides the order in which control() reads the fields, and
// the defaults are the styles set beyond WS_CHILD and WS_VISIBLE.
struct ControlKind
{
    const char *keyword;
    ControlForm form;
    const char *className;
    Names defaults;
};
// CONTROL has neither class nor defaults here, because its statement spells out both class and
// style.
const std::array<ControlKind, 19> controlKinds = {{
    {"PUSHBUTTON", ControlForm::TextFirst, "BUTTON", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
    {"DEFPUSHBUTTON", ControlForm::TextFirst, "BUTTON", {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}},
    {"PUSHBOX", ControlForm::TextFirst, "BUTTON", {"BS_PUSHBOX", "WS_TABSTOP"}},
    {"CHECKBOX", ControlForm::TextFirst, "BUTTON", {"BS_CHECKBOX", "WS_TABSTOP"}},
    {"AUTOCHECKBOX", ControlForm::TextFirst, "BUTTON", {"BS_AUTOCHECKBOX", "WS_TABSTOP"}},
    {"STATE3", ControlForm::TextFirst, "BUTTON", {"BS_3STATE", "WS_TABSTOP"}},
    {"AUTO3STATE", ControlForm::TextFirst, "BUTTON", {"BS_AUTO3STATE", "WS_TABSTOP"}},
    {"RADIOBUTTON", ControlForm::TextFirst, "BUTTON", {"BS_RADIOBUTTON", "WS_TABSTOP"}},
    {"AUTORADIOBUTTON", ControlForm::TextFirst, "BUTTON", {"BS_AUTORADIOBUTTON", "WS_TABSTOP"}},
    {"GROUPBOX", ControlForm::TextFirst, "BUTTON", {"BS_GROUPBOX"}},
    {"LTEXT", ControlForm::TextFirst, "STATIC", {"SS_LEFT", "WS_GROUP"}},
    {"CTEXT", ControlForm::TextFirst, "STATIC", {"SS_CENTER", "WS_GROUP"}},
    {"RTEXT", ControlForm::TextFirst, "STATIC", {"SS_RIGHT", "WS_GROUP"}},
    {"ICON", ControlForm::Icon, "STATIC", {"SS_ICON"}},
    {"EDITTEXT", ControlForm::IdFirst, "EDIT", {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}},
    {"LISTBOX", ControlForm::IdFirst, "LISTBOX", {"LBS_NOTIFY", "WS_BORDER"}},
    {"COMBOBOX", ControlForm::IdFirst, "COMBOBOX", {"CBS_SIMPLE", "WS_TABSTOP"}},
    {"SCROLLBAR", ControlForm::IdFirst, "SCROLLBAR", {"SBS_HORZ"}},
    {"CONTROL", ControlForm::Generic, "", {}},
}};

// The styles a control of the kind has before its script adds any, worked out once per kind: a dialog
// has dozens of controls, and the built-in script is read at every start.
const StyleSet &defaultStyle(const ControlKind &kind)
{
    // Filled on the first call, with one entry for each row of controlKinds at the same index.
    static const std::array<StyleSet, controlKinds.size()> styles = [] {
        std::array<StyleSet, controlKinds.size()> all;
        for (std::size_t i = 0; i < controlKinds.size(); ++i) {
            all[i] = styleOf({"WS_CHILD", "WS_VISIBLE"});
            for (const char *name : controlKinds[i].defaults)
                addStyle(all[i], QString::fromLatin1(name));
        }
        return all;
    }();
    // The index comes from the address of kind, which must therefore be an element of controlKinds
    // itself; a copy of a row would give a meaningless index.
    return styles[std::size_t(&kind - controlKinds.data())];
}

// control() brings these class names to upper case and leaves other classes as written.
const Names standardClasses = {"BUTTON", "STATIC", "EDIT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};

struct VirtualKey
{
    const char *name;
    Qt::Key key;
};
// The function keys are missing here because virtualKey() works them out from their number.
const std::array<VirtualKey, 15> virtualKeys = {{
    {"VK_BACK", Qt::Key_Backspace},
    {"VK_TAB", Qt::Key_Tab},
    {"VK_RETURN", Qt::Key_Return},
    {"VK_ESCAPE", Qt::Key_Escape},
    {"VK_SPACE", Qt::Key_Space},
    {"VK_PRIOR", Qt::Key_PageUp},
    {"VK_NEXT", Qt::Key_PageDown},
    {"VK_END", Qt::Key_End},
    {"VK_HOME", Qt::Key_Home},
    {"VK_LEFT", Qt::Key_Left},
    {"VK_UP", Qt::Key_Up},
    {"VK_RIGHT", Qt::Key_Right},
    {"VK_DOWN", Qt::Key_Down},
    {"VK_INSERT", Qt::Key_Insert},
    {"VK_DELETE", Qt::Key_Delete},
}};

// Looks a name up in the table, then tries the function keys. Names must be in upper case; an
// unknown one gives nullopt, which accelerator() reports with its line.
std::optional<Qt::Key> virtualKey(const QString &name)
{
    for (const VirtualKey &vk : virtualKeys) {
        if (name == QLatin1StringView(vk.name))
            return vk.key;
    }
    if (name.startsWith(QLatin1StringView("VK_F"))) {
        bool ok = false;
        const int n = name.mid(4).toInt(&ok);
        // Comparing with the number written back rejects leading zeros, so VK_F05 is unknown.
        // VK_F5 gives n = 5 and the key four after Qt::Key_F1, since Qt numbers these keys in
        // sequence.
        if (ok && n >= 1 && n <= 24 && name.mid(4) == QString::number(n))
            return Qt::Key(Qt::Key_F1 + n - 1);
    }
    return std::nullopt;
}

const Names memoryOptions = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL"};
const Names menuOptionNames = {"CHECKED", "GRAYED", "INACTIVE", "MENUBREAK", "MENUBARBREAK", "HELP"};
// These upper-case words are also the keys under which file() stores the paths.
const Names fileTypes = {"BITMAP", "ICON", "CURSOR", "WAVE"};

} // namespace

// The whole text is split into tokens here, so a fault of the lexer anywhere in the script is
// thrown before the first statement is read.
ResourceScriptParser::ResourceScriptParser(const QByteArray &text, const QString &scriptName,
                                           const QString &baseDir)
    : tokens_(ResourceScriptLexer::tokenize(text, scriptName)), scriptName_(scriptName), baseDir_(baseDir)
{
}

// Reads the script by recursive descent, with one method for each construct and one token of
// look-ahead. Each statement() takes at least one token or throws, so the loop ends; the result is
// returned only when all statements were read without a fault.
ResourceScript ResourceScriptParser::run()
{
    while (peek().kind != ResourceToken::Kind::End)
        statement();
    return script_;
}

void ResourceScriptParser::statement()
{
    const ResourceToken &token = peek();
    // Kept before more tokens are taken, so that a duplicate is reported where its statement
    // begins.
    const int line = token.line;
    if (atName(u"STRINGTABLE")) {
        stringTable();
        return;
    }
    // The one resource that may start with a name instead of a number.
    if (atName(u"VS_VERSION_INFO")) {
        take();
        if (!atName(u"VERSIONINFO"))
            fail(QStringLiteral("expected VERSIONINFO"));
        take();
        versionInfo(line);
        return;
    }
    if (token.kind == ResourceToken::Kind::Name)
        fail(QStringLiteral("unknown statement '%1'").arg(token.text));
    // A minus sign is let through so that number() can report an id such as -5 as out of range.
    if (token.kind != ResourceToken::Kind::Number && !atPunct(u'-'))
        fail(QStringLiteral("expected a statement"));
    // Resource ids are unsigned 16-bit numbers.
    const int id = number(0, 0xFFFF);
    const ResourceToken type = take();
    const QString keyword = type.text.toUpper();
    if (type.kind != ResourceToken::Kind::Name)
        fail(type.line, QStringLiteral("expected a resource type"));
    // The keyword has been taken, so each of these methods starts at the token after it. For
    // VERSIONINFO the number is dropped, as a script has one version block at most.
    if (keyword == u"MENU")
        menu(id, line);
    else if (keyword == u"ACCELERATORS")
        acceleratorTable(id, line);
    else if (keyword == u"DIALOG")
        dialog(id, line);
    else if (keyword == u"VERSIONINFO")
        versionInfo(line);
    else if (contains(fileTypes, keyword))
        file(keyword, id, line);
    else
        fail(type.line, QStringLiteral("unknown resource type '%1'").arg(type.text));
}

void ResourceScriptParser::stringTable()
{
    // The STRINGTABLE keyword that statement() has only looked at.
    take();
    skipMemoryOptions();
    const int open = openBlock();
    while (!closeBlock(open)) {
        const int line = peek().line;
        const int id = number(0, 0xFFFF);
        // The comma between number and text is optional, so the result is ignored.
        takePunct(u',');
        const QString text = string();
        // All string tables of a script fill the same map, so a number may not come back in
        // another table either.
        if (script_.strings_.contains(id))
            fail(line, QStringLiteral("duplicate string %1").arg(id));
        script_.strings_.insert(id, text);
    }
}

void ResourceScriptParser::menu(int id, int line)
{
    if (script_.menus_.contains(id))
        fail(line, QStringLiteral("duplicate menu %1").arg(id));
    skipMemoryOptions();
    // Stored only once the whole body has been read.
    script_.menus_.insert(id, menuBody());
}

// Reads one block of items. menuEntry() calls it again for each popup, so menus nest as deep as
// the script does.
QList<MenuItem> ResourceScriptParser::menuBody()
{
    QList<MenuItem> items;
    const int open = openBlock();
    while (!closeBlock(open))
        items.append(menuEntry());
    return items;
}

MenuItem ResourceScriptParser::menuEntry()
{
    MenuItem item;
    if (atName(u"MENUITEM")) {
        take();
        // A separator has neither text, number nor options, so the entry ends here.
        if (atName(u"SEPARATOR")) {
            take();
            item.kind = MenuItem::Kind::Separator;
            return item;
        }
        item.kind = MenuItem::Kind::Command;
        item.text = string();
        expectPunct(u',');
        item.id = number(0, 0xFFFF);
        item.options = menuOptions();
        return item;
    }
    if (atName(u"POPUP")) {
        take();
        item.kind = MenuItem::Kind::Popup;
        item.text = string();
        item.options = menuOptions();
        // The popup's own block follows its options, with its own BEGIN and END.
        item.items = menuBody();
        return item;
    }
    // A name gets a message of its own that quotes it, as it is probably a misspelt keyword.
    if (peek().kind == ResourceToken::Kind::Name)
        fail(QStringLiteral("unknown menu statement '%1'").arg(peek().text));
    fail(QStringLiteral("expected MENUITEM, POPUP or END"));
}

StyleSet ResourceScriptParser::menuOptions()
{
    // Options follow after a comma or a blank, as the resource compiler allows.
    StyleSet options;
    // After a comma an option must follow; without one, the first token that is no option ends the
    // list and stays for the caller. In "GRAYED CHECKED END" the first two are taken and END is
    // left for closeBlock().
    for (;;) {
        const bool comma = takePunct(u',');
        const QString name = peek().text.toUpper();
        // The kind is tested too, since a quoted "GRAYED" has the same text as the keyword.
        if (peek().kind == ResourceToken::Kind::Name && contains(menuOptionNames, name)) {
            take();
            appendOnce(options.set, name);
        } else if (comma) {
            fail(QStringLiteral("unknown menu option '%1'").arg(peek().text));
        } else {
            return options;
        }
    }
}

void ResourceScriptParser::acceleratorTable(int id, int line)
{
    if (script_.accelerators_.contains(id))
        fail(line, QStringLiteral("duplicate accelerator table %1").arg(id));
    skipMemoryOptions();
    QList<Accelerator> table;
    const int open = openBlock();
    // The entries stay in script order, and a key given twice is kept twice.
    while (!closeBlock(open))
        table.append(accelerator());
    script_.accelerators_.insert(id, table);
}

Accelerator ResourceScriptParser::accelerator()
{
    // Kept to the end, because the missing VIRTKEY is reported on the line of the key.
    const ResourceToken event = take();
    std::optional<Qt::Key> key;
    if (event.kind == ResourceToken::Kind::Name) {
        key = virtualKey(event.text);
        if (!key)
            fail(event.line, QStringLiteral("unknown virtual key '%1'").arg(event.text));
    } else if (event.kind == ResourceToken::Kind::String) {
        // A string of any other length becomes the null character, which lies outside both ranges
        // and so fails below.
        const QChar c = event.text.size() == 1 ? event.text[0] : QChar();
        // For these characters Qt::Key has the same value as the character code: "A" is 0x41, as
        // is Qt::Key_A. Lower-case letters are refused.
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            key = Qt::Key(c.unicode());
        else
            fail(event.line, QStringLiteral("a virtual key must be one of \"A\" to \"Z\" or \"0\" to \"9\""));
    } else {
        fail(event.line, QStringLiteral("expected a key"));
    }
    expectPunct(u',');
    Accelerator accelerator;
    accelerator.command = number(0, 0xFFFF);
    Qt::KeyboardModifiers modifiers;
    bool virtkey = false;
    // Unlike menu options, each option here needs its comma.
    while (takePunct(u',')) {
        const QString option = peek().text.toUpper();
        if (peek().kind != ResourceToken::Kind::Name)
            fail(QStringLiteral("expected an accelerator option"));
        // NOINVERT is accepted without effect.
        if (option == u"VIRTKEY")
            virtkey = true;
        else if (option == u"SHIFT")
            modifiers |= Qt::ShiftModifier;
        else if (option == u"CONTROL")
            modifiers |= Qt::ControlModifier;
        else if (option == u"ALT")
            modifiers |= Qt::AltModifier;
        else if (option != u"NOINVERT")
            fail(QStringLiteral("unknown accelerator option '%1'").arg(peek().text));
        // Taken only once it is recognized, so that the errors above still point at it.
        take();
    }
    // Can be judged only after the loop, as VIRTKEY may stand at any place among the options.
    if (!virtkey)
        fail(event.line, QStringLiteral("only VIRTKEY accelerators are supported"));
    // key has a value here, since each branch above that found none has thrown.
    accelerator.key = QKeyCombination(modifiers, *key);
    return accelerator;
}

void ResourceScriptParser::dialog(int id, int line)
{
    if (script_.dialogs_.contains(id))
        fail(line, QStringLiteral("duplicate dialog %1").arg(id));
    skipMemoryOptions();
    DialogTemplate dialog;
    dialog.id = id;
    // A position may be negative within 16 signed bits; the width and height below may not.
    const int x = number(-0x8000, 0x7FFF);
    expectPunct(u',');
    const int y = number(-0x8000, 0x7FFF);
    expectPunct(u',');
    const int w = number(0, 0x7FFF);
    expectPunct(u',');
    const int h = number(0, 0x7FFF);
    dialog.rect = QRect(x, y, w, h);

    bool gotStyle = false;
    bool gotFont = false;
    // The statements before the block may come in any order. A second CAPTION, FONT or CLASS
    // replaces the first, while a second STYLE adds to the same set.
    while (!atName(u"BEGIN") && !atPunct(u'{')) {
        if (peek().kind != ResourceToken::Kind::Name)
            fail(QStringLiteral("expected BEGIN"));
        const ResourceToken statement = take();
        const QString keyword = statement.text.toUpper();
        if (keyword == u"STYLE") {
            styleExpression(dialog.style);
            gotStyle = true;
        } else if (keyword == u"CAPTION") {
            dialog.caption = string();
            dialog.hasCaption = true;
        } else if (keyword == u"FONT") {
            dialog.fontPoints = number(1, 0x7FFF);
            expectPunct(u',');
            dialog.fontFace = string();
            gotFont = true;
        } else if (keyword == u"CLASS") {
            dialog.className = windowClass();
        } else {
            fail(statement.line, QStringLiteral("unknown dialog statement '%1'").arg(statement.text));
        }
    }
    // What the resource compiler adds by itself.
    if (!gotStyle) {
        for (const char *name : {"WS_POPUP", "WS_BORDER", "WS_SYSMENU"})
            addStyle(dialog.style, QString::fromLatin1(name));
    }
    // Holds with or without STYLE, but a NOT WS_CAPTION there still wins, because adding does not
    // undo clearing.
    if (dialog.hasCaption)
        addStyle(dialog.style, QStringLiteral("WS_CAPTION"));
    if (gotFont)
        addStyle(dialog.style, QStringLiteral("DS_SETFONT"));

    const int open = openBlock();
    while (!closeBlock(open))
        dialog.controls.append(control());
    // Stored only after its block is closed, with the controls in script order.
    script_.dialogs_.insert(id, dialog);
}

// Reads one control statement. The keyword picks a row of controlKinds, and its form then decides
// which fields are read and in what order. Each comma is checked on the way, so a missing field
// fails on the spot.
DialogControl ResourceScriptParser::control()
{
    if (peek().kind != ResourceToken::Kind::Name)
        fail(QStringLiteral("expected a control or END"));
    const ResourceToken keywordToken = take();
    DialogControl control;
    control.keyword = keywordToken.text.toUpper();
    const ControlKind *kind = nullptr;
    // A reference, not a copy: defaultStyle() works out its index from the address of the row.
    for (const ControlKind &k : controlKinds) {
        if (control.keyword == QLatin1StringView(k.keyword))
            kind = &k;
    }
    if (!kind)
        fail(keywordToken.line, QStringLiteral("unknown control '%1'").arg(keywordToken.text));

    control.className = QString::fromLatin1(kind->className);
    // A copy of the shared defaults, so the styles this script adds touch this control alone.
    control.style = defaultStyle(*kind);

    if (kind->form != ControlForm::IdFirst) {
        // Only ICON and CONTROL accept a number or bare name as text; the text-first keywords need
        // a string.
        control.text = controlText(kind->form != ControlForm::TextFirst);
        expectPunct(u',');
    }
    // -1 is allowed and kept apart from 65535, which stays as written.
    control.id = number(-1, 0xFFFF);
    expectPunct(u',');
    if (kind->form == ControlForm::Generic) {
        control.className = windowClass();
        // "Button" and "BUTTON" thus give the same class name, while the case of other classes is
        // kept.
        if (contains(standardClasses, control.className.toUpper()))
            control.className = control.className.toUpper();
        expectPunct(u',');
        styleExpression(control.style);
        expectPunct(u',');
    }
    const int x = number(-0x8000, 0x7FFF);
    expectPunct(u',');
    const int y = number(-0x8000, 0x7FFF);
    int w = 0;
    int h = 0;
    // An icon takes its size from its picture; the script may give one anyway.
    if (kind->form != ControlForm::Icon || atPunct(u',')) {
        expectPunct(u',');
        w = number(0, 0x7FFF);
        expectPunct(u',');
        h = number(0, 0x7FFF);
    }
    control.rect = QRect(x, y, w, h);
    // CONTROL had its style before the position, so a further comma is left alone here and fails
    // as the start of the next control.
    if (kind->form != ControlForm::Generic && takePunct(u','))
        styleExpression(control.style);
    return control;
}

void ResourceScriptParser::versionInfo(int line)
{
    if (script_.versionInfo_)
        fail(line, QStringLiteral("duplicate VERSIONINFO"));
    VersionInfo info;
    // The fixed fields come before the block, in any order. Only the two versions are kept; the
    // other values are read past.
    while (!atName(u"BEGIN") && !atPunct(u'{')) {
        if (peek().kind != ResourceToken::Kind::Name)
            fail(QStringLiteral("expected BEGIN"));
        const ResourceToken statement = take();
        const QString keyword = statement.text.toUpper();
        if (keyword == u"FILEVERSION")
            info.fileVersion = versionNumbers();
        else if (keyword == u"PRODUCTVERSION")
            info.productVersion = versionNumbers();
        else if (keyword == u"FILEFLAGSMASK" || keyword == u"FILEFLAGS" || keyword == u"FILEOS" ||
                 keyword == u"FILETYPE" || keyword == u"FILESUBTYPE")
            skipVersionValue();
        else
            fail(statement.line, QStringLiteral("unknown VERSIONINFO statement '%1'").arg(statement.text));
    }
    const int open = openBlock();
    while (!closeBlock(open)) {
        expectName(u"BLOCK");
        const int blockLine = peek().line;
        const QString name = string();
        // The names of these blocks are strings and must match in case, unlike the keywords.
        if (name == u"StringFileInfo")
            stringFileInfo(info);
        else if (name == u"VarFileInfo")
            varFileInfo(info);
        else
            fail(blockLine, QStringLiteral("unknown version block \"%1\"").arg(name));
    }
    // Set at the very end, after both kinds of block have filled info.
    script_.versionInfo_ = info;
}

QString ResourceScriptParser::versionNumbers()
{
    QStringList parts{QString::number(number(0, 0xFFFF))};
    // A comma after the fourth number is not taken, and versionInfo() then fails on it.
    while (parts.size() < 4 && takePunct(u','))
        parts.append(QString::number(number(0, 0xFFFF)));
    return parts.join(u'.');
}

void ResourceScriptParser::skipVersionValue()
{
    // Flag words such as VS_FF_DEBUG | VS_FF_PRERELEASE or VOS__WINDOWS16: nothing here reads them.
    do {
        const ResourceToken value = take();
        if (value.kind != ResourceToken::Kind::Number && value.kind != ResourceToken::Kind::Name)
            fail(value.line, QStringLiteral("expected a number"));
    } while (takePunct(u'|'));
}

void ResourceScriptParser::stringFileInfo(VersionInfo &info)
{
    const int open = openBlock();
    while (!closeBlock(open)) {
        expectName(u"BLOCK");
        const QString block = string();
        // Creates the block on first sight; a block of the same name later in the script adds to
        // the same map. Nothing else is inserted into info.strings while the reference is in use.
        QMap<QString, QString> &values = info.strings[block];
        const int blockOpen = openBlock();
        while (!closeBlock(blockOpen)) {
            expectName(u"VALUE");
            const QString key = string();
            expectPunct(u',');
            // A key given twice in a block keeps its last value.
            values.insert(key, string());
        }
    }
}

void ResourceScriptParser::varFileInfo(VersionInfo &info)
{
    const int open = openBlock();
    while (!closeBlock(open)) {
        expectName(u"VALUE");
        const int line = peek().line;
        if (string() != u"Translation")
            fail(line, QStringLiteral("expected \"Translation\""));
        // Any number of language and code page pairs may follow. The loop only looks at the next
        // comma, because expectPunct() at its top takes it.
        do {
            expectPunct(u',');
            // Made unsigned before the shift below, as a language of 0x8000 or more would not fit
            // a signed 32-bit result.
            const quint32 language = quint32(number(0, 0xFFFF));
            expectPunct(u',');
            const quint32 codePage = quint32(number(0, 0xFFFF));
            // Language 0x0407 and code page 1252, which is 0x04E4, give 0x040704E4.
            info.translations.append(language << 16 | codePage);
        } while (atPunct(u','));
    }
}

void ResourceScriptParser::file(const QString &type, int id, int line)
{
    skipMemoryOptions();
    const QString name = string();
    if (name.isEmpty())
        fail(line, QStringLiteral("empty file name"));
    // Ids are counted per type, so BITMAP 1 and ICON 1 can stand side by side.
    QMap<int, QString> &files = script_.files_[type];
    if (files.contains(id))
        fail(line, QStringLiteral("duplicate %1 %2").arg(type).arg(id));
    // With the base ":/" the name "a.bmp" becomes ":/a.bmp"; an absolute name stays as it is.
    // Whether the file exists is not checked here.
    files.insert(id, baseDir_.isEmpty() ? name : QDir(baseDir_).filePath(name));
}

// Reads names joined by '|' into a set that may already hold defaults. NOT applies to the one name
// after it: "NOT WS_VISIBLE | WS_BORDER" clears the first and adds the second.
void ResourceScriptParser::styleExpression(StyleSet &style)
{
    do {
        const bool negated = atName(u"NOT");
        if (negated)
            take();
        const ResourceToken name = take();
        if (name.kind != ResourceToken::Kind::Name)
            fail(name.line, QStringLiteral("expected a style name"));
        // Style names must match in case, while NOT itself may be written in any case. Numeric
        // styles are refused by the check above.
        if (!isKnownStyle(name.text))
            fail(name.line, QStringLiteral("unknown style '%1'").arg(name.text));
        if (negated)
            clearStyle(style, name.text);
        else
            addStyle(style, name.text);
    } while (takePunct(u'|'));
}

QString ResourceScriptParser::controlText(bool numberOrName)
{
    const ResourceToken &token = peek();
    if (token.kind == ResourceToken::Kind::String)
        return take().text;
    // The number is written back in decimal, so 0x10 becomes "16".
    if (numberOrName && (token.kind == ResourceToken::Kind::Number || atPunct(u'-')))
        return QString::number(number(-0x8000, 0xFFFF));
    // A bare name is returned as written and cannot be told from a quoted one afterwards.
    if (numberOrName && token.kind == ResourceToken::Kind::Name)
        return take().text;
    fail(QStringLiteral("expected a string"));
}

// The class may be quoted or bare; both give the same text.
QString ResourceScriptParser::windowClass()
{
    if (peek().kind != ResourceToken::Kind::String && peek().kind != ResourceToken::Kind::Name)
        fail(QStringLiteral("expected a class name"));
    return take().text;
}

bool ResourceScriptParser::atName(QStringView keyword) const
{
    // The kind must match as well, or a string "END" would close a block.
    return peek().kind == ResourceToken::Kind::Name && peek().text.compare(keyword, Qt::CaseInsensitive) == 0;
}

bool ResourceScriptParser::atPunct(QChar c) const
{
    return peek().kind == ResourceToken::Kind::Punct && peek().text == c;
}

// Takes the character if it comes next and otherwise leaves the position alone, so callers use it
// both for optional commas and to drive their loops.
bool ResourceScriptParser::takePunct(QChar c)
{
    if (!atPunct(c))
        return false;
    take();
    return true;
}

void ResourceScriptParser::expectPunct(QChar c)
{
    if (!takePunct(c))
        fail(QStringLiteral("expected '%1'").arg(c));
}

void ResourceScriptParser::expectName(QStringView keyword)
{
    if (!atName(keyword))
        fail(QStringLiteral("expected %1").arg(keyword));
    take();
}

// Reads a number with an optional minus sign, which the lexer delivers as a token of its own. Both
// limits are included in the range.
int ResourceScriptParser::number(int min, int max)
{
    const bool negative = atPunct(u'-');
    // The line of the sign if there is one, so that a range error points to where the number
    // starts.
    const int line = peek().line;
    if (negative)
        take();
    if (peek().kind != ResourceToken::Kind::Number)
        fail(QStringLiteral("expected a number"));
    const ResourceToken token = take();
    // The lexer limits numbers to 32 unsigned bits, so negating one cannot overflow 64 bits. Past
    // the range check the value fits an int.
    const qint64 value = negative ? -token.number : token.number;
    if (value < min || value > max)
        fail(line, QStringLiteral("number %1%2 out of range").arg(negative ? "-" : "", token.text));
    return int(value);
}

QString ResourceScriptParser::string()
{
    if (peek().kind != ResourceToken::Kind::String)
        fail(QStringLiteral("expected a string"));
    return take().text;
}

int ResourceScriptParser::openBlock()
{
    if (!atName(u"BEGIN") && !atPunct(u'{'))
        fail(QStringLiteral("expected BEGIN"));
    // The caller hands this line to closeBlock(), which names it if the block is never closed.
    return take().line;
}

// Called before each entry of a block: takes the end and returns true, or returns false with
// nothing taken. END and '}' are interchangeable, whichever way the block was opened.
bool ResourceScriptParser::closeBlock(int openLine)
{
    // Tested first, so that a block left open is blamed on its beginning and not on the last line
    // of the script.
    if (peek().kind == ResourceToken::Kind::End)
        fail(openLine, QStringLiteral("missing END of the block begun here"));
    if (!atName(u"END") && !atPunct(u'}'))
        return false;
    take();
    return true;
}

void ResourceScriptParser::skipMemoryOptions()
{
    // Loading hints of 16-bit Windows; they mean nothing here.
    while (peek().kind == ResourceToken::Kind::Name && contains(memoryOptions, peek().text.toUpper()))
        take();
}

// Blames the line of the next token, so it must be called before the faulty token is taken; after
// that the other overload needs the saved line.
void ResourceScriptParser::fail(const QString &message) const
{
    fail(peek().line, message);
}

void ResourceScriptParser::fail(int line, const QString &message) const
{
    throw ResourceScriptError(scriptName_, line, message);
}

} // namespace win
