// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDecoratedFrame.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

namespace win {

// The platform's exit command: closes the main window.
constexpr int CM_EXIT = 24310;

constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_INITMENU = 0x0116;
constexpr unsigned WM_ENTERIDLE = 0x0121;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_NCMOUSEMOVE = 0x00A0;
constexpr int MSGF_MENU = 2;

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;

// One message of the main message loop, as the application's filter sees it: a command (wParam the
// command number), a key press (wParam the virtual key), a mouse move, a menu opening or a menu waiting
// for input (wParam MSGF_MENU).
struct MSG
{
    unsigned message = 0;
    int wParam = 0;
};

// The application object: builds the main window, runs the message loop, and passes every message of
// the main loop through ProcessAppMsg before it is handled. Modal dialogs run loops of their own,
// which the filter does not see.
class TApplication : public QObject
{
    Q_OBJECT

public:
    explicit TApplication(const QString &name);
    ~TApplication() override;

    int Run();
    QString GetName() const { return name_; }
    TDecoratedFrame *GetMainWindow() const { return mainWindow_; }
    void SetMainWindow(TDecoratedFrame *frame);

    // The show state handed to the program at start: --minimized (or -iconic) asks for a minimised
    // window, --maximized for a maximised one, as a desktop shortcut may.
    int CmdShow() const { return cmdShow_; }
    void SetCmdShow(int cmdShow) { cmdShow_ = cmdShow; }

    // A command as the menu or an accelerator sends it: first the filter, then the response table.
    void Command(int id);
    // Puts a key press into the queue of the window that receives keys now (an open menu, if any).
    void PostKeyDown(int qtKey);

    virtual bool CanClose() { return true; }
    // The response table: a command number bound to its handler.
    void BindCommand(int id, std::function<void()> handler) { handlers_.insert(id, std::move(handler)); }
    bool HandlesCommand(int id) const { return handlers_.contains(id) || id == CM_EXIT; }

protected:
    virtual bool ProcessAppMsg(MSG &msg);
    // Asked before every command runs, whichever way it came (menu, accelerator, another part of the
    // program); false drops the command.
    virtual bool MayDispatch(int) { return true; }
    // After every command that ran, once its handler has returned (its dialogs closed).
    virtual void CommandDone(int) {}
    virtual void InitMainWindow() {}
    virtual void InitInstance();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dispatch(int id);
    static bool isFirstReceiver(const QObject *watched);

    QString name_;
    QPointer<TDecoratedFrame> mainWindow_;
    QHash<int, std::function<void()>> handlers_;
    int cmdShow_ = SW_SHOWNORMAL;
};

} // namespace win
