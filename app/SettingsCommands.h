// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class pimoApp;

// The commands of the menu "&Einstellungen": fonts, exercise colour, exercise and joke counts, background
// picture, sound, reward kind, own praise, a new joke and worksheets. Each runs its dialog modally and stores
// what it returns, through the settings object or straight into pimo.ini.
class SettingsCommands
{
public:
    explicit SettingsCommands(pimoApp &app);

    // The background list offers at most this many pictures of [Bilder], however large its count: a
    // hand-edited count of up to 32767 would fill the list with thousands of empty entries.
    static constexpr int MaxPictures = 1000;

private:
    void CmFonts();
    void CmExerciseColour();
    void CmExerciseCount();
    void CmJokeCount();
    void CmBackground();
    void CmSound();
    void CmRewardKind();
    void CmOwnPraise();
    void CmEnterJoke();
    void CmWorksheet();
    void CmExtras();
    // What the dialogs' help buttons report to: the application's record that help is open.
    std::function<void(bool)> HelpUsed() const;

    pimoApp &App;
};
