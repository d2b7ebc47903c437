// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScript.h"
#include "platform/core/resource.h"
#include "resources/ResourceIds.h"
#include "support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using win::Accelerator;
using win::DialogControl;
using win::DialogTemplate;
using win::MenuItem;
using win::ResourceScript;
using win::ResourceScriptError;

namespace {

// The exercise commands of the menus "&Plus", "&Minus", "M&al" and "&Vergleiche", in menu order, with the
// title each series shows.
struct ExerciseRow
{
    // Selects the popup in exerciseItems and must equal the popup's text in expectedMainMenu,
    // including the ampersand.
    const char *Popup;
    int Command;
    const char *ItemText;
    int Title;
    const char *TitleText;
};

// The order of rows within a popup is the expected menu order; it can't be derived from the
// commands, since 5016 is followed by 5012. Blanks are part of the data: item texts begin with
// one, title 3316 ends with one and title 3313 contains two in a row. Tidying them up here would
// make the exact comparisons fail.
const ExerciseRow exercises[] = {
    {"&Plus", 5034, " Aufgaben < 6", 3314, "Plusaufgaben bis 6"},
    {"&Plus", 5033, " Aufgaben < 10", 3315, "Plusaufgaben bis 10"},
    {"&Plus", 5032, " Aufgaben < ?...", 3316, "Plusaufgaben bis "},
    {"&Plus", 5031, " Nachfolger bis 10", 3317, "Nachfolger bis 10"},
    {"&Plus", 5030, " Nachfolger < 20", 3318, "Nachfolger bis 20"},
    {"&Plus", 5029, " Nachfolger bis ?..", 3319, "Nachfolger bis"},
    {"&Plus", 5028, " Aufgaben mit einer Unbekannten", 3320, "Plus mit einer Unbekannten"},
    {"&Plus", 5027, " Aufgaben mit zwei Unbekannten", 3321, "Plus mit zwei Unbekannten"},
    {"&Plus", 5026, " Lange Aufgaben < 10", 3322, "Große Plusaufgaben < 10"},
    {"&Plus", 5025, " Lange Aufgaben < 20", 3323, "Große Plusaufgaben < 20"},
    {"&Plus", 5024, " Lange Aufgaben < ?...", 3324, "Große Plusaufgaben <"},
    {"&Plus", 5023, " Aufgaben zwischen 10 und 20", 3325, "Plus zwischen 10 und 20"},
    {"&Plus", 5022, " Vielfache von 10", 3326, "Plus Vielfache von 10"},
    {"&Plus", 5021, " Gleichungen mit einer Unbekannten", 3327, "Gleichungen mit Unbekannten"},
    {"&Minus", 5020, " Aufgaben bis 6", 3300, "Minusaufgaben bis 6"},
    {"&Minus", 5019, " Aufgaben bis 10", 3301, "Minusaufgaben bis 10"},
    {"&Minus", 5018, " Aufgaben bis ?...", 3302, "Minusaufgaben bis"},
    {"&Minus", 5017, " Vorgänger bis 10", 3303, "Vorgänger bis 10"},
    {"&Minus", 5016, " Vorgänger bis 20", 3304, "Vorgänger bis 20"},
    {"&Minus", 5012, " Vorgänger bis ?...", 3305, "Vorgänger bis"},
    {"&Minus", 5013, " Große Aufgaben bis 10", 3306, "Große Minusaufgaben bis 10"},
    {"&Minus", 5014, " Große Aufgaben bis 20", 3307, "Große Minusaufgaben bis 20"},
    {"&Minus", 5015, " Große Aufgaben bis ?...", 3308, "Große Minusaufgaben bis"},
    {"&Minus", 5011, " Aufgaben mit einer Unbekannten", 3309, "Minus mit einer Unbekannten"},
    {"&Minus", 5010, " Aufgaben mit zwei Unbekannten", 3310, "Minus mit zwei Unbekannten"},
    {"&Minus", 5009, " Aufgaben zwischen 10 und 20", 3311, "Minus zwischen 10 und 20"},
    {"&Minus", 5008, " Vielfache von 10", 3312, "Minus Vielfache von 10"},
    {"&Minus", 5007, " Gleichungen mit einer Unbekannten", 3313, "Gleichung mit  Unbekannten"},
    {"M&al", 5035, " Einmaleins mit ?...", 3500, "Einmaleins mit"},
    {"M&al", 5036, " Einmaleins gemischt", 3501, "Einmaleins gemischt"},
    {"M&al", 5037, " Geteilt durch ?...", 3502, "Geteilt durch"},
    {"M&al", 5038, " Geteilt gemischt", 3503, "Geteilt gemischt"},
    {"M&al", 5039, " Mal oder geteilt?", 3504, "Mal oder geteilt?"},
    {"&Vergleiche", 5006, " Zwei Zahlen kleiner 10", 3328, "Zwei Zahlen kleiner 10"},
    {"&Vergleiche", 5005, " Zwei Zahlen kleiner 20", 3329, "Zwei Zahlen kleiner 20"},
    {"&Vergleiche", 5004, " Vielfache von 10", 3330, "Vielfache von 10"},
    {"&Vergleiche", 5003, " Zwei Zahlen kleiner 100", 3331, "Zwei Zahlen < 100"},
    {"&Vergleiche", 5002, " Zwei Summen", 3332, "Zwei Summen"},
    {"&Vergleiche", 5001, " Summe mit einer Differenz", 3333, "Summe mit Differenz"},
};

// One entry of a popup as the main window shows it; a null text is a separator.
struct ExpectedItem
{
    const char *Text;
    int Id;
};
constexpr ExpectedItem separator{nullptr, 0};

struct ExpectedPopup
{
    const char *Text;
    std::vector<ExpectedItem> Items;
};

// Picks the rows of one popup in table order. The comparison is by content, not by pointer, and a
// popup name that no row has gives an empty list.
std::vector<ExpectedItem> exerciseItems(const char *popup)
{
    std::vector<ExpectedItem> items;
    for (const ExerciseRow &row : exercises) {
        if (QLatin1StringView(row.Popup) == QLatin1StringView(popup))
            items.push_back({row.ItemText, row.Command});
    }
    return items;
}

// Builds the whole menu bar from left to right. Exercise entries come from the table above, so the
// menu test and the title test share one list; everything else is written out here. With its
// separators, "&Plus" ends up with 18 entries: 14 exercises, two from withFacts and two for
// leaving the program.
std::vector<ExpectedPopup> expectedMainMenu()
{
    // Each of the three menus ends its exercises with the facts not yet sure, after a separator.
    const auto withFacts = [](const char *popup, int command) {
        std::vector<ExpectedItem> items = exerciseItems(popup);
        items.push_back(separator);
        items.push_back({" Was noch nicht sicher ist", command});
        return items;
    };
    std::vector<ExpectedItem> plus = withFacts("&Plus", 5040);
    plus.push_back(separator);
    plus.push_back({"&Beenden\tAlt+F4", 24310});
    return {
        {"=",
         {{"&Uhr\tAlt+F5", 114},
          {"&Taschenrechner\tAlt+F6", 115},
          {"&Mein Plan...", 6011},
          separator,
          {"&Kind wechseln...", 6005}}},
        {"&Plus", plus},
        {"&Minus", withFacts("&Minus", 5041)},
        {"M&al", withFacts("M&al", 5042)},
        {"&Vergleiche", exerciseItems("&Vergleiche")},
        {"&Einstellungen",
         {{"&Zeichensätze", 3},
          {"&Aufgabenfarbe ändern", 5},
          separator,
          {"&Aufgabenanzahl\tF4", 9006},
          {"&Witzeanzahl", 116},
          {"&Hintergrundbild", 113},
          {"&Sound", 117},
          {"&Belohnungsart", 118},
          separator,
          {"&Eigene Lobe", 4},
          {"W&itze eingeben", 11111},
          separator,
          {"&Kinder...", 6001},
          {"&Lernstand...", 6002},
          {"Klasse&n...", 6010},
          {"A&rbeitsblatt...", 6003},
          separator,
          {"Erwei&terungen...", 6004}}},
        {"&Hilfe",
         {{"&Anleitung\tF2", 1},
          separator,
          {"&Inhalt\tF1", 2001},
          {"&Hilfe verwenden", 2002},
          separator,
          {"Fragen und Probleme ...", 2},
          separator,
          {"&Info über...", 2009}}},
    };
}

// The name "test.rc" is what error messages begin with, so the expected messages of the malformed
// scripts depend on it. Malformed text makes this throw ResourceScriptError. An empty baseDir is
// enough for scripts whose files are not looked up.
ResourceScript parseInline(const char *text, const QString &baseDir = QString())
{
    return ResourceScript::parse(QByteArray(text), QStringLiteral("test.rc"), baseDir);
}

} // namespace

