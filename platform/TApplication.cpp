// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TApplication.h"

#include "platform/KeyState.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TWindow.h"
#include "platform/core/StartupTrace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace win {

TApplication::TApplication(const QString &name) : name_(name)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--minimized")) || arguments.contains(QStringLiteral("-iconic")))
        cmdShow_ = SW_SHOWMINIMIZED;
    else if (arguments.contains(QStringLiteral("--maximized")))
        cmdShow_ = SW_SHOWMAXIMIZED;
    qApp->installEventFilter(this);
}

TApplication::~TApplication()
{
    qApp->removeEventFilter(this);
    delete mainWindow_.data();
}

void TApplication::SetMainWindow(TDecoratedFrame *frame)
{
    mainWindow_ = frame;
    // The loop ends with the main window, whatever other windows (the help window) are still open.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    connect(frame, &QObject::destroyed, qApp, &QCoreApplication::quit);
    frame->SetCommandHandler([this](int id) { Command(id); });
    // The accelerator translation of the base's message processing sends its command straight on.
    frame->SetAcceleratorHandler([this](int id) { dispatch(id); });
    frame->SetCanClose([this] { return CanClose(); });
}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (!mainWindow_)
        return;
    if (TWindow *client = mainWindow_->GetClientWindow())
        client->Create();
    StartupTrace::Step("background picture");
    if (cmdShow_ == SW_SHOWMINIMIZED)
        mainWindow_->showMinimized();
    else if (cmdShow_ == SW_SHOWMAXIMIZED)
        mainWindow_->showMaximized();
    else
        mainWindow_->show();
    StartupTrace::Step("shown");
}

int TApplication::Run()
{
    InitInstance();
    if (!mainWindow_)
        return 1;
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}

void TApplication::Command(int id)
{
    MSG msg{WM_COMMAND, id};
    if (!ProcessAppMsg(msg))
        dispatch(id);
}

void TApplication::dispatch(int id)
{
    if (!MayDispatch(id))
        return;
    if (const auto handler = handlers_.find(id); handler != handlers_.end())
        (*handler)();
    else if (id == CM_EXIT && mainWindow_)
        mainWindow_->close();
    CommandDone(id);
}

void TApplication::PostKeyDown(int qtKey)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = mainWindow_;
    if (!target)
        return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier));
}

bool TApplication::ProcessAppMsg(MSG &)
{
    // Accelerators and dialog navigation are Qt's own work.
    return false;
}

bool TApplication::isFirstReceiver(const QObject *watched)
{
    if (const QWidget *popup = QApplication::activePopupWidget())
        return watched == popup ||
               (watched->isWidgetType() && popup->isAncestorOf(static_cast<const QWidget *>(watched)));
    if (const QWidget *focus = QApplication::focusWidget())
        return watched == focus;
    return watched->isWidgetType() && static_cast<const QWidget *>(watched)->isWindow();
}

bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    MSG msg;
    switch (event->type()) {
    case QEvent::ApplicationDeactivate:
        // Keys released while another program has the keyboard are never seen here: what Pimo saw
        // down is no longer known to be down.
        KeyState::instance().reset();
        return false;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            KeyState::instance().reset();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        KeyState::instance().observe(event);
        // A key event that travels up from a child to its parents passes here once per widget.
        if (event->type() == QEvent::KeyRelease || !isFirstReceiver(watched))
            return false;
        if (qobject_cast<QMenu *>(watched)) {
            // Inside an open menu the key goes to the menu; the application only hears that the menu waits.
            msg = {WM_ENTERIDLE, MSGF_MENU};
        } else {
            msg = {WM_KEYDOWN, KeyState::VirtualKeyOf(static_cast<QKeyEvent *>(event)->key())};
            if (msg.wParam == 0)
                return false;
        }
        break;
    case QEvent::MouseMove:
        // An open menu tracks the mouse in its own loop.
        if (qobject_cast<QMenu *>(watched))
            return false;
        msg = {WM_MOUSEMOVE, 0};
        break;
    case QEvent::Show:
        // The menu opens whatever the filter says; it only learns of it.
        if (qobject_cast<QMenu *>(watched) && !QApplication::activeModalWidget()) {
            msg = {WM_INITMENU, 0};
            ProcessAppMsg(msg);
        }
        return false;
    default:
        return false;
    }
    if (!watched->isWidgetType() || QApplication::activeModalWidget())
        return false;
    return ProcessAppMsg(msg);
}

} // namespace win
