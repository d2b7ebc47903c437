// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command numbers of menu 100 that the settings and help groups handle, declared once. The 34
// exercise commands stand in the table of ExerciseCommands.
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