TEST(ShippedResourceScript, SourceFileParses)
{
    // Parsed here from the source tree so that a fault shows its message instead of ending the program.
    QFile file(QStringLiteral(PIMO_SOURCE_DIR "/resources/pimo.rc"));
    // PIMO_SOURCE_DIR has to be defined as a string literal by the build, as it is joined with the
    // path at compile time.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    try {
        // The result is dropped; the test is only about parsing without an exception.
        ResourceScript::parse(file.readAll(), QStringLiteral("pimo.rc"), QStringLiteral(":/"));
    } catch (const ResourceScriptError &error) {
        FAIL() << error.what();
    }
}

TEST(ShippedResourceScript, MainMenuHasEveryPopupAndItem)
{
    const QList<MenuItem> *menu = ResourceScript::application().menu(res::IDM_MAIN);
    ASSERT_NE(menu, nullptr);
    const std::vector<ExpectedPopup> expected = expectedMainMenu();
    // Fatal, because the loop indexes the menu by the expected size. The entry count of each popup
    // is checked in the same way before its items are visited.
    ASSERT_EQ(menu->size(), qsizetype(expected.size()));
    for (size_t p = 0; p < expected.size(); ++p) {
        const MenuItem &popup = menu->at(qsizetype(p));
        SCOPED_TRACE(expected[p].Text);
        EXPECT_EQ(popup.kind, MenuItem::Kind::Popup);
        EXPECT_EQ(popup.text, QString::fromUtf8(expected[p].Text));
        ASSERT_EQ(popup.items.size(), qsizetype(expected[p].Items.size()));
        for (size_t i = 0; i < expected[p].Items.size(); ++i) {
            const ExpectedItem &want = expected[p].Items[i];
            const MenuItem &item = popup.items.at(qsizetype(i));
            SCOPED_TRACE(testing::Message() << "item " << i);
            // For a separator only the kind is compared; its text and id carry no expectation.
            if (!want.Text) {
                EXPECT_EQ(item.kind, MenuItem::Kind::Separator);
                continue;
            }
            EXPECT_EQ(item.kind, MenuItem::Kind::Command);
            EXPECT_EQ(item.text, QString::fromUtf8(want.Text));
            EXPECT_EQ(item.id, want.Id);
            // No entry may be greyed or checked by the script itself, and a command has no entries
            // below it.
            EXPECT_TRUE(item.options.set.isEmpty());
            EXPECT_TRUE(item.items.isEmpty());
        }
    }
}

