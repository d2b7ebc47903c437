// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every section and key of pimo.ini, each declared once with its type and default.

#include <QString>

namespace settings {

inline const QString ProfileName = QStringLiteral("pimo.ini");

struct IntKey
{
    const char *Section;
    const char *Name;
    int DefaultValue;
    // A child may have its own value in its [Kind <n>] section (ChildSection), used instead of this one.
    bool PerChild = false;
};

// size is the reader's buffer: at most size - 1 characters are read.
struct TextKey
{
    const char *Section;
    const char *Name;
    const char *DefaultValue;
    int Size;
};

// A key of every child's section [Kind <n>].
struct ChildKey
{
    const char *Name;
    int Size;
};

// A numbered family of keys: the name is the prefix followed by the number.
struct NumberedIntKey
{
    const char *Section;
    const char *Prefix;
    int DefaultValue;
};

struct NumberedTextKey
{
    const char *Section;
    const char *Prefix;
    const char *DefaultValue;
    int Size;
};

namespace key {
// [Parameter]
inline constexpr IntKey ExerciseCount{"Parameter", "Aufgaben", 5, true};
inline constexpr IntKey JokeCount{"Parameter", "Witze", 20};
inline constexpr TextKey BackgroundFile{"Parameter", "Hintergrund", "schueler.bmp", 80};
inline constexpr IntKey Sound{"Parameter", "Sound", 1};
inline constexpr IntKey RewardKind{"Parameter", "Belohnungsart", 2, true};
// [Fonts]
inline constexpr TextKey ExerciseFont{"Fonts", "ExerciseFont", "Arial", 32};
inline constexpr TextKey PraiseFont{"Fonts", "PraiseFont", "Arial", 32};
inline constexpr TextKey JokeFont{"Fonts", "JokeFont", "Arial", 32};
// [Farben]
inline constexpr IntKey Red{"Farben", "Red", 255, true};
inline constexpr IntKey Green{"Farben", "Green", 0, true};
inline constexpr IntKey Blue{"Farben", "Blue", 0, true};
inline constexpr NumberedIntKey CustomRed{"Farben", "Red", 255};
inline constexpr NumberedIntKey CustomGreen{"Farben", "Green", 255};
inline constexpr NumberedIntKey CustomBlue{"Farben", "Blue", 255};
// [Lobe]
inline constexpr IntKey PraiseCount{"Lobe", "Anzahl", 0};
inline constexpr NumberedTextKey Praise{"Lobe", "Lob", "", 49};
// [Bilder]
inline constexpr IntKey PictureCount{"Bilder", "Anzahl", 0};
inline constexpr NumberedTextKey Picture{"Bilder", "Bild", "", 80};
// [Extras]: what Pimo offers beyond its keyboard series; written only by the "Erweiterungen..." dialog.
inline constexpr IntKey NumberPad{"Extras", "Ziffernfeld", 1};
inline constexpr IntKey Progress{"Extras", "Fortschritt", 1};
inline constexpr IntKey ReadAloud{"Extras", "Vorlesen", 0};
// Percent, 100 to 300; 0 follows the desktop's scale factor.
inline constexpr IntKey Zoom{"Extras", "Zoom", 0};
// [Schule]: the school's shared record. A libpq connection string or a service name, never a password.
inline constexpr TextKey SchoolDatabase{"Schule", "Datenbank", "", 512};
// The teachers' connection of the class view; the school database when empty.
inline constexpr TextKey SchoolTeacherDatabase{"Schule", "Lehrerzugang", "", 512};
// The class this computer's children belong to, and the name the computer reports (the host name when empty).
inline constexpr TextKey SchoolClass{"Schule", "Klasse", "", 41};
inline constexpr TextKey SchoolComputer{"Schule", "Rechner", "", 65};
// [Extras] of the children's record and the parents' lock.
inline constexpr IntKey Adapt{"Extras", "Anpassen", 0};
// Seconds within which a fact answered right at the first try counts towards "sicher".
inline constexpr IntKey Sure{"Extras", "Sicher", 3};
inline constexpr TextKey Pin{"Extras", "PIN", "", 256};
// The wrong tries and the lock after them, beside the hash, so that a restart does not open the lock.
inline constexpr TextKey PinLock{"Extras", "PIN-Sperre", "", 64};
// [Extras] of the worksheet dialog: the kind (short name), limit and count of the last sheet made, so that
// the next one starts there.
inline constexpr TextKey WorksheetKind{"Extras", "Arbeitsblatt", "", 41};
inline constexpr IntKey WorksheetLimit{"Extras", "ArbeitsblattGrenze", 0};
inline constexpr IntKey WorksheetCount{"Extras", "ArbeitsblattAnzahl", 20};
// [Kind <n>]: the children. A child whose Name is empty is no child (a deleted one leaves its section).
// A letter that Windows-1252 cannot hold is written as \uXXXX (ChildProfiles), so 30 letters may take 180.
inline constexpr ChildKey ChildName{"Name", 181};
inline constexpr ChildKey ChildId{"Id", 64};
inline constexpr ChildKey ChildPicture{"Bild", 80};
} // namespace key

// The sections of the children are "Kind 1", "Kind 2", ...
inline const QString ChildSectionPrefix = QStringLiteral("Kind ");
inline constexpr int MaxChildren = 40;

} // namespace settings
