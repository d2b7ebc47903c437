// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbers by which the code names what resources/pimo.rc declares: dialog templates (IDD_), controls
// (IDC_), strings (IDS_), icons (IDI_), bitmaps (IDB_), menus and accelerators, and the menus' commands.
// Each is declared here once.
namespace res {

// Dialog templates.
constexpr int IDD_PRAISE = 99;
constexpr int IDD_JOKE = 1009;
constexpr int IDD_BACKGROUND = 2200;
constexpr int IDD_SERIES = 3030;
constexpr int IDD_PICTURE = 3031;
constexpr int IDD_COUNT = 3032;
constexpr int IDD_NOTCORRECT = 3033;
constexpr int IDD_FONTS = 3098;
constexpr int IDD_LIMIT = 3100;
constexpr int IDD_COMPARISON = 4444;
constexpr int IDD_REWARDKIND = 4567;
constexpr int IDD_CONTACT = 7800;
constexpr int IDD_JOKEINPUT = 7838;
constexpr int IDD_SOUND = 8505;
constexpr int IDD_ABOUT = 22000;

// Controls shared by several templates.
constexpr int IDC_HELP = 998;

// Controls of the series templates 3030 and 4444.
constexpr int IDC_LESS = 120;
constexpr int IDC_GREATER = 123;
constexpr int IDC_EQUAL = 126;
constexpr int IDC_PRAISE = 4356;
constexpr int IDC_BACKSPACE = 10011;
// The hidden buttons of the digits 0 to 9, in this order.
constexpr int IDC_DIGITS[10] = {9050, 9040, 9030, 9020, 9010, 10006, 10007, 10008, 10009, 10010};

// Strings.
constexpr int IDS_NEXT = 3400;

// The main window's menu and accelerators, and the cursor of context help.
constexpr int IDM_MAIN = 100;
constexpr int IDA_MAIN = 100;
constexpr int IDCUR_HELP = 24000;

// Icons and bitmaps.
constexpr int IDI_PIMO = 1001;
constexpr int IDI_OK = 7779;
constexpr int IDI_CANCEL = 7780;
constexpr int IDB_SAD = 997;
constexpr int IDB_CHECKED = 2675;
constexpr int IDB_UNCHECKED = 2676;

} // namespace res

// The command numbers of the main menu that the settings and help groups handle. The exercise commands
// stand in the kind table (exercises/core/ExerciseKinds). A help context of a specified dialog is the
// number of the command that opens it.
namespace commands {
constexpr int CM_MANUAL = 1;
constexpr int CM_CONTACT = 2;
constexpr int CM_FONTS = 3;
constexpr int CM_OWNPRAISE = 4;
constexpr int CM_EXERCISECOLOUR = 5;
constexpr int CM_BACKGROUND = 113;
constexpr int CM_CLOCK = 114;
constexpr int CM_CALCULATOR = 115;
constexpr int CM_JOKECOUNT = 116;
constexpr int CM_SOUND = 117;
constexpr int CM_REWARDKIND = 118;
constexpr int CM_HELPCONTENTS = 2001;
constexpr int CM_HELPUSING = 2002;
constexpr int CM_ABOUT = 2009;
constexpr int CM_CHILDREN = 6001;
constexpr int CM_PROGRESS = 6002;
constexpr int CM_EXTRAS = 6004;
constexpr int CM_CLASSES = 6010;
constexpr int CM_MYPLAN = 6011;
constexpr int CM_SWITCHCHILD = 6005;
constexpr int CM_EXERCISECOUNT = 9006;
constexpr int CM_WORKSHEET = 6003;
constexpr int CM_ENTERJOKE = 11111;
} // namespace commands