TEST(ShippedResourceScript, ExerciseTitlesAreExact)
{
    const ResourceScript &script = ResourceScript::application();
    for (const ExerciseRow &row : exercises) {
        SCOPED_TRACE(row.Title);
        EXPECT_EQ(script.string(row.Title), QString::fromUtf8(row.TitleText));
    }
    EXPECT_EQ(script.string(3400), QStringLiteral("&Nächste"));
    // A title cut at its end would still look right on screen, so the trailing blank is checked
    // separately. The doubled blank of 3313 gets the same treatment in the next line.
    EXPECT_EQ(script.string(3316)->back(), u' ');
    EXPECT_TRUE(script.string(3313)->contains(QStringLiteral("mit  Unbekannten")));
    // One past the last title in the table. An unknown id must give no value rather than an empty
    // string.
    EXPECT_FALSE(script.string(3334).has_value());
}

TEST(ShippedResourceScript, AcceleratorsAsListed)
{
    // Order counts as well as content. The commands for F2, F4, Alt+F5 and Alt+F6 are those of the
    // menu entries that show these keys in expectedMainMenu, so a change in one place needs the
    // other.
    const QList<Accelerator> expected = {
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), 24322},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), 24323},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), 24324},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), 24326},
        {QKeyCombination(Qt::AltModifier, Qt::Key_Backspace), 24321},
        {QKeyCombination(Qt::Key_F3), 24353},
        {QKeyCombination(Qt::Key_F2), 1},
        {QKeyCombination(Qt::Key_F4), 9006},
        {QKeyCombination(Qt::AltModifier, Qt::Key_F5), 114},
        {QKeyCombination(Qt::AltModifier, Qt::Key_F6), 115},
    };
    const QList<Accelerator> *table = ResourceScript::application().accelerators(100);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].command);
        // toCombined packs key and modifiers into one integer, so a wrong modifier fails just as a
        // wrong key does.
        EXPECT_EQ(table->at(i).key.toCombined(), expected[i].key.toCombined());
        EXPECT_EQ(table->at(i).command, expected[i].command);
    }
}

TEST(ShippedResourceScript, VersionBlock)
{
    const win::VersionInfo *info = ResourceScript::application().versionInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->translations, QList<quint32>{0x040704E4});
    EXPECT_EQ(info->fileVersion, QStringLiteral("1.75.0.0"));
    // The strings are filed under the eight hexadecimal digits of the translation value above, so
    // the two have to be changed together.
    const QMap<QString, QString> strings = info->strings.value(QStringLiteral("040704E4"));
    EXPECT_EQ(strings.value(QStringLiteral("CompanyName")), QStringLiteral("Pimo-Team"));
    EXPECT_EQ(strings.value(QStringLiteral("FileDescription")), QStringLiteral("Pimo für Windows"));
    EXPECT_EQ(strings.value(QStringLiteral("ProductName")), QStringLiteral("Pimo"));
    EXPECT_EQ(strings.value(QStringLiteral("ProductVersion")), QStringLiteral("1.75"));
    EXPECT_EQ(strings.value(QStringLiteral("LegalCopyright")), QStringLiteral("© 2026 Pimo-Team"));
    // Asked with contains, since value() would return an empty string both for a missing entry and
    // for an empty one.
    EXPECT_FALSE(strings.contains(QStringLiteral("SpecialBuild")));
}

