// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsCommands.h"

#include "app/AdultWindows.h"
#include "app/RecordCommands.h"
#include "app/TBmpViewWindow.h"
#include "app/pimoApp.h"
#include "dialogs/ChooseDialog.h"
#include "dialogs/ExtrasDialog.h"
#include "dialogs/InputCount.h"
#include "dialogs/JokeInput.h"
#include "dialogs/SaveFailure.h"
#include "dialogs/TChoosePraise.h"
#include "dialogs/TFonts.h"
#include "dialogs/TPraiseDialog.h"
#include "dialogs/TSoundDialog.h"
#include "platform/QtSettingsRedirect.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TListBoxData.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"
#include "settings/Profile.h"

#include <QColorDialog>

#include <algorithm>
#include <array>

namespace {

using namespace commands;

// Binds the commands of the settings menu to handlers that each open one dialog or window over the
// main window. Some handlers give the dialog all it needs and end with it. Others pass in a local
// value or list, look at it after the dialog has closed and store it through Inits or Profile.
// Whatever is stored here has its outcome passed to SaveFailure::Check. The count and sound
// handlers also accept a failed write when the value has not changed, since nothing is lost then.
constexpr int kCustomColours = 16;

using settings::Profile;
namespace key = settings::key;

// A slot's colour is spread over three profile entries, red, green and blue, under the same index.
// CmExerciseColour writes them back in the same layout.
QColor customColour(int index)
{
    return Profile::Colour(Profile::Read(key::CustomRed, index), Profile::Read(key::CustomGreen, index),
                           Profile::Read(key::CustomBlue, index))
        .To<QColor>();
}

} // namespace

// The bound handlers capture this, so the object must live as long as the application can still
// dispatch one of these commands.
SettingsCommands::SettingsCommands(pimoApp &app) : App(app)
{
    App.BindCommand(CM_FONTS, [this] { CmFonts(); });
    App.BindCommand(CM_EXERCISECOLOUR, [this] { CmExerciseColour(); });
    App.BindCommand(CM_EXERCISECOUNT, [this] { CmExerciseCount(); });
    App.BindCommand(CM_JOKECOUNT, [this] { CmJokeCount(); });
    App.BindCommand(CM_BACKGROUND, [this] { CmBackground(); });
    App.BindCommand(CM_SOUND, [this] { CmSound(); });
    App.BindCommand(CM_REWARDKIND, [this] { CmRewardKind(); });
    App.BindCommand(CM_OWNPRAISE, [this] { CmOwnPraise(); });
    App.BindCommand(CM_ENTERJOKE, [this] { CmEnterJoke(); });
    App.BindCommand(CM_WORKSHEET, [this] { CmWorksheet(); });
    App.BindCommand(CM_EXTRAS, [this] { CmExtras(); });
}

// The callback captures the application by reference and not this object, so it stays valid for as
// long as the application does.
std::function<void(bool)> SettingsCommands::HelpUsed() const
{
    return [&app = App](bool used) { app.SetHelpUsed(used); };
}

void SettingsCommands::CmFonts()
{
    TFonts dialog(App.GetMainWindow(), res::IDD_FONTS, HelpUsed());
    dialog.Execute();
}

void SettingsCommands::CmExerciseColour()
{
    // The dialog would keep its custom colours in Qt's own file too; here they live in pimo.ini.
    const win::QtSettingsRedirect qtSettings;
    // The colours as the profile held them before the dialog, kept so that the last loop can tell
    // which slots were changed.
    std::array<QColor, kCustomColours> custom;
    for (int i = 0; i < kCustomColours; ++i) {
        custom[i] = customColour(i);
        // The custom colours are static in QColorDialog, so they are filled before a dialog exists
        // and read back from the same place afterwards.
        QColorDialog::setCustomColor(i, custom[i]);
    }
    const QColor current =
        Profile::Colour(Profile::Read(key::Red), Profile::Read(key::Green), Profile::Read(key::Blue))
            .To<QColor>();

    QColorDialog dialog(current, App.GetMainWindow());
    // Always our own dialog, in German and the same on every desktop.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling writes nothing, not even custom colours that were mixed before.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    bool written = Profile::Write(key::Red, chosen.red());
    // The write stands left of &&, so it runs even when an earlier one failed. With the operands
    // swapped, a failed red would leave green and blue unwritten.
    written = Profile::Write(key::Green, chosen.green()) && written;
    written = Profile::Write(key::Blue, chosen.blue()) && written;
    // The custom colours persist, so that a parent finds the colours they mixed the next time; only those
    // that changed are written.
    for (int i = 0; i < kCustomColours; ++i) {
        const QColor colour = QColorDialog::customColor(i);
        // Compared as 8-bit RGB, which is what the three entries store, so a difference in alpha
        // or colour model alone causes no write.
        if (colour.rgb() == custom[i].rgb())
            continue;
        written = Profile::Write(key::CustomRed, i, colour.red()) && written;
        written = Profile::Write(key::CustomGreen, i, colour.green()) && written;
        written = Profile::Write(key::CustomBlue, i, colour.blue()) && written;
    }
    SaveFailure::Check(written, App.GetMainWindow());
}

