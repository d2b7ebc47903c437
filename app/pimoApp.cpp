// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pimoApp.h"

#include "app/ExerciseCommands.h"
#include "app/HelpCommands.h"
#include "app/PlanCommands.h"
#include "app/RecordCommands.h"
#include "app/SeriesDialogs.h"
#include "app/SettingsCommands.h"
#include "app/TBmpViewWindow.h"
#include "app/TDateGadget.h"
#include "app/TTimeGadget.h"
#include "dialogs/DialogHelp.h"
#include "exercises/core/ExerciseKinds.h"
#include "platform/DeviceImage.h"
#include "platform/FirstFrame.h"
#include "platform/HelpSystem.h"
#include "platform/KeyState.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenMetrics.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TDib.h"
#include "platform/TFont.h"
#include "platform/TStatusBar.h"
#include "platform/TTextGadget.h"
#include "platform/core/ResourceScript.h"
#include "platform/core/StartupTrace.h"
#include "platform/core/sound.h"
#include "platform/cursor.h"
#include "records/RecordStore.h"
#include "records/school/SchoolUploader.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"
#include "settings/Keys.h"

#include <QAction>
#include <QTimer>

namespace {

// The window's only size, as InitInstance takes resizing away. The centring in InitMainWindow
// counts on it as well.
constexpr int kFrameWidth = 620;
constexpr int kFrameHeight = 440;

QPixmap bitmapResource(int id)
{
    const QString file = win::ResourceScript::application().resourceFile(QStringLiteral("BITMAP"), id);
    // On an enlarged screen the face drawn for it, so that the menu shows no doubled pixels.
    if (const QImage enlarged = win::DeviceImage::Load(file); enlarged.devicePixelRatio() > 1)
        return QPixmap::fromImage(enlarged);
    const std::unique_ptr<win::TDib> dib = win::TDib::FromFile(file);
    return dib ? QPixmap::fromImage(dib->Image()) : QPixmap();
}

} // namespace

pimoApp::pimoApp()
    : TApplication(win::ApplicationName()), Settings(std::make_unique<Inits>(settings::ProfileName))
{
    ExerciseCount = Settings->GetExerciseCount();
    CheckedBitmap = bitmapResource(res::IDB_CHECKED);
    UncheckedBitmap = bitmapResource(res::IDB_UNCHECKED);
    Exercises = std::make_unique<ExerciseCommands>(*this);
    Help = std::make_unique<HelpCommands>(*this);
    Preferences = std::make_unique<SettingsCommands>(*this);
    Records = std::make_unique<RecordCommands>(*this);
    Plans = std::make_unique<PlanCommands>(*this);
    win::StartupTrace::Step("settings, resource script, menu pictures");
}

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them.
pimoApp::~pimoApp() = default;

QString pimoApp::CopyrightLine()
{
    return QStringLiteral("© 2026 Pimo-Team");
}

QSize pimoApp::FrameSize(double zoom)
{
    const QSize specified(kFrameWidth, kFrameHeight);
    if (zoom <= 1.0)
        return specified;
    // At 100 % the window keeps its size on any screen. Enlarged on a small screen (1024 x 768 at 200 %
    // leaves 512 x 384), it takes the free area with its caption and borders, so that its menu and status
    // bar stay on the screen; the picture is drawn from its top left as before.
    const int border = win::GetSystemMetrics(win::SM_CXBORDER);
    const QSize frame(2 * border, win::GetSystemMetrics(win::SM_CYCAPTION) + 2 * border);
    return specified.boundedTo(win::ScreenMetrics::available() - frame);
}

void pimoApp::InitMainWindow()
{
    BmpView = new TBmpViewWindow(Settings->GetBackgroundFile());
    auto *frame = new win::TDecoratedFrame(GetName(), BmpView);
    // The window never starts maximised or hidden.
    if (CmdShow() != win::SW_SHOWMINIMIZED)
        SetCmdShow(win::SW_SHOWNORMAL);
    frame->SetIcon(res::IDI_PIMO);
    frame->AssignMenu(res::IDM_MAIN);
    frame->SetAcceleratorTable(res::IDA_MAIN);
    win::StartupTrace::Step("frame, menu, accelerators");

    auto *statusBar = new win::TStatusBar(frame, win::TFont::FromPoints(QStringLiteral("MS Sans Serif"), 10));
    using Border = win::TGadget::Border;
    statusBar->Insert(new win::TTextGadget(0, Border::Recessed, win::TTextGadget::Align::Center, 6,
                                           QStringLiteral("F1 Hilfe")));
    statusBar->Insert(new TTimeGadget(32, Border::Recessed));
    statusBar->Insert(new TDateGadget(32, Border::Recessed));
    statusBar->Insert(
        new win::TTextGadget(0, Border::Recessed, win::TTextGadget::Align::Center, 17, CopyrightLine()));
    frame->InsertStatusBar(statusBar);
    win::StartupTrace::Step("status bar and gadgets");

    const QSize size = FrameSize(frame->devicePixelRatioF());
    frame->resize(size);
    const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - size.width()) / 2;
    const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - size.height()) / 2;
    frame->move(x, y);
    SetMainWindow(frame);
}