TEST(ShippedResourceScript, ModuleFilesResolveIntoTheResourceSystem)
{
    const ResourceScript &script = ResourceScript::application();
    EXPECT_EQ(script.resourceFile(QStringLiteral("ICON"), 1001), QStringLiteral(":/module/pimo.png"));
    EXPECT_EQ(script.resourceFile(QStringLiteral("BITMAP"), 2675), QStringLiteral(":/module/face_smile.bmp"));
    // The type is given in lower case on purpose: it is matched regardless of case.
    EXPECT_EQ(script.resourceFile(QStringLiteral("bitmap"), 2676), QStringLiteral(":/module/face_frown.bmp"));
    EXPECT_EQ(script.resourceFile(QStringLiteral("CURSOR"), 24000),
              QStringLiteral(":/module/helpcursor.png"));
    // 2675 exists as a bitmap only. Type and number are looked up together, and no match gives an
    // empty path.
    EXPECT_TRUE(script.resourceFile(QStringLiteral("ICON"), 2675).isEmpty());
}

// --- Dialog templates ---------------------------------------------------------------------------

namespace {

// The position of a control in this text is the Index used in controlRows, so a control inserted
// in the middle shifts the rows behind it. The text is UTF-8, its first line is a comment in the
// script language, and it mixes numbers and names for icons as well as quoted and bare class
// names.
const char dialogScript[] = R"(// a template with every kind of control
3098 DIALOG DISCARDABLE 25, 52, 265, 171
STYLE DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | NOT WS_SYSMENU
CAPTION "Zeichensätze einstellen"
FONT 8, "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", 1, 10, 150, 50, 14
    PUSHBUTTON "Hilfe", 998, 138, 150, 50, 14
    LISTBOX 201, 137, 32, 115, 110, LBS_SORT | LBS_HASSTRINGS | WS_VSCROLL | LBS_DISABLENOSCROLL
    COMBOBOX 102, 14, 75, 104, 57, CBS_DROPDOWNLIST | WS_VSCROLL
    CTEXT "Zeichensatz", -1, 24, 13, 81, 10
    EDITTEXT 125, 14, 32, 104, 13, WS_DISABLED
    LTEXT "Links", 20, 1, 2, 3, 4
    RTEXT "", 22003, 136, 55, 66, 8
    CHECKBOX "&Sound", 300, 5, 6, 7, 8
    AUTOCHECKBOX "Auto", 301, 5, 16, 7, 8
    RADIOBUTTON "Bild", 302, 5, 26, 7, 8
    AUTORADIOBUTTON "Witz", 303, 5, 36, 7, 8, WS_GROUP
    GROUPBOX "Belohnung", -1, 1, 1, 90, 60
    ICON 1001, -1, 2, 2, 18, 20
    ICON pimo, 7, 30, 2
    PUSHBUTTON "&0", 9050, 10, 166, 11, 13, NOT WS_VISIBLE | NOT WS_TABSTOP
    PUSHBUTTON "Abbruch", 2, 188, 180, 63, 31, BS_OWNERDRAW
    CONTROL "", -1, "Static", SS_WHITERECT | WS_GROUP, 9, 9, 114, 17
    CONTROL "Eigen", 400, Knopf, WS_TABSTOP, 1, 2, 3, 4
END
)";

struct ControlRow
{
    const char *Name;
    // Position in the template, counted from 0 in script order.
    int Index;
    const char *Keyword;
    // Expected after normalising: standard classes in capitals, so "Static" becomes "STATIC",
    // while a class of the program such as Knopf keeps its spelling.
    const char *ClassName;
    // For an ICON statement this is the name or number of the icon, given as text.
    const char *Text;
    int Id;
    QRect Rect;
    // Styles that must be set, including the defaults which the statement brings without naming
    // them. The list need not be complete.
    std::vector<const char *> Has;
    // Styles that must not be set: defaults cleared by NOT or displaced, and some that the
    // statement has no reason to bring.
    std::vector<const char *> HasNot;
};

void PrintTo(const ControlRow &row, std::ostream *os)
{
    *os << row.Name;
}