void SettingsCommands::CmExerciseCount()
{
    // The exercise count is held by the application as well as by the settings object, so both are
    // set after the dialog; the joke count below goes to the settings object alone.
    const qint16 before = App.GetExerciseCount();
    qint16 count = before;
    {
        InputCount dialog(App.GetMainWindow(), count, res::IDD_COUNT);
        dialog.Execute();
    }
    // After "Abbruch" too: the unchanged count is written again; only a change that is lost is told.
    App.SetExerciseCount(count);
    // With 10 before and 10 now, a failed write still passes true; with 12 now, it passes false.
    SaveFailure::Check(App.GetSettings()->SetExerciseCount(count) || count == before, App.GetMainWindow());
}

void SettingsCommands::CmJokeCount()
{
    const qint16 before = App.GetSettings()->GetJokeCount();
    qint16 count = before;
    {
        InputCount dialog(App.GetMainWindow(), count, res::IDD_COUNT);
        // The joke count shares the dialog resource of the exercise count, so the title is
        // replaced before the dialog runs.
        dialog.setWindowTitle(QStringLiteral("Anzahl der Witze ändern"));
        dialog.Execute();
    }
    SaveFailure::Check(App.GetSettings()->SetJokeCount(count) || count == before, App.GetMainWindow());
}

void SettingsCommands::CmBackground()
{
    win::TListBoxData pictures;
    // Pictures are numbered from 1; a count of zero or less skips the loop.
    const int count = std::min(Profile::Read(key::PictureCount), MaxPictures);
    for (int i = 1; i <= count; ++i)
        pictures.AddString(Profile::Read(key::Picture, i));
    // Added whatever the profile holds, so that Select(0) finds an entry even with a picture count
    // of 0.
    pictures.AddString(QStringLiteral("schueler.bmp"));
    pictures.Select(0);
    {
        ChooseDialog dialog(App.GetMainWindow(), pictures, res::IDD_BACKGROUND, HelpUsed());
        // A result other than 1 leaves both the view and the stored setting as they were.
        if (dialog.Execute() != 1)
            return;
    }
    const QString name = pictures.GetSelString(key::BackgroundFile.Size);
    TBmpViewWindow *view = App.GetBmpView();
    view->SetPictureName(name);
    // The result is not needed here: when loading fails, the view goes on showing its former
    // picture under the new name.
    view->LoadPicture();
    // Hidden and shown again, so that it is repainted whole.
    view->hide();
    view->show();
    // Stored even when the view could not load it.
    SaveFailure::Check(App.GetSettings()->SetBackgroundFile(name), App.GetMainWindow());
}

void SettingsCommands::CmSound()
{
    const qint16 before = App.GetSettings()->GetSoundOn();
    qint16 soundOn = before;
    {
        TSoundDialog dialog(App.GetMainWindow(), soundOn, res::IDD_SOUND);
        dialog.Execute();
    }
    // The write comes first in the condition, so it is tried for an unchanged value too.
    SaveFailure::Check(App.GetSettings()->SetSoundOn(soundOn) || soundOn == before, App.GetMainWindow());
}

void SettingsCommands::CmRewardKind()
{
    // The dialog gets the settings object itself, so no value is read back here.
    TChoosePraise dialog(App.GetMainWindow(), *App.GetSettings(), res::IDD_REWARDKIND, HelpUsed());
    dialog.Execute();
}

void SettingsCommands::CmOwnPraise()
{
    TPraiseDialog dialog(App.GetMainWindow(), res::IDD_PRAISE, HelpUsed());
    dialog.Execute();
}

void SettingsCommands::CmEnterJoke()
{
    // The next number after the jokes in use; it takes part once the joke count has been raised.
    JokeInput dialog(App.GetMainWindow(), res::IDD_JOKEINPUT, App.GetSettings()->GetJokeCount() + 1);
    dialog.Execute();
}

void SettingsCommands::CmWorksheet()
{
    AdultWindows::current().ShowWorksheets(App.GetMainWindow(), HelpUsed());
}

void SettingsCommands::CmExtras()
{
    // The second callback looks up the lock anew at each call, through the application and not
    // through this object.
    ExtrasDialog dialog(App.GetMainWindow(), HelpUsed(),
                        [&app = App](QWidget *parent) { return app.GetRecords().Lock().AskAgain(parent); });
    dialog.exec();
}