void pimoApp::InitInstance()
{
    TApplication::InitInstance();
    win::TDecoratedFrame *frame = GetMainWindow();
    if (!frame)
        return;
    // The greeting plays as soon as the window is on screen; loading the audio stack for it before
    // would only keep the child waiting for the window.
    // What the first series loads once is loaded after it, while the child looks at the window.
    win::FirstFrame::Then(frame, [frame] {
        win::StartupTrace::Step("first frame");
        win::sndPlaySound(QStringLiteral("hihoo.wav"), win::SND_ASYNC);
        win::StartupTrace::Step("greeting started, audio stack loaded");
        SeriesDialogs::PrepareFirst(*frame);
    });

    // Leaves Move, Minimize and Close: the frame can be neither resized nor maximised.
    win::SystemMenu &systemMenu = frame->GetSystemMenu();
    for (int position = 0; position < 3; ++position)
        systemMenu.DeleteMenu(position, win::MF_BYPOSITION);

    for (const std::span<const ExerciseKind> kinds : {ExerciseKinds::All(), ExerciseKinds::FactPractice()}) {
        for (const ExerciseKind &kind : kinds)
            frame->SetMenuItemBitmaps(kind.Command, UncheckedBitmap, CheckedBitmap);
    }
    win::StartupTrace::Step("system menu, menu faces");

    // Commands whose work is not part of the program yet are shown, but cannot be chosen.
    const QList<int> commands = frame->MenuCommands();
    for (const int command : commands) {
        if (!HandlesCommand(command))
            frame->EnableMenuItem(command, false);
    }
    RecordCommands::ShowSchoolCommands(*frame);
    // Once the window is on the screen, so that the question stands over it.
    QTimer::singleShot(0, this, [this] {
        Records->AskWhoPractises();
        Plans->ShowAtStart();
    });
    // Rows that waited since the last run go up at start, in the upload's own thread.
    QTimer::singleShot(0, this, [this] {
        if (const std::optional<SchoolUploadConfig> config =
                SchoolUploader::Configured(RecordStore::DefaultPath())) {
            School = std::make_unique<SchoolUploader>(*config);
            // A pass without a problem has fetched the class's plans into their file too.
            connect(School.get(), &SchoolUploader::PassDone, this, [this](int, const QString &problem) {
                if (problem.isEmpty())
                    Plans->PlansFetched();
            });
        }
        Records->TidyAtStart(School != nullptr);
        RequestSchoolUpload();
    });
}

void pimoApp::RequestSchoolUpload()
{
    // Asked for once the writer has a finished series in the file, so nothing here waits for it.
    if (School)
        School->RequestUpload();
}

bool pimoApp::ProcessAppMsg(win::MSG &msg)
{
    QWidget *owner = GetMainWindow();
    switch (msg.message) {
    case win::WM_COMMAND:
        if (HelpMode || win::GetKeyState(win::VK_F1) < 0) {
            HelpMode = false;
            win::SetCursor(nullptr);
            win::WinHelp(owner, HelpFile, win::HELP_CONTEXT, static_cast<unsigned long>(msg.wParam));
            return true;
        }
        break;
    case win::WM_KEYDOWN:
        if (msg.wParam == win::VK_F1) {
            if (win::GetKeyState(win::VK_SHIFT) < 0) {
                HelpMode = true;
                HelpModeCursor = win::LoadCursor(res::IDCUR_HELP);
                win::SetCursor(HelpModeCursor.get());
            } else {
                win::WinHelp(owner, HelpFile, win::HELP_CONTENTS, 0);
            }
            return true;
        }
        if (msg.wParam == win::VK_ESCAPE && HelpMode) {
            HelpModeCursor.reset();
            HelpMode = false;
            win::SetCursor(nullptr);
            return true;
        }
        break;
    case win::WM_MOUSEMOVE:
    case win::WM_NCMOUSEMOVE:
    case win::WM_INITMENU:
        if (HelpMode) {
            win::SetCursor(HelpModeCursor.get());
            return true;
        }
        break;
    case win::WM_ENTERIDLE:
        if (msg.wParam == win::MSGF_MENU && win::GetKeyState(win::VK_F1) < 0) {
            HelpMode = true;
            PostKeyDown(Qt::Key_Return);
            return true;
        }
        break;
    default:
        break;
    }
    return TApplication::ProcessAppMsg(msg);
}

bool pimoApp::MayDispatch(int command)
{
    return Records->MayRun(command);
}

void pimoApp::CommandDone(int)
{
    Plans->CommandDone();
}

bool pimoApp::CanClose()
{
    // Asked first, so that a refused close leaves the help open. The help is told to quit only
    // when it was used.
    const bool canClose = TApplication::CanClose();
    if (canClose && HelpUsed)
        win::WinHelp(GetMainWindow(), HelpFile, win::HELP_QUIT, 0);
    return canClose;
}