// Styles in a statement are added to its defaults: the list box keeps LBS_NOTIFY and WS_BORDER
// next to the five named ones. Styles that choose the kind of a control exclude each other, so
// CBS_DROPDOWNLIST displaces CBS_SIMPLE, BS_OWNERDRAW displaces BS_PUSHBUTTON and SS_WHITERECT
// displaces SS_LEFT. NOT takes a default away, as for the hidden button. An icon without a size
// gets width and height 0.
const ControlRow controlRows[] = {
    {"DefPushButton",
     0,
     "DEFPUSHBUTTON",
     "BUTTON",
     "OK",
     1,
     {10, 150, 50, 14},
     {"BS_DEFPUSHBUTTON", "WS_TABSTOP", "WS_CHILD", "WS_VISIBLE"},
     {"BS_PUSHBUTTON"}},
    {"PushButton",
     1,
     "PUSHBUTTON",
     "BUTTON",
     "Hilfe",
     998,
     {138, 150, 50, 14},
     {"BS_PUSHBUTTON", "WS_TABSTOP", "WS_VISIBLE"},
     {"BS_DEFPUSHBUTTON"}},
    {"ListBoxKeepsDefaultsAndAdds",
     2,
     "LISTBOX",
     "LISTBOX",
     "",
     201,
     {137, 32, 115, 110},
     {"LBS_NOTIFY", "WS_BORDER", "LBS_SORT", "LBS_HASSTRINGS", "WS_VSCROLL", "LBS_DISABLENOSCROLL"},
     {"WS_TABSTOP"}},
    {"ComboBoxKindReplacesSimple",
     3,
     "COMBOBOX",
     "COMBOBOX",
     "",
     102,
     {14, 75, 104, 57},
     {"CBS_DROPDOWNLIST", "WS_TABSTOP", "WS_VSCROLL"},
     {"CBS_SIMPLE"}},
    {"CentredText",
     4,
     "CTEXT",
     "STATIC",
     "Zeichensatz",
     -1,
     {24, 13, 81, 10},
     {"SS_CENTER", "WS_GROUP"},
     {"SS_LEFT", "WS_TABSTOP"}},
    {"EditText",
     5,
     "EDITTEXT",
     "EDIT",
     "",
     125,
     {14, 32, 104, 13},
     {"ES_LEFT", "WS_BORDER", "WS_TABSTOP", "WS_DISABLED"},
     {}},
    {"LeftText", 6, "LTEXT", "STATIC", "Links", 20, {1, 2, 3, 4}, {"SS_LEFT", "WS_GROUP"}, {}},
    {"RightText", 7, "RTEXT", "STATIC", "", 22003, {136, 55, 66, 8}, {"SS_RIGHT", "WS_GROUP"}, {}},
    {"CheckBox", 8, "CHECKBOX", "BUTTON", "&Sound", 300, {5, 6, 7, 8}, {"BS_CHECKBOX", "WS_TABSTOP"}, {}},
    {"AutoCheckBox",
     9,
     "AUTOCHECKBOX",
     "BUTTON",
     "Auto",
     301,
     {5, 16, 7, 8},
     {"BS_AUTOCHECKBOX", "WS_TABSTOP"},
     {"BS_CHECKBOX"}},
    {"RadioButton",
     10,
     "RADIOBUTTON",
     "BUTTON",
     "Bild",
     302,
     {5, 26, 7, 8},
     {"BS_RADIOBUTTON", "WS_TABSTOP"},
     {"WS_GROUP"}},
    {"AutoRadioButton",
     11,
     "AUTORADIOBUTTON",
     "BUTTON",
     "Witz",
     303,
     {5, 36, 7, 8},
     {"BS_AUTORADIOBUTTON", "WS_TABSTOP", "WS_GROUP"},
     {}},
    {"GroupBox", 12, "GROUPBOX", "BUTTON", "Belohnung", -1, {1, 1, 90, 60}, {"BS_GROUPBOX"}, {"WS_TABSTOP"}},
    {"IconByNumber", 13, "ICON", "STATIC", "1001", -1, {2, 2, 18, 20}, {"SS_ICON", "WS_VISIBLE"}, {}},
    {"IconByNameWithoutSize", 14, "ICON", "STATIC", "pimo", 7, {30, 2, 0, 0}, {"SS_ICON"}, {}},
    {"HiddenButton",
     15,
     "PUSHBUTTON",
     "BUTTON",
     "&0",
     9050,
     {10, 166, 11, 13},
     {"BS_PUSHBUTTON"},
     {"WS_VISIBLE", "WS_TABSTOP"}},
    {"OwnerDrawnReplacesPushButton",
     16,
     "PUSHBUTTON",
     "BUTTON",
     "Abbruch",
     2,
     {188, 180, 63, 31},
     {"BS_OWNERDRAW", "WS_TABSTOP"},
     {"BS_PUSHBUTTON"}},
    {"GenericStandardClass",
     17,
     "CONTROL",
     "STATIC",
     "",
     -1,
     {9, 9, 114, 17},
     {"SS_WHITERECT", "WS_GROUP", "WS_CHILD", "WS_VISIBLE"},
     {"SS_LEFT"}},
    {"GenericOwnClass", 18, "CONTROL", "Knopf", "Eigen", 400, {1, 2, 3, 4}, {"WS_TABSTOP", "WS_VISIBLE"}, {}},
};

class DialogControlTest : public testing::TestWithParam<ControlRow>
{
};

} // namespace

TEST(DialogTemplate, HeaderStatements)
{
    const ResourceScript script = parseInline(dialogScript);
    const DialogTemplate *dialog = script.dialog(3098);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->id, 3098);
    EXPECT_EQ(dialog->rect, QRect(25, 52, 265, 171));
    EXPECT_TRUE(dialog->hasCaption);
    EXPECT_EQ(dialog->caption, QStringLiteral("Zeichensätze einstellen"));
    EXPECT_EQ(dialog->fontFace, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialog->fontPoints, 8);
    // Ties script and table together: a control added to the script without a row here fails.
    EXPECT_EQ(dialog->controls.size(), qsizetype(std::size(controlRows)));
    // Two of these are not in the STYLE line: WS_BORDER comes along with WS_CAPTION, and
    // DS_SETFONT follows from the FONT statement.
    for (const char *name :
         {"DS_MODALFRAME", "WS_POPUP", "WS_VISIBLE", "WS_CAPTION", "WS_BORDER", "DS_SETFONT"})
        EXPECT_TRUE(dialog->style.has(QLatin1StringView(name))) << name;
    EXPECT_FALSE(dialog->style.has(QStringLiteral("WS_SYSMENU")));
    // A style removed by NOT is also remembered as cleared, which keeps it apart from one that was
    // not mentioned.
    EXPECT_TRUE(dialog->style.cleared.contains(QStringLiteral("WS_SYSMENU")));
}

TEST(DialogTemplate, WithoutStyleOrCaptionGetsTheCompilerDefaults)
{
    // Braces stand for BEGIN and END here, and the block is empty.
    const ResourceScript script = parseInline("7 DIALOG 0, 0, 10, 10 CLASS \"Eigen\" { }");
    const DialogTemplate *dialog = script.dialog(7);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->hasCaption);
    EXPECT_TRUE(dialog->controls.isEmpty());
    EXPECT_EQ(dialog->className, QStringLiteral("Eigen"));
    // Zero points mean that the template has no FONT statement; DS_SETFONT is absent for the same
    // reason.
    EXPECT_EQ(dialog->fontPoints, 0);
    for (const char *name : {"WS_POPUP", "WS_BORDER", "WS_SYSMENU"})
        EXPECT_TRUE(dialog->style.has(QLatin1StringView(name))) << name;
    for (const char *name : {"WS_CAPTION", "DS_SETFONT", "WS_VISIBLE"})
        EXPECT_FALSE(dialog->style.has(QLatin1StringView(name))) << name;
}

// Parses the script anew for each row and compares the one control at the row's Index, so a fault
// in one control leaves the results of the others readable.
TEST_P(DialogControlTest, Normalised)
{
    const ControlRow &row = GetParam();
    const ResourceScript script = parseInline(dialogScript);
    const DialogTemplate *dialog = script.dialog(3098);
    ASSERT_NE(dialog, nullptr);
    // Fatal, because at() must not be called with an index outside the list.
    ASSERT_LT(row.Index, dialog->controls.size());
    const DialogControl &control = dialog->controls.at(row.Index);
    EXPECT_EQ(control.keyword, QLatin1StringView(row.Keyword));
    EXPECT_EQ(control.className, QLatin1StringView(row.ClassName));
    EXPECT_EQ(control.text, QString::fromUtf8(row.Text));
    EXPECT_EQ(control.id, row.Id);
    EXPECT_EQ(control.rect, row.Rect);
    for (const char *name : row.Has)
        EXPECT_TRUE(control.style.has(QLatin1StringView(name)))
            << name << " in " << control.style.set.join(u' ').toStdString();
    for (const char *name : row.HasNot)
        EXPECT_FALSE(control.style.has(QLatin1StringView(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DialogControlTest, testing::ValuesIn(controlRows),
                         [](const testing::TestParamInfo<ControlRow> &info) { return info.param.Name; });

// --- Syntax -------------------------------------------------------------------------------------

TEST(ResourceScriptSyntax, StringEscapesAndBlocks)
{
    // In a raw string the backslashes reach the parser unchanged, so the escapes are resolved by
    // the script parser and not by the compiler. The text also covers a missing comma after the
    // id, a doubled quote as an escaped one, keywords in lower case and two string tables that
    // fill one script.
    const ResourceScript script = parseInline(R"(
/* a comment
   over two lines */ STRINGTABLE {
    1, "Tab\there"
    2 "no comma, ""quoted"""
    3, "back\\slash \"q\" new\nline"
    4, ""
}
stringtable begin 5, "lower-case keywords" end
)");
    EXPECT_EQ(script.string(1), QStringLiteral("Tab\there"));
    EXPECT_EQ(script.string(2), QStringLiteral("no comma, \"quoted\""));
    EXPECT_EQ(script.string(3), QStringLiteral("back\\slash \"q\" new\nline"));
    // An empty string counts as present: a missing id would give no value, which does not equal an
    // empty QString.
    EXPECT_EQ(script.string(4), QString());
    EXPECT_EQ(script.string(5), QStringLiteral("lower-case keywords"));
}

TEST(ResourceScriptSyntax, NestedPopupsAndOptions)
{
    // Options may follow the id with or without a comma, a popup may have options of its own, and
    // popups may be nested.
    const ResourceScript script = parseInline(R"(
200 MENU
BEGIN
    POPUP "&Datei", GRAYED
    BEGIN
        MENUITEM "&Neu", 10, CHECKED, GRAYED
        POPUP "&Zuletzt"
        BEGIN
            MENUITEM "eins", 11 INACTIVE
        END
    END
END
)");
    const QList<MenuItem> *menu = script.menu(200);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->size(), 1);
    const MenuItem &file = menu->first();
    EXPECT_TRUE(file.options.has(QStringLiteral("GRAYED")));
    ASSERT_EQ(file.items.size(), 2);
    // The whole list is compared, so the options must keep the order of the script and nothing may
    // be added.
    EXPECT_EQ(file.items[0].options.set, QStringList({"CHECKED", "GRAYED"}));
    const MenuItem &recent = file.items[1];
    EXPECT_EQ(recent.kind, MenuItem::Kind::Popup);
    ASSERT_EQ(recent.items.size(), 1);
    EXPECT_EQ(recent.items[0].id, 11);
    EXPECT_TRUE(recent.items[0].options.has(QStringLiteral("INACTIVE")));
}

TEST(ResourceScriptSyntax, LetterAcceleratorsAndFileBase)
{
    // Nothing but blanks separates the two accelerators: an entry ends where no further comma
    // follows. The position of VIRTKEY among the options does not matter.
    const ResourceScript script = parseInline(R"(
5 ACCELERATORS BEGIN "A", 7, VIRTKEY, CONTROL, SHIFT  VK_F12, 8, NOINVERT, VIRTKEY END
1 VERSIONINFO FILEVERSION 2 BEGIN END
9 WAVE "sounds/x.wav"
)",
                                              QStringLiteral("/data/pimo"));
    const QList<Accelerator> *table = script.accelerators(5);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 2);
    EXPECT_EQ(table->at(0).key, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A));
    EXPECT_EQ(table->at(1).key, QKeyCombination(Qt::Key_F12));
    ASSERT_NE(script.versionInfo(), nullptr);
    // The version is kept as written and not filled up to four parts.
    EXPECT_EQ(script.versionInfo()->fileVersion, QStringLiteral("2"));
    // The base directory has no slash at its end and gets one, whereas the base ":/" of the
    // shipped script yields no doubled one.
    EXPECT_EQ(script.resourceFile(QStringLiteral("WAVE"), 9), QStringLiteral("/data/pimo/sounds/x.wav"));
}

namespace {

struct MalformedRow
{
    const char *Name;
    const char *Script;
    // The complete message in the form "test.rc:LINE: reason". The test also takes the expected
    // line number from it.
    const char *What;
};

void PrintTo(const MalformedRow &row, std::ostream *os)
{
    *os << row.Name;
}

const MalformedRow malformedRows[] = {
    {"UnterminatedString", "STRINGTABLE\nBEGIN\n  1, \"abc\n  2, \"d\"\nEND\n",
     "test.rc:3: unterminated string"},
    {"UnterminatedStringAtEnd", "STRINGTABLE BEGIN\n 1, \"abc", "test.rc:2: unterminated string"},
    {"UnterminatedComment", "// fine\n/* never\n closed", "test.rc:2: unterminated comment"},
    {"MissingEnd", "STRINGTABLE\nBEGIN\n  1, \"a\"\n", "test.rc:2: missing END of the block begun here"},
    {"MissingEndOfNestedPopup", "100 MENU\nBEGIN\n POPUP \"x\"\n BEGIN\n  MENUITEM \"y\", 1\nEND\n",
     "test.rc:2: missing END of the block begun here"},
    {"BadNumber", "STRINGTABLE\nBEGIN\n  12a, \"a\"\nEND\n", "test.rc:3: bad number '12a'"},
    {"BadHexNumber", "\n\n0xZ1 MENU BEGIN END", "test.rc:3: bad number '0xZ1'"},
    {"NumberOutOfRange", "1 DIALOG 0, 0, 9, 9\nBEGIN\n LTEXT \"a\", -2, 1, 1, 1, 1\nEND",
     "test.rc:3: number -2 out of range"},
    {"UnknownStatement", "STRINGTABLE BEGIN END\n\nFOO BAR\n", "test.rc:3: unknown statement 'FOO'"},
    {"UnknownResourceType", "\n100 MENUX\nBEGIN\nEND\n", "test.rc:2: unknown resource type 'MENUX'"},
    {"UnknownControl", "1 DIALOG 0, 0, 9, 9\nBEGIN\n  WIDGET \"x\", 1, 1, 1, 1, 1\nEND",
     "test.rc:3: unknown control 'WIDGET'"},
    {"UnknownStyle", "1 DIALOG 0, 0, 9, 9\nSTYLE WS_POPUP |\n  WS_TABSTPO\nBEGIN\nEND",
     "test.rc:3: unknown style 'WS_TABSTPO'"},
    {"UnknownMenuOption", "1 MENU\nBEGIN\n MENUITEM \"a\", 1, BOLD\nEND",
     "test.rc:3: unknown menu option 'BOLD'"},
    {"UnknownEscape", "STRINGTABLE BEGIN\n 1, \"a\\qb\"\nEND", "test.rc:2: unknown escape '\\q'"},
    {"MissingCommaInControl", "1 DIALOG 0, 0, 9, 9\nBEGIN\n  PUSHBUTTON \"OK\" 1, 1, 1, 1, 1\nEND",
     "test.rc:3: expected ','"},
    {"MissingCommaInAccelerator", "1 ACCELERATORS\nBEGIN\n VK_F2, 1, VIRTKEY\n VK_F3 2, VIRTKEY\nEND",
     "test.rc:4: expected ','"},
    {"MissingCommaInMenuItem", "1 MENU\nBEGIN\n MENUITEM \"a\" 1\nEND", "test.rc:3: expected ','"},
    {"MissingCommaAfterCommentLines", "/*\n\n*/ 1 DIALOG 0, 0 9, 9 BEGIN END", "test.rc:3: expected ','"},
    {"AsciiAccelerator", "1 ACCELERATORS\nBEGIN\n \"a\", 1\nEND",
     "test.rc:3: a virtual key must be one of \"A\" to \"Z\" or \"0\" to \"9\""},
    {"NotVirtKey", "1 ACCELERATORS\nBEGIN\n VK_F1, 1, ALT\nEND",
     "test.rc:3: only VIRTKEY accelerators are supported"},
    {"DuplicateString", "STRINGTABLE BEGIN 1, \"a\" END\nSTRINGTABLE BEGIN 1, \"b\" END",
     "test.rc:2: duplicate string 1"},
    {"DuplicateDialog", "1 DIALOG 0, 0, 9, 9 BEGIN END\n1 DIALOG 0, 0, 9, 9 BEGIN END",
     "test.rc:2: duplicate dialog 1"},
    {"StrayCharacter", "STRINGTABLE BEGIN\n 1; \"a\"\nEND", "test.rc:2: unexpected character ';'"},
    {"InvalidUtf8", "STRINGTABLE BEGIN\n 1, \"a\"\n 2, \"\xC3\x28\"\nEND", "test.rc:3: invalid UTF-8"},
    {"TranslationWithoutCodePage",
     "VS_VERSION_INFO VERSIONINFO\nBEGIN\n BLOCK \"VarFileInfo\"\n BEGIN\n"
     "  VALUE \"Translation\", 0x0407\n END\nEND",
     "test.rc:6: expected ','"},
};

class MalformedScriptTest : public testing::TestWithParam<MalformedRow>
{
};

} // namespace

TEST_P(MalformedScriptTest, ReportsTheLine)
{
    const MalformedRow &row = GetParam();
    try {
        parseInline(row.Script);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // makes the test fail as well.
        FAIL() << "no error";
    } catch (const ResourceScriptError &error) {
        EXPECT_STREQ(error.what(), row.What);
        // "test.rc:3: expected ','" splits at its colons into "test.rc", "3" and the rest, so the
        // second part is the line. This relies on the script name having no colon.
        const QByteArray prefix = QByteArray(row.What).split(':').at(1);
        EXPECT_EQ(error.line(), prefix.toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedScriptTest, testing::ValuesIn(malformedRows),
                         [](const testing::TestParamInfo<MalformedRow> &info) { return info.param.Name; });

// --- LoadString ---------------------------------------------------------------------------------

namespace {

struct LoadStringRow
{
    const char *Name;
    int Id;
    // Room including the terminating NUL of the Windows interface, so at most Size - 1 characters
    // are copied.
    int Size;
    const char *Text;
};

void PrintTo(const LoadStringRow &row, std::ostream *os)
{
    *os << row.Name;
}

// The ids refer to the shipped script, so changing its strings 3316 or 3400 affects these rows.
// "Plusaufgaben bis " has 17 characters: size 18 holds it completely, size 17 loses the trailing
// blank. In "&Nä" the umlaut takes one place although it is two bytes in UTF-8.
const LoadStringRow loadStringRows[] = {
    {"RoomEnough", 3316, 256, "Plusaufgaben bis "},
    {"ExactFit", 3316, 18, "Plusaufgaben bis "},
    {"OneShortDropsTrailingBlank", 3316, 17, "Plusaufgaben bis"},
    {"Truncated", 3316, 5, "Plus"},
    {"UmlautCountsAsOne", 3400, 4, "&Nä"},
    {"SizeOneCopiesNothing", 3316, 1, ""},
    {"SizeZeroCopiesNothing", 3316, 0, ""},
    {"Missing", 9999, 256, ""},
};

class LoadStringTest : public testing::TestWithParam<LoadStringRow>
{
};

} // namespace

TEST_P(LoadStringTest, CopiesAtMostSizeMinusOne)
{
    const LoadStringRow &row = GetParam();
    // Starts non-empty, so the rows expecting an empty text also prove that old content is
    // cleared, for a missing id as well as for sizes 1 and 0.
    QString out = QStringLiteral("left over");
    const int count = win::LoadString(row.Id, out, row.Size);
    EXPECT_EQ(out, QString::fromUtf8(row.Text));
    // The count is the number of characters delivered, without a terminating NUL, and therefore 0
    // for a missing string.
    EXPECT_EQ(count, out.size());
}

INSTANTIATE_TEST_SUITE_P(Table, LoadStringTest, testing::ValuesIn(loadStringRows),
                         [](const testing::TestParamInfo<LoadStringRow> &info) { return info.param.Name; });
